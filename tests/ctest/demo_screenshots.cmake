# Harness screenshots of the demo scene (tests/engine/runtime/scenarios/demo_screenshots.json): the same
# moment at 1280x720, 1920x1080 and 2400x1080 through timefront-sim's offscreen renderer, each written,
# of its size and not blank (tests/engine/runtime/CheckScreenshots.cmake).
if(TARGET timefront-sim)
  add_test(NAME harness.DemoScreenshots
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/engine/runtime/scenarios/demo_screenshots.json
                   -DOUT_DIR=${CMAKE_BINARY_DIR}/demo_screenshots
                   -DCHECK_PNG=${CMAKE_CURRENT_LIST_DIR}/check_png.py
                   "-DSHOTS=demo-1280x720.png:1280:720;demo-1920x1080.png:1920:1080;demo-2400x1080.png:2400:1080"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/runtime/CheckScreenshots.cmake)
  set_tests_properties(harness.DemoScreenshots PROPERTIES TIMEOUT 180 LABELS harness)
endif()
