# The game in a real window under Xvfb: ~120 frames of the demo scene _Scenes/Demo (rig, particles, UI,
# sound through SDL's dummy driver), a screenshot, and a check that the picture is not blank. Skipped
# (exit 77) when xvfb-run is not installed.
if(TARGET timefront)
  add_test(NAME timefront_window_xvfb
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_smoke.sh $<TARGET_FILE:timefront>
                   ${CMAKE_BINARY_DIR}/window_smoke)
  set_tests_properties(timefront_window_xvfb PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 LABELS window)
  # Offscreen, the same scene must come out the same way (no display needed).
  add_test(NAME timefront_headless_frames
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_smoke.sh $<TARGET_FILE:timefront>
                   ${CMAKE_BINARY_DIR}/headless_smoke --headless)
  set_tests_properties(timefront_headless_frames PROPERTIES TIMEOUT 120 LABELS window)
endif()
# The display drivers loaded for a real window keep allocations to process exit; leak checking of a sanitizer
# build would report them as ours.
foreach(t timefront_window_xvfb timefront_headless_frames)
  if(TEST ${t})
    set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
  endif()
endforeach()
