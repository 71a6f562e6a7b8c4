# The roster through timefront-sim --inventory, checked by tests/engine/harness/CheckSim.cmake: one JSON
# document with seven ages, each listing its five units (every stat the balance needs), its turrets, spell,
# evolution (none out of the last age), unlock research and both bases' health; the economy, at least four
# tower blocks with prices and texts, the research ladders; and the standard AI's script per age (events,
# durations, unit mix whose weights add up to 1 in every event, turret buys and sells, at least one spell).
if(TARGET timefront-sim)
  set(_unit "\\{\"attackDistance\":[0-9.]+,\"attacks\":[0-9]+,\"biology\":\"[A-Za-z]+\",\"cost\":[1-9][0-9]*,\"damage\":\\[[1-9][0-9]*,[1-9][0-9]*\\],\"health\":[1-9][0-9]*,\"kind\":\"[A-Za-z]+\",\"name\":\"[A-Za-z -]+\",\"population\":[1-9],\"spawnTime\":[0-9.]+,\"speed\":[0-9.]+,\"template\":\"[A-Za-z]+\",\"type\":\"")
  set(_units "\"units\":\\[${_unit}Support\"\\},${_unit}Infantry\"\\},${_unit}AntiArmor\"\\},${_unit}Armor\"\\},${_unit}Special\"\\}\\]")
  set(_turret "\\{\"attackDistance\":[0-9.]+,\"cost\":[1-9][0-9]*,\"damage\":\\[[1-9][0-9]*,[1-9][0-9]*\\],\"kind\":\"[A-Za-z]+\",\"name\":\"[^\"]+\",\"template\":\"[A-Za-z]+\"\\}")
  set(_block "\\{\"cost\":[1-9][0-9]*,\"description\":\"[^\"]+\",\"name\":\"[^\"]+\"\\}")
  # Two patterns on the one line (CMake's regular expressions take at most nine groups each): the ages and
  # the tower blocks, then the AI's script, the economy and the research.
  set(_ages "")
  set(_script "")
  foreach(age RANGE 1 7)
    if(age LESS 7)
      set(_evolution "\"evolution\":\\{\"expCost\":[1-9][0-9]*,\"to\":\"[^\"]+\"\\},")
      set(_sep ",")
    else()
      set(_evolution "")
      set(_sep "")
    endif()
    string(APPEND _ages "\\{\"age\":${age},\"baseHealth\":\\{\"ai\":[1-9][0-9]*,\"player\":[1-9][0-9]*\\},${_evolution}\"spell\":\\{\"cooldown\":[0-9.]+,\"expCost\":[1-9][0-9]*,\"name\":\"[^\"]+\",\"template\":\"[A-Za-z]+\"\\},\"turrets\":\\[${_turret}(,${_turret})*\\],${_units},\"unlock\":\\{\"cost\":[1-9][0-9]*,\"name\":\"[^\"]+\",\"unitType\":\"[A-Za-z]+\"\\}\\}${_sep}")
    string(APPEND _script "\\{\"age\":${age},\"durations\":\\[[0-9.,]+\\],\"events\":[1-9][0-9]*,\"spells\":[1-9][0-9]*,\"totalDuration\":[0-9.]+,\"turretBuys\":\\[[^]]*\\],\"turretSells\":\\[[^]]*\\],\"unitMix\":\\{[^}]*\\},\"unitsPerMinute\":[0-9.]+,\"weightSums\":\\[1.0(,1.0)*\\]\\}${_sep}")
  endforeach()
  set(_first "^\\{\"ages\":\\[${_ages}\\],\"ai\":.*\"towerBlocks\":\\[${_block},${_block},${_block},${_block}(,${_block})*\\]\\}$")
  set(_second "\"ai\":\\{\"ages\":\\[${_script}\\]\\},\"economy\":\\{\"goldPerSecond\":[0-9.]+,\"maxPopulation\":[1-9][0-9]*,\"startGold\":[0-9]+,\"startXP\":[0-9]+,\"xpPerSecond\":[0-9.]+\\},\"research\":\\[\\{\"kind\":\"Gold\",\"levels\":\\[\\{\"bonus\":1.0,\"cost\":0\\},\\{\"bonus\":[0-9.]+,\"cost\":[1-9][0-9]*\\}[^]]*\\],\"line\":\"income\"")
  add_test(NAME inventory.Roster
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=none -DARGS=--inventory
                   -DEXPECT_CODE=0 "-DEXPECT_LAST=${_first}" "-DEXPECT_STDOUT=${_second}"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(inventory.Roster PROPERTIES TIMEOUT 60 LABELS "harness;inventory")
  # Anything else after --inventory is a bad command line: exit 2 and one line on stderr.
  add_test(NAME inventory.BadArguments
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=none
                   "-DARGS=--inventory --verbose" -DEXPECT_CODE=2 "-DEXPECT_STDERR=--inventory takes only --pretty"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(inventory.BadArguments PROPERTIES TIMEOUT 60 LABELS "harness;inventory")
endif()
