# The real window under Xvfb (skipped when xvfb-run is not installed).
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET tf_engine_render_tests)
  add_test(NAME render_window_xvfb
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:tf_engine_render_tests> --gtest_filter=WindowDeviceTest.*)
  set_tests_properties(render_window_xvfb PROPERTIES TIMEOUT 120)
endif()
