# --help, --version and bad arguments of every program; the game's rotated log file after headless runs.
if(TARGET timefront AND TARGET timefront-sim)
  add_test(NAME command_line_and_log_file
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/command_line.sh ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}/command_line_saves
                   $<TARGET_FILE:timefront> $<TARGET_FILE:timefront-sim> $<TARGET_FILE:artbake>
                   $<TARGET_FILE:musicbake> $<TARGET_FILE:soundbake> $<TARGET_FILE:iconbake>)
  set_tests_properties(command_line_and_log_file PROPERTIES TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
# The window's title, class and icon as the task list sees them (under Xvfb; skipped without xvfb-run, xdotool, xprop).
if(TARGET timefront)
  add_test(NAME timefront_window_identity
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/window_identity.sh $<TARGET_FILE:timefront> ${CMAKE_BINARY_DIR}/window_identity_saves)
  set_tests_properties(timefront_window_identity PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 LABELS window
                       ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endif()
