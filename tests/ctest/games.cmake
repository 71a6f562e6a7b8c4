# The local game service's pages rendered by a real browser (headless Chromium): after a sign-in and a reported
# achievement the achievements page shows it (tests/engine/services/check_pages_in_browser.py). Skipped (77)
# without chromium; .ci/run installs it.
if(TARGET timefront-games)
  find_package(Python3 COMPONENTS Interpreter)
  if(Python3_FOUND)
    add_test(NAME games.PagesInABrowser
             COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/engine/services/check_pages_in_browser.py
                     $<TARGET_FILE:timefront-games> ${CMAKE_SOURCE_DIR}/data/persistence/achievements.json
                     ${CMAKE_BINARY_DIR}/games_browser)
    set_tests_properties(games.PagesInABrowser PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77 LABELS games)
  endif()
endif()
