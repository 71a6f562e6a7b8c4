# A whole match played only through taps on the HUD (tests/game/presentation/hud/scenarios/hud_match.json, written by
# make_hud_match.py next to it), checked by tests/engine/harness/CheckSim.cmake: the spawn buttons queue
# every unit type, the turret menu buys a tower block and a turret, sells it and buys it again, the upgrades
# screen researches infantry damage and armour, income and the Special unit's unlock, the unit info bar opens,
# the pause menu pauses and resumes, the speed button reaches Fastest, the special attack is cast, and the
# player's army destroys the AI's base.
if(TARGET timefront-sim)
  add_test(NAME hud.MatchPlayedThroughTaps
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/hud/scenarios/hud_match.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"log\":\"spawn button of type pressed : Infantry\";\"log\":\"spawn button of type pressed : Support\";\"log\":\"spawn button of type pressed : AntiArmor\";\"log\":\"spawn button of type pressed : Armor\";\"log\":\"spawn button of type pressed : Special\";\"log\":\"pressed upgrade for @str:research.mammoth_taming.name\";\"log\":\"开\";\"turrets\":\\{\"ai\":.*\"player\":\\{\"age\":1,\"slots\":.\\{\"active\":true,\"slot\":1,\"turret\":\\{[^}]*\"name\":\"@str:unit.rock_catapult.name\";\"player\":\\{.*\"research\":\\{[^}]*\"income\":1,\"infantryArmor\":1,\"infantryDamge\":1,[^}]*\"unlock\":1,;\"paused\":true,.*\"t\":11;\"paused\":false,.*\"t\":12.1;\"worldSpeed\":\"Fastest\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{.*\"over\":true,\"spells\":\\{\"ai\":[0-9]+,\"player\":[1-9][0-9]*\\},.*\"winner\":\"player\"\\},\"stoppedBy\":\"gameOver\""
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(hud.MatchPlayedThroughTaps PROPERTIES TIMEOUT 300 LABELS "harness;hud")
endif()
# The game-over dialog's two choices (tests/game/presentation/hud/scenarios/play_again.json): Special units placed with
# "spawn" bring the AI's base down, the dialog offers play again and main menu, a tap on play again starts a
# new match (the AI's base standing again, the dialog gone), and after the second victory a tap on main menu
# opens the main menu on its title screen. The run is timed ("frameTimes"): the end line
# carries the distribution of its 2,700 frames. Both runs have the publisher layer off ("publisher": false): the
# reward boxes after a victory and the info bar's advert would cover the taps.
if(TARGET timefront-sim)
  add_test(NAME hud.GameOverDialogStartsANewMatch
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/hud/scenarios/play_again.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"hud\":\\{[^}]*\"MainMenu\":.*\"Retry\":.*\"match\":\\{.*\"gameOver\":true.*\"t\":19;\"ai\":\\{\"age\":1,\"base\":\\{\"health\":[1-9][0-9]*,.*\"hud\":\\{.*\"InfantryButton\".*\"match\":\\{.*\"gameOver\":false.*\"t\":21;\"menu\":\\{\"devMode\":false,\"generals\":.*\"scene\":\"_Scenes/MainMenu\",\"state\":\"DefaultMenu\"\\}.*\"t\":44"
                   "-DEXPECT_LAST=^\\{\"end\":\\{\"frameTimes\":\\{\"allocationsPerFrame\":[0-9.e+-]+,\"frames\":2700,\"maxMs\":[0-9.e+-]+,\"meanMs\":"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(hud.GameOverDialogStartsANewMatch PROPERTIES TIMEOUT 120 LABELS "harness;hud")
endif()
