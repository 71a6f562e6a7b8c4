# No player-visible text written out: tools/strings/find_raw_texts.py lists every text of data/, src/game/ and
# the game service's pages that does not go through the string tables (data/strings/) and fails when it finds
# one; its own test runs it on a small tree of allowed and raw texts (tests/tools/strings/fixture/).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_FOUND)
  add_test(NAME strings.NoRawTexts COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/strings/find_raw_texts.py)
  add_test(NAME strings.FinderReportsRawTexts
           COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/tools/strings/check_find_raw_texts.py
                   ${CMAKE_SOURCE_DIR}/tools/strings/find_raw_texts.py)
  set_tests_properties(strings.NoRawTexts strings.FinderReportsRawTexts PROPERTIES TIMEOUT 120 LABELS strings)
endif()
