# The publisher layer in a match, through the HUD's own taps (tests/game/presentation/publisher/scenarios/):
# - adverts_in_a_match.json: the "+" beside the gold plays the rewarded video; closed early it pays nothing, run
#   to the end it pays 5000 gold once; the unit info bar shows an interstitial, and opening the bar again inside
#   the cap shows none.
# - boxes_after_victory.json: Special and Armor units placed with "spawn" win the match; the victory brings the
#   interstitial and the tap-to-open box, taps fill it, the choose-a-box screen opens three boxes with the keys
#   (their gold stored for the next match), the get-key button's video refills the keys and a fourth box opens.
if(TARGET timefront-sim)
  add_test(NAME publisher.AdvertsInAMatch
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/publisher/scenarios/adverts_in_a_match.json
                   -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"log\":\"\\[LocalPublisher\\] rewarded 1001 shown\";\"do\":\"closeAdvert\",\"result\":\"CloseButtonNotShown\";\"log\":\"\\[LocalPublisher\\] rewarded closed early, no reward\";\"gold\":18[0-9],.*\"publisher\":\\{\"adKind\":\"\",\"adShowing\":false,[^}]*\"rewardsPaid\":0\\}.*\"t\":4.6;\"log\":\"\\[LocalPublisher\\] reward 1001 paid\";\"gold\":51[0-9][0-9],.*\"rewardsPaid\":1\\}.*\"t\":6.1;\"log\":\"\\[LocalPublisher\\] interstitial shown\";\"log\":\"\\[LocalPublisher\\] interstitial capped\";\"adShowing\":false,.*\"rewardsPaid\":1\\}.*\"t\":13.5"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(publisher.AdvertsInAMatch PROPERTIES TIMEOUT 120 LABELS "harness;publisher")
  add_test(NAME publisher.BoxesAfterVictory
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/publisher/scenarios/boxes_after_victory.json
                   -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"adKind\":\"interstitial\",\"adShowing\":true,\"boxForm\":\"open\".*\"t\":108.5;\"boxForm\":\"choose\",\"fill\":[0-9.]+,\"keys\":2.*\"t\":113;\"log\":\"\\[ChooseBoxFormSrc\\] box 5: [0-9]+ gold for the next match\";\"log\":\"\\[ChooseBoxFormSrc\\] box 6: [0-9]+ gold for the next match\";\"keys\":0,\"rewardsPaid\":0.*\"t\":116.2;\"log\":\"\\[LocalPublisher\\] reward box_key paid\";\"keys\":3,\"rewardsPaid\":1.*\"t\":138.5;\"log\":\"\\[ChooseBoxFormSrc\\] box 1: [0-9]+ gold for the next match\";\"keys\":2,\"rewardsPaid\":1.*\"t\":142"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(publisher.BoxesAfterVictory PROPERTIES TIMEOUT 120 LABELS "harness;publisher")
endif()
# resign_advert.json: 30 seconds in, no advert is showing; resigning 95 seconds in (95 > 90) shows the defeat
# dialog and the interstitial. (A resign before 90 seconds leaves for the main menu at once; the front door's tests
# cover that path.)
if(TARGET timefront-sim)
  add_test(NAME publisher.ResignAdvert
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${CMAKE_SOURCE_DIR}/tests/game/presentation/publisher/scenarios/resign_advert.json
                   -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"publisher\":\\{\"adKind\":\"\",\"adShowing\":false.*\"t\":30.5;\"log\":\"\\[LocalPublisher\\] interstitial shown\";\"publisher\":\\{\"adKind\":\"interstitial\",\"adShowing\":true.*\"t\":95.5"
                   -P ${CMAKE_SOURCE_DIR}/tests/engine/harness/CheckSim.cmake
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(publisher.ResignAdvert PROPERTIES TIMEOUT 120 LABELS "harness;publisher")
endif()
