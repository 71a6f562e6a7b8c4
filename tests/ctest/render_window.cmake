# The real window under Xvfb (skipped when xvfb-run is not installed): the render device's window tests, and
# the demo scene in a wide 2400 x 1080 window (a 20:9 phone's picture), checked for a non-blank last frame.
find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN AND TARGET tf_engine_render_tests)
  add_test(NAME render_window_xvfb
           COMMAND ${XVFB_RUN} -a $<TARGET_FILE:tf_engine_render_tests> --gtest_filter=WindowDeviceTest.*)
  set_tests_properties(render_window_xvfb PROPERTIES TIMEOUT 120 LABELS window)
endif()
if(TARGET timefront)
  add_test(NAME timefront_window_wide_xvfb
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_smoke.sh $<TARGET_FILE:timefront>
                   ${CMAKE_BINARY_DIR}/window_wide_smoke --size 2400x1080)
  set_tests_properties(timefront_window_wide_xvfb PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS window)
endif()
# The display drivers loaded for a real window keep allocations to process exit (see window.cmake).
foreach(t render_window_xvfb timefront_window_wide_xvfb)
  if(TEST ${t})
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endforeach()
