# A headless bot match leaves out the presentation (no HUD, no rig poses, sounds read for their length only);
# its end line must be the one of the same match with a screenshot, where everything is built and stepped
# (tools/endlines/compare_endlines.py; run it by hand for seeds 1-20 of every difficulty).
find_program(TF_PYTHON3 python3)
if(TARGET timefront-sim AND TF_PYTHON3)
  add_test(NAME endlines.HeadlessMatchesScreenshotRun
           COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/endlines/compare_endlines.py
                   --sim $<TARGET_FILE:timefront-sim> --seeds 1,2 --difficulties Normal,Hard -j 2)
  set_tests_properties(endlines.HeadlessMatchesScreenshotRun PROPERTIES TIMEOUT 300 LABELS harness)
endif()
