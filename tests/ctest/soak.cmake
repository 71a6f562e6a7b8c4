# One whole match of the soak (tools/soak/soak.sh): the bot against the standard AI on Easy until a base falls,
# with any sanitizer report, a non-zero exit or a missing end line failing it. CI runs this one match in both
# passes (under AddressSanitizer + UBSan in the second); the full campaign is run by hand (docs/reliability.md).
if(TARGET timefront-sim)
  add_test(NAME soak.OneWholeMatch
           COMMAND bash ${CMAKE_SOURCE_DIR}/tools/soak/soak.sh $<TARGET_FILE:timefront-sim> 1 1
           WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(soak.OneWholeMatch PROPERTIES TIMEOUT 600 LABELS "soak")
endif()
