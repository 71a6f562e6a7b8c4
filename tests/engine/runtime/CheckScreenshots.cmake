# cmake -DSIM=... -DSCENARIO=... -DOUT_DIR=... -DCHECK_PNG=... "-DSHOTS=file:w:h;..." -P CheckScreenshots.cmake
# Runs the scenario in OUT_DIR (its screenshot files are relative to the working directory), expects exit 0
# and one "screenshot" line per file, then checks every PNG with check_png.py (size and not blank).
file(REMOVE_RECURSE ${OUT_DIR})
file(MAKE_DIRECTORY ${OUT_DIR})
execute_process(COMMAND ${SIM} --scenario ${SCENARIO} WORKING_DIRECTORY ${OUT_DIR}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "timefront-sim exited ${code}\n${err}")
endif()
find_package(Python3 REQUIRED COMPONENTS Interpreter)
foreach(shot ${SHOTS})
  string(REPLACE ":" ";" parts ${shot})
  list(GET parts 0 name)
  list(GET parts 1 w)
  list(GET parts 2 h)
  string(FIND "${out}" "\"screenshot\":{\"file\":\"${name}\",\"height\":${h},\"width\":${w}}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "no screenshot line for ${name} in the output:\n${out}")
  endif()
  execute_process(COMMAND ${Python3_EXECUTABLE} ${CHECK_PNG} ${OUT_DIR}/${name} ${w} ${h}
                  RESULT_VARIABLE ok OUTPUT_VARIABLE said ERROR_VARIABLE said)
  message(STATUS "${said}")
  if(NOT ok EQUAL 0)
    message(FATAL_ERROR "${name}: ${said}")
  endif()
endforeach()
