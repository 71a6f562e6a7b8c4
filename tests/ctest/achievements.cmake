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

# Signing in from the main menu against a real timefront-games on a port of its own
# (tests/game/presentation/achievements/check_menu_sign_in.py): the first sign-in sets "GPSETUP" and re-reports the
# achievements earned before, once; a later win is reported without banners; with the service killed in the
# middle of a match the game goes on and shows the banners.
if(TARGET timefront-sim AND TARGET timefront-games AND TF_PYTHON3)
  add_test(NAME achievements.SignInFromTheMenu
           COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/game/presentation/achievements/check_menu_sign_in.py
                   $<TARGET_FILE:timefront-sim> $<TARGET_FILE:timefront-games>
                   ${CMAKE_SOURCE_DIR}/data/persistence/achievements.json
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(achievements.SignInFromTheMenu PROPERTIES TIMEOUT 600 LABELS "harness;achievements")
endif()

# Each achievement trigger in a match made for it (tests/game/rules/persistence/check_achievement_triggers.py, a
# table of scenarios): the third death beam, bomber planes meeting in the air, a tower of four blocks, an income
# research at its top, a Special unit trained, one spell killing eight, a Human killing a Robot and the other way
# round.
if(TARGET timefront-sim AND TF_PYTHON3)
  add_test(NAME achievements.TriggersInMatches
           COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/tests/game/rules/persistence/check_achievement_triggers.py
                   $<TARGET_FILE:timefront-sim>
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(achievements.TriggersInMatches PROPERTIES TIMEOUT 600 LABELS "harness;achievements")
endif()
