# timefront-sim end to end: the real binary on scenario files (tests/engine/harness/scenarios/), checked by
# tests/engine/harness/CheckSim.cmake.
if(TARGET timefront-sim)
  set(_sim_dir ${CMAKE_SOURCE_DIR}/tests/engine/harness)

  # The demo scenario from a file: dumps every 0.5 s land on frames 0, 30 ... 120; every action reports; the
  # end line comes last.
  add_test(NAME harness.DemoScenarioRuns
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=${_sim_dir}/scenarios/demo.json
                   -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=^\\{\"dump\":.*\"frame\":30,;^\\{\"dump\":.*\"frame\":120,;\"result\":\\{\"do\":\"key\",\"result\":\"done\"\\};\"result\":\\{\"do\":\"tap\",\"result\":\"done\"\\};\"level\":\"warning\",\"log\":\"halfway through the demo\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{\"frames\":120,"
                   -P ${_sim_dir}/CheckSim.cmake)
  # The same scenario read from standard input.
  add_test(NAME harness.ScenarioFromStdin
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=${_sim_dir}/scenarios/demo.json
                   -DSTDIN=ON -DEXPECT_CODE=0 "-DEXPECT_LAST=^\\{\"end\":\\{\"frames\":120,"
                   -P ${_sim_dir}/CheckSim.cmake)
  # A bad scenario: exit 2, one stderr line naming the file and the field.
  add_test(NAME harness.BadScenarioExitsTwo
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${_sim_dir}/scenarios/bad_dump_time.json -DEXPECT_CODE=2
                   "-DEXPECT_STDERR=bad_dump_time.json: /dumps/1: expected a number from 0 to 2, found number 3"
                   -P ${_sim_dir}/CheckSim.cmake)
  # What the command line is given but cannot read: exit 2 and one line naming it, never an uncaught exception.
  set(_bad_inputs
      "folder|--scenario ${_sim_dir}/scenarios|scenarios: /: expected a readable scenario file, found a folder"
      "missing|--scenario ${_sim_dir}/scenarios/none.json|none.json: /: expected a readable scenario file, found no such file"
      "huge_number|--scenario ${_sim_dir}/scenarios/bad_huge_number.json|bad_huge_number.json: /: expected valid JSON, found a syntax error"
      "no_file_name|--scenario|--scenario: 1 required FILE missing")
  set(_bad_names "")
  foreach(_case IN LISTS _bad_inputs)
    string(REPLACE "|" ";" _parts "${_case}")
    list(GET _parts 0 _name)
    list(GET _parts 1 _args)
    list(GET _parts 2 _stderr)
    add_test(NAME harness.BadInput.${_name}
             COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim> -DSCENARIO=none "-DARGS=${_args}"
                     -DEXPECT_CODE=2 "-DEXPECT_STDERR=${_stderr}" -P ${_sim_dir}/CheckSim.cmake)
    list(APPEND _bad_names harness.BadInput.${_name})
  endforeach()
  # Large pictures, up to the documented 8192 x 8192: SDL's software rasteriser once crashed on sizes from
  # 2048 x 2048 (it now gets large quads in pieces).
  add_test(NAME harness.LargeScreenshots
           COMMAND ${CMAKE_COMMAND} -DSIM=$<TARGET_FILE:timefront-sim>
                   -DSCENARIO=${_sim_dir}/scenarios/large_screenshots.json -DEXPECT_CODE=0
                   "-DEXPECT_STDOUT=\"screenshot\":\\{\"file\":\"large-shots/2048x2048.png\";\"screenshot\":\\{\"file\":\"large-shots/3840x2160.png\";\"screenshot\":\\{\"file\":\"large-shots/4096x4096.png\";\"screenshot\":\\{\"file\":\"large-shots/8192x8192.png\""
                   "-DEXPECT_LAST=^\\{\"end\":\\{\"frames\":30,"
                   -P ${_sim_dir}/CheckSim.cmake)
  set_tests_properties(harness.LargeScreenshots PROPERTIES TIMEOUT 600 LABELS harness)
  set_tests_properties(harness.DemoScenarioRuns harness.ScenarioFromStdin harness.BadScenarioExitsTwo ${_bad_names}
                       PROPERTIES TIMEOUT 120 LABELS harness)
endif()
