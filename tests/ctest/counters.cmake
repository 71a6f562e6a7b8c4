# The counter table in a fixed fight of the first age through timefront-sim (checked by
# tests/engine/harness/CheckSim.cmake): AntiArmor beats Armor. Ten Spearmen and three Tusk Riders (300 gold a
# side) meet in the middle of the field, the AI's script silenced ("aiScript": false: it trains, buys and casts
# nothing, so the AI has exactly its three units). Whichever side has the Spearmen wins and keeps at least three
# of them; the Spearmen's blows on the Tusk Riders carry the x1.5 bonus (7 to 9 damage become 10 to 13).
# Without the bonus, or with the Tusk Riders or Spearmen retuned far enough to undo it, the Tusk Riders win
# (tools/balance/duels.py measures the whole table; docs/balance.md, "Counters per age").
if(TARGET timefront-sim)
  set(counter_hits "\"hits\":..*\\{\"armour\":1.0,\"bonus\":true,\"dealt\":1[0-3],\"from\":\"Spearman\",\"to\":\"TuskRider\"\\}")
  set(silent_ai "\"aiScript\":\\{[^}]*\"spawnUnits\":false")
  # name | scenario | the end line's losses and trainings (whichever side has the Spearmen keeps three or more)
  set(antiarmor_side "counter_age1_antiarmor|\"lost\":\\{\"ai\":3,\"player\":[0-7]\\},.*\"trained\":\\{\"ai\":3,\"player\":10\\}")
  set(armor_side "counter_age1_armor|\"lost\":\\{\"ai\":[0-7],\"player\":3\\},.*\"trained\":\\{\"ai\":10,\"player\":3\\}")
  foreach(case "Age1AntiArmorBeatsArmor|${antiarmor_side}" "Age1ArmorLosesToAntiArmor|${armor_side}")
    string(REPLACE "|" ";" fields "${case}")
    list(GET fields 0 name)
    list(GET fields 1 scenario)
    list(GET fields 2 last)
    add_test(NAME counters.${name}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                     -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/rules/units/scenarios/${scenario}.json
                     -DEXPECT_CODE=0 "-DEXPECT_STDOUT=${counter_hits};${silent_ai}" "-DEXPECT_LAST=${last}"
                     -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
             WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  endforeach()
  set_tests_properties(counters.Age1AntiArmorBeatsArmor counters.Age1ArmorLosesToAntiArmor
                       PROPERTIES TIMEOUT 120 LABELS "harness;battle")
endif()
