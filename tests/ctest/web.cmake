# The web page's staging tool (tools/web/stage.py) on small fixtures. The page itself is built and tested in a
# browser by scripts/web/build-page.sh and tools/web/browser-test.mjs, outside CTest (docs/web.md).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME web.StageSelfTest COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/test_stage.py)
  set_tests_properties(web.StageSelfTest PROPERTIES TIMEOUT 60 LABELS checks)
endif()
