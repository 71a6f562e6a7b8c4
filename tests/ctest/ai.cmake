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

# Generals mode end to end: the balanced bot against BromTheBasher (tests/game/rules/ai/scenarios/bot_vs_brom.json),
# one seed whose speech two taps cut short, one where it runs its time, and one without a player where the AI
# wins and the store records no defeat (checked by tests/game/rules/ai/check_generals_match.py).
find_program(TF_PYTHON3 python3)
if(TARGET timefront-sim AND TF_PYTHON3)
  set(_generals_check ${CMAKE_SOURCE_DIR}/tests/game/rules/ai/check_generals_match.py)
  set(_brom ${CMAKE_SOURCE_DIR}/tests/game/rules/ai/scenarios/bot_vs_brom.json)
  foreach(_case "TappedSpeech;3;player;taps" "FullSpeech;24;player;" "AIWinsStoreUnchanged;2;ai;")
    list(GET _case 0 _name)
    list(GET _case 1 _seed)
    list(GET _case 2 _winner)
    list(GET _case 3 _taps)
    add_test(NAME ai.GeneralBrom${_name}
             COMMAND ${TF_PYTHON3} ${_generals_check} $<TARGET_FILE:timefront-sim> ${_brom} ${_seed} ${_winner} ${_taps}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(ai.GeneralBrom${_name} PROPERTIES TIMEOUT 600 LABELS "harness;ai;generals")
  endforeach()
  # Three more generals, one seed each that the player wins: a general of the base script and the Voltornator's
  # rising difficulty with the speech cut short by two taps, Hades' mixed ages with his whole speech (scenarios
  # bot_vs_<general>.json).
  foreach(_case "Gerard;gerard;2;taps" "Voltornator;voltornator;6;taps" "Hades;hades;17;")
    list(GET _case 0 _name)
    list(GET _case 1 _file)
    list(GET _case 2 _seed)
    list(GET _case 3 _taps)
    add_test(NAME ai.General${_name}PlayerWins
             COMMAND ${TF_PYTHON3} ${_generals_check} $<TARGET_FILE:timefront-sim>
                     ${CMAKE_SOURCE_DIR}/tests/game/rules/ai/scenarios/bot_vs_${_file}.json ${_seed} player ${_taps}
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_tests_properties(ai.General${_name}PlayerWins PROPERTIES TIMEOUT 600 LABELS "harness;ai;generals")
  endforeach()
endif()
