# The match economy end to end through timefront-sim: queue, train, earn, research, evolve
# (tests/game/rules/core/scenarios/economy.json), checked by tests/engine/harness/CheckSim.cmake.
if(TARGET timefront-sim)
  set(_econ ${CMAKE_SOURCE_DIR}/tests/game/rules/core/scenarios/economy.json)
  add_test(NAME economy.ScriptedMatch
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=${_econ} -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"result\":\\{\"do\":\"queue\",\"result\":\"ResearchUnlockRequired\"\\},\"t\":0.5;\"result\":\\{\"do\":\"research\",\"result\":\"SuccessfullyResearched\"\\},\"t\":1.0;\"result\":\\{\"do\":\"queue\",\"result\":\"InsufficientGold\"\\},\"t\":1.0;\"result\":\\{\"do\":\"evolve\",\"result\":\"SuccessfullyUpgraded\"\\};\"result\":\\{\"do\":\"speed\",\"result\":\"Fast\"\\};^\\{\"dump\":.*\"player\":\\{\"age\":1,.*\"gold\":248,.*\"population\":2,.*\"spawnQueue\":\\[\\{\"name\":\"Clubman\",\"type\":\"Infantry\"\\},\\{\"name\":\"Slinger\",\"type\":\"Support\"\\}\\];^\\{\"dump\":.*\"player\":\\{\"age\":2,.*\"gold\":571,.*\"research\":\\{[^}]*\"income\":1,.*\"units\":\\[\\{[^]]*\"name\":\"Hoplite\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{\"frames\":2400,"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(economy.ScriptedMatch PROPERTIES TIMEOUT 120 LABELS "harness;economy")
endif()
