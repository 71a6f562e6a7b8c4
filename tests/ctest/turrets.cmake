# The player's tower in the match scene through timefront-sim (tests/game/rules/turrets/scenarios/turrets.json),
# checked by tests/engine/harness/CheckSim.cmake: a turret needs a bought block, the first block is bought,
# the catapult is mounted on it (a second one on the filled block and an unknown turret are refused), an
# unbought block cannot be sold; two enemies placed in front of the tower are aimed at, stoned and killed
# (its stones leave from inside its own base without harming it), and the sale empties the block.
if(TARGET timefront-sim)
  add_test(NAME turrets.TowerBuysFiresAndSells
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/rules/turrets/scenarios/turrets.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"do\":\"buyTurret\",\"result\":\"TowerBlockNotYetBought\"\\},\"t\":0.5;\"do\":\"buyTower\",\"result\":\"SuccessfullyExpanded\";\"do\":\"buyTurret\",\"result\":\"CouldBuildTurretSomewhere\";\"do\":\"buyTurret\",\"result\":\"SuccessfullyBought\";\"do\":\"buyTurret\",\"result\":\"TowerBlockAlreadyFilled\";\"do\":\"buyTurret\",\"result\":\"NoSuchTurret\";\"do\":\"sell\",\"result\":\"TowerBlockNotYetBought\";\"player\":\\{\"age\":1,\"slots\":.\\{\"active\":true,\"slot\":1,\"turret\":\\{[^}]*\"kind\":\"TurretUnit\",\"name\":\"@str:unit.rock_catapult.name\",\"state\":\"[A-Za-z]+\",\"target\":\\{\"name\":\"Clubman\";\"lost\":\\{\"ai\":[1-9][0-9]*,\"player\":0\\};\"do\":\"sell\",\"result\":\"SuccessfullySold\"\\},\"t\":55.0;\"do\":\"sell\",\"result\":\"TowerBlockAlreadyEmpty\";\"do\":\"sell\",\"result\":\"NoSuchSlot\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{\"frames\":3600,"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(turrets.TowerBuysFiresAndSells PROPERTIES TIMEOUT 120 LABELS "harness;turrets")
endif()
