# A whole match through timefront-sim: the balanced bot against the standard AI on Easy, seed 3, until the
# match ends (tests/game/rules/ai/scenarios/bot_vs_default_easy.json, checked by tests/game/rules/ai/CheckMatch.cmake).
# A match can only end once units fight: the run is registered when the unit kinds are part of the build.
if(TARGET timefront-sim AND EXISTS ${CMAKE_SOURCE_DIR}/src/game/rules/units/MeleeUnit.cpp)
  add_test(NAME ai.BalancedBotBeatsEasyAI
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/rules/ai/scenarios/bot_vs_default_easy.json -DWINNER=player
                   -P ${CMAKE_SOURCE_DIR}/tests/game/rules/ai/CheckMatch.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(ai.BalancedBotBeatsEasyAI PROPERTIES TIMEOUT 600 LABELS "harness;ai")
endif()
