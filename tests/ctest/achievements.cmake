# Achievements through whole matches (tests/game/rules/persistence/check_achievements.py): a first Hard win posts
# the three difficulty achievements with their banners, a second posts nothing, a generals win posts the
# general's own achievement and no difficulty one.
find_program(TF_PYTHON3 python3)
if(TARGET timefront-sim AND TF_PYTHON3)
  add_test(NAME achievements.ThroughWholeMatches
           COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/game/rules/persistence/check_achievements.py
                   $<TARGET_FILE:timefront-sim>
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(achievements.ThroughWholeMatches PROPERTIES TIMEOUT 900 LABELS "harness;achievements")
endif()
