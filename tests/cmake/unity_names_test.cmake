# The unity-name check on small fixtures: each case lists its files and what the check must say.
#   cmake -DROOT=<source dir> -DWORK=<scratch dir> -P unity_names_test.cmake
cmake_minimum_required(VERSION 3.25)
set(here ${ROOT}/tests/cmake/unity_names)

# name | files | expected: "ok", or the lines the report must hold (separated by "|")
set(cases
    "clean pair|clean_a.cpp clean_b.cpp|ok"
    "one file alone|clash_b.cpp|ok"
    "clashing pair|clash_a.cpp clash_b.cpp|kVs (in tabby::(anonymous)) is defined in both tests/cmake/unity_names/clash_a.cpp and tests/cmake/unity_names/clash_b.cpp|Helper (in tabby::(anonymous))|Twice (in tabby::(anonymous))|g_frames (in tabby)"
    "clean beside a clash|clean_a.cpp clash_a.cpp clean_b.cpp clash_b.cpp|kVs (in tabby::(anonymous))")

set(failures "")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(POP_FRONT parts name files)
  string(REPLACE " " ";" files "${files}")
  list(TRANSFORM files PREPEND "${here}/")
  file(WRITE ${WORK}/unity_case.cmake
       "set(TC_TARGET \"fixture\")\nset(TC_ROOT \"${ROOT}\")\nset(TC_FILES \"${files}\")\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DCONFIG=${WORK}/unity_case.cmake -P ${ROOT}/cmake/check_unity_names.cmake
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  # CMake wraps long error lines; the report's own lines stay whole.
  if(parts STREQUAL "ok")
    if(NOT rc EQUAL 0)
      string(APPEND failures "${name}: expected no report, got:\n${out}\n")
    endif()
  elseif(rc EQUAL 0)
    string(APPEND failures "${name}: expected a report, the check passed\n")
  else()
    foreach(expected IN LISTS parts)
      string(FIND "${out}" "${expected}" at)
      if(at EQUAL -1)
        string(APPEND failures "${name}: the report lacks \"${expected}\":\n${out}\n")
      endif()
    endforeach()
    # Names the fixtures share legitimately must not be reported.
    foreach(shared kLimit Voice fs shared Inside commented Scale kOpen)
      if(out MATCHES "  ${shared} \\(")
        string(APPEND failures "${name}: reported ${shared}, which one unit allows:\n${out}\n")
      endif()
    endforeach()
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
message(STATUS "unity names: every fixture case as expected")
