# A match played only with the gamepad (tests/game/presentation/hud/scenarios/gamepad_match.json): the d-pad walks
# the HUD's focus and South presses, checked by tests/engine/harness/CheckSim.cmake: two spawn buttons queue
# units, Start pauses and resumes, the evolve button reaches age two, the upgrades screen and the turret screen
# open, B over a screen pauses and the pause menu takes the focus, and the cooled-down spell is cast. The pad
# itself (hot-plug, SDL's virtual joystick) is tested in tests/engine/platform/GamepadTest.cpp.
if(TARGET timefront-sim)
  add_test(NAME hud.MatchPlayedWithTheGamepad
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/hud/scenarios/gamepad_match.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"log\":\"spawn button of type pressed : Infantry\";\"log\":\"spawn button of type pressed : Support\";\"focus\":\"SupportButton\".*\"paused\":true.*\"t\":3.5;\"focus\":\"EvolveButton\".*\"player\":\\{\"age\":2,.*\"t\":5.8;\"focus\":\"UpgradesButton\".*\"hud\":\\{.*\"Unlock\":.*\"t\":6.6;\"focus\":\"MainMenu\".*\"paused\":true.*\"t\":7.5;\"focus\":\"TurretsButton\".*\"hud\":\\{.*\"Buy\":.*\"Toggle\":.*\"t\":12.5"
                   "-DEXPECT_LAST=^\\{\"end\":\\{.*\"spells\":\\{\"ai\":0,\"player\":1\\}"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(hud.MatchPlayedWithTheGamepad PROPERTIES TIMEOUT 300 LABELS "harness;hud")
endif()
