# Run by CTest before the tests start: lists the suites of one GoogleTest program and writes a
# CTest file with one test per suite. A suite runs in one process, so the sanitizers' start-up
# is paid once a suite rather than once a case; a failing case is named in the suite's output.
# Set before including: EXE (the program), PREFIX (of the tests' names), OUT (the file to write),
# ENV (k=v;...), LABEL, SKIP (a suite that another test runs, or empty), TIMEOUT (seconds a
# suite may take before it is ended and named as hanging) and LONG (suite=seconds;... for the
# suites that need longer).

execute_process(COMMAND "${EXE}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 300)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(script "")
foreach(line IN LISTS lines)
  # A suite's line starts in the first column and ends with a dot, before an optional comment.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "^DISABLED_" AND NOT suite STREQUAL "${SKIP}")
      set(timeout ${TIMEOUT})
      if(";${LONG};" MATCHES ";${suite}=([0-9]+);")
        set(timeout ${CMAKE_MATCH_1})
      endif()
      string(APPEND script "add_test([==[${PREFIX}${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n")
      string(APPEND script "set_tests_properties([==[${PREFIX}${suite}]==] PROPERTIES LABELS [==[${LABEL}]==] ENVIRONMENT [==[${ENV}]==] TIMEOUT ${timeout})\n")
    endif()
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
