# The game's web page (docs/web.md), built by emscripten: timefront.{html,js,wasm,data} in page/, plus the
# music fetched when first needed in page/music/, and a .gz beside each large file for servers that send it
# compressed. The baked art, music and sounds come from a native build's baked folder (TF_BAKED_DIR).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(TF_WEB_STAGE ${CMAKE_BINARY_DIR}/web-stage)
set(TF_WEB_PAGE ${CMAKE_BINARY_DIR}/page)
set(TF_WEB_DIR ${CMAKE_SOURCE_DIR}/src/app/web)    # the page's script
set(TF_WEB_SHELL ${CMAKE_SOURCE_DIR}/assets/web/shell.html) # the page itself: layout and its few texts
foreach(needed art music sounds)
  if(NOT IS_DIRECTORY ${TF_BAKED_DIR}/${needed})
    message(FATAL_ERROR "TF_BAKED_DIR (${TF_BAKED_DIR}) has no ${needed}/: bake natively first")
  endif()
endforeach()

file(GLOB_RECURSE tf_web_inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/* ${TF_BAKED_DIR}/*)
add_custom_command(
  OUTPUT ${TF_WEB_STAGE}.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/stage.py --data ${CMAKE_SOURCE_DIR}/data
          --assets ${CMAKE_SOURCE_DIR}/assets --baked ${TF_BAKED_DIR} --stage ${TF_WEB_STAGE}
          --lazy-music ${TF_WEB_PAGE}/music
  COMMAND ${CMAKE_COMMAND} -E touch ${TF_WEB_STAGE}.stamp
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/stage.py ${CMAKE_SOURCE_DIR}/assets/fonts.json ${tf_web_inputs}
  COMMENT "Staging the web page's files"
  VERBATIM)
add_custom_target(tf_web_stage DEPENDS ${TF_WEB_STAGE}.stamp)
add_dependencies(timefront tf_web_stage)

set_target_properties(timefront PROPERTIES
  SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${TF_WEB_PAGE}
  LINK_DEPENDS "${TF_WEB_STAGE}.stamp;${TF_WEB_SHELL};${TF_WEB_DIR}/pre.js")
target_link_options(timefront PRIVATE
  "SHELL:--shell-file ${TF_WEB_SHELL}"
  "SHELL:--pre-js ${TF_WEB_DIR}/pre.js"
  "SHELL:--preload-file ${TF_WEB_STAGE}@/"
  -lidbfs.js
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sSTACK_SIZE=5242880
  -sMINIFY_HTML=0
  # SDL's audio resumes the browser's audio context at the first tap through these.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[\"$autoResumeAudioContext\",\"$dynCall\"]"
  "-sEXPORTED_RUNTIME_METHODS=[\"ccall\",\"UTF8ToString\",\"stringToNewUTF8\"]"
  "-sEXPORTED_FUNCTIONS=[\"_main\",\"_tf_web_state\",\"_tf_web_frame_ms\",\"_tf_web_control\",\"_tf_web_fetch_failed\",\"_free\"]")
add_custom_command(TARGET timefront POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy timefront.html index.html
  COMMAND gzip -9 -k -f timefront.wasm timefront.data timefront.js
  WORKING_DIRECTORY ${TF_WEB_PAGE}
  VERBATIM)
