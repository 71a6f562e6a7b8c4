# Two armies fighting in the first age through timefront-sim (tests/game/rules/units/scenarios/battle_age1.json),
# checked by tests/engine/harness/CheckSim.cmake: units placed with "spawn" march in column (3 s), stop at
# the enemy front and attack it at their clip events (the front Tusk Rider strikes the unit it started on),
# the blows carry the counter bonus (Armor beats Infantry) and meet the Tusk Riders' researched armour (1.15;
# the "units" dump lists the recent blows), the dead are swept into bodies with the kill paid, and the AI's
# base falls and ends the match.
if(TARGET timefront-sim)
  add_test(NAME battle.Age1ArmiesFight
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/rules/units/scenarios/battle_age1.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"result\":\\{\"do\":\"spawn\",\"result\":\"Mammoth\"\\},\"t\":0.1;\"result\":\\{\"do\":\"research\",\"result\":\"SuccessfullyResearched\"\\};\"frame\":180,.*\"units\":\\{\"ai\":.\\{\"attacking\":\"Idle\",[^}]*\"living\":\"Walking\",\"name\":\"Clubman\".*\"player\":.\\{\"attacking\":\"Idle\",[^}]*\"living\":\"Walking\",\"name\":\"TuskRider\".*\"living\":\"Walking\",\"name\":\"Clubman\".*\"living\":\"Walking\",\"name\":\"Clubman\";\"units\":\\{.*\"player\":.\\{\"attacking\":\"Attacking\",[^}]*\"living\":\"Idle\",\"name\":\"TuskRider\",\"status\":\"Sober\",\"target\":\"[A-Za-z]+\";\"hits\":..*\"bonus\":true,\"dealt\":[0-9]+,\"from\":\"TuskRider\",\"to\":\"Clubman\";\"hits\":..*\\{\"armour\":1.149[0-9]*,\"bonus\":false,\"dealt\":[0-9]+,\"from\":\"[A-Za-z]+\",\"to\":\"TuskRider\"\\};\"lost\":\\{\"ai\":[1-9][0-9]*,\"player\":0\\}.*\"bodies\":.\"[A-Za-z]+\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{.*\"over\":true,.*\"winner\":\"player\"\\},\"stoppedBy\":\"gameOver\""
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(battle.Age1ArmiesFight PROPERTIES TIMEOUT 120 LABELS "harness;battle")
endif()
