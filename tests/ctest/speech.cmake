# The general's speech bubble in a real match without a general (tests/game/presentation/speech/scenarios/
# speech_gallery_1280x720.json), driven by the developer actions "speech", "hideSpeech", "camera" and
# "hudVisible", checked by tests/engine/harness/CheckSim.cmake: the Chinese word fade splits into eight runs, the
# bubble waits its delay while the bars enter, the reveal is complete before the speech time ends, hiding lets
# the bars leave with the bubble gone, the SLPR layout logs its fit, and the HUD comes back at the end. The same
# run writes the pictures of docs/generals.md (the 2340 x 1080 and portrait files are its siblings).
if(TARGET timefront-sim)
  add_test(NAME speech.BubbleInAMatch
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/speech/scenarios/speech_gallery_1280x720.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"log\":\"Word count: 8\";\"speech\":\\{\"barsState\":\"Entering\",\"lettersShown\":0,\"speechShown\":false,\"speechText\":\"你竟敢闯入我的领地？我是砸城者布罗姆！今日就让你的城墙化为碎石！\"\\},\"tally\".*\"t\":1.05;\"speech\":\\{\"barsState\":\"Idling\",\"lettersShown\":32,\"speechShown\":true,;\"speech\":\\{\"barsState\":\"Leaving\",\"lettersShown\":0,\"speechShown\":false,;\"log\":\"Width: 1280 - Height: 720 - Ratio: 1.7777778 - Percent: 1.0000013\";\"speech\":\\{\"barsState\":\"Idling\",\"lettersShown\":0,\"speechShown\":false,.*\"t\":17.5"
                   "-DEXPECT_LAST=^\\{\"end\":\\{"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(speech.BubbleInAMatch PROPERTIES TIMEOUT 300 LABELS "harness;speech")
endif()
