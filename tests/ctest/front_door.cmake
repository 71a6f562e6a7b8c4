# The front door in the harness (tests/game/scenes/scenarios/front_door.json): the consent form stays on a
# refusal, agreeing shows the splash, the logo splash leads to the main menu, 开始游戏 and 标准战役 reach the
# difficulty screen, the back key returns to the mode screen, 困难 shows "加载中... 0.00%" on the frame the load
# starts, and the match that follows reports difficulty Hard and the standard opponent.
if(TARGET timefront-sim)
  add_test(NAME frontdoor.ConsentToAHardMatch
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/scenes/scenarios/front_door.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"menu\":\\{\"scene\":\"_Scenes/Consent\",\"state\":\"Consent\"\\}.*\"t\":0.9;\"menu\":\\{\"scene\":\"_Scenes/Consent\",\"state\":\"Splash\"\\}.*\"t\":2;\"scene\":\"_Scenes/MainMenu\",\"state\":\"ModeSelection\".*\"t\":8.4;\"state\":\"DifficultySelection\".*\"t\":8.9;\"state\":\"ModeSelection\".*\"t\":9.4;\"loading\":true,\"loadingText\":\"加载中... 0.00%\".*\"t\":10;\"match\":\\{\"difficulty\":\"Hard\",[^}]*\"generalsMode\":false,\"opponent\":\"Default\".*\"menu\":null.*\"t\":13.5"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(frontdoor.ConsentToAHardMatch PROPERTIES TIMEOUT 120 LABELS "harness;frontdoor")
endif()
