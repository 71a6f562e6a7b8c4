# Runs timefront-sim once and checks its exit code and output (cmake -P; used by tests/ctest/harness.cmake).
#   -DSIM=path/to/timefront-sim -DSCENARIO=file.json [-DSTDIN=ON] -DEXPECT_CODE=0
#   [-DARGS=--inventory]              runs the tool with these arguments instead of the scenario (SCENARIO unused)
#   [-DEXPECT_STDOUT=regex;regex...]  each must match some line of stdout
#   [-DEXPECT_LAST=regex]             must match the last line of stdout
#   [-DEXPECT_STDERR=regex]           must match stderr, which must then be exactly one line
foreach(v SIM SCENARIO EXPECT_CODE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "CheckSim.cmake needs -D${v}=...")
  endif()
endforeach()

if(DEFINED ARGS)
  separate_arguments(args NATIVE_COMMAND "${ARGS}")
  execute_process(COMMAND ${SIM} ${args} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
elseif(STDIN)
  execute_process(COMMAND ${SIM} --scenario - INPUT_FILE ${SCENARIO}
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND ${SIM} --scenario ${SCENARIO} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
endif()

if(NOT code STREQUAL "${EXPECT_CODE}")
  message(FATAL_ERROR "exit code ${code}, expected ${EXPECT_CODE}\nstderr: ${err}\nstdout (start): ${out}")
endif()

string(REGEX REPLACE "\n$" "" trimmed "${out}")
string(REPLACE ";" "\\;" trimmed "${trimmed}")
string(REPLACE "\n" ";" lines "${trimmed}")
foreach(pattern IN LISTS EXPECT_STDOUT)
  set(found OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      set(found ON)
      break()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "no stdout line matches ${pattern}\nstdout:\n${out}")
  endif()
endforeach()

if(DEFINED EXPECT_LAST)
  list(GET lines -1 last)
  if(NOT last MATCHES "${EXPECT_LAST}")
    message(FATAL_ERROR "last stdout line does not match ${EXPECT_LAST}: ${last}")
  endif()
endif()

if(DEFINED EXPECT_STDERR)
  string(REGEX MATCHALL "\n" breaks "${err}")
  list(LENGTH breaks n)
  if(NOT n EQUAL 1)
    message(FATAL_ERROR "stderr has ${n} lines, expected one:\n${err}")
  endif()
  if(NOT err MATCHES "${EXPECT_STDERR}")
    message(FATAL_ERROR "stderr does not match ${EXPECT_STDERR}: ${err}")
  endif()
endif()
