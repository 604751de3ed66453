# Runs inside ctest (included from CTestTestfile.cmake) and turns one GoogleTest
# executable into ctest entries.
#
# A plain `ctest` runs the executable as a few shards, each a single process
# running its share of the tests (GTEST_TOTAL_SHARDS/GTEST_SHARD_INDEX), so
# that start-up is paid per shard instead of per test. When ctest is asked to
# pick tests by name (-R, -E, --tests-regex, --exclude-regex), every test gets
# an entry of its own named Suite.Test, so the pattern selects single tests.


function(vra_ctest_picks_by_name out)
  set(picks FALSE)
  if(EXISTS /proc/self/cmdline)
    file(READ /proc/self/cmdline raw HEX)
    string(REGEX REPLACE "00" ";" raw "${raw}")
    foreach(hex IN LISTS raw)
      if(hex MATCHES "^2d52$|^2d45$|^2d2d74657374732d7265676578|^2d2d6578636c7564652d7265676578")
        set(picks TRUE)  # -R, -E, --tests-regex, --exclude-regex
      endif()
    endforeach()
  endif()
  set(${out} ${picks} PARENT_SCOPE)
endfunction()

# Lists Suite.Test names, cached beside the executable until it is rebuilt.
function(vra_list_gtests executable cache out)
  if(NOT EXISTS "${cache}" OR "${executable}" IS_NEWER_THAN "${cache}")
    execute_process(COMMAND "${executable}" --gtest_list_tests
      OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors
      TIMEOUT 60)
    if(NOT result EQUAL 0)
      message(WARNING "Cannot list the tests of ${executable}: ${result}\n${errors}")
      set(${out} "" PARENT_SCOPE)
      return()
    endif()
    # Value comments of parameterised tests may hold any character, brackets
    # and semicolons included, which would split a CMake list wrongly.
    string(REGEX REPLACE "  +#[^\n]*" "" listing "${listing}")
    string(REGEX REPLACE "[][;\\]" "" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(names "")
    set(suite "")
    foreach(line IN LISTS lines)
      if(line STREQUAL "")
        continue()
      elseif(line MATCHES "^  +(.+)$")
        list(APPEND names "${suite}${CMAKE_MATCH_1}")
      else()
        set(suite "${line}")
      endif()
    endforeach()
    file(WRITE "${cache}" "${names}")
  endif()
  file(READ "${cache}" names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# executable: path; name: the target's name; directory: working directory;
# tests_per_shard: about how many tests one shard process runs; lock: a
# RESOURCE_LOCK for every entry, or empty.
function(vra_add_test_entries name executable directory tests_per_shard timeout lock)
  set(tests "")
  if(EXISTS "${executable}")
    vra_list_gtests("${executable}" "${executable}.tests" tests)
  endif()
  list(LENGTH tests count)
  if(count EQUAL 0)
    add_test("${name}_NOT_BUILT" "${executable}")
    return()
  endif()

  vra_ctest_picks_by_name(each)
  if(each)
    foreach(test IN LISTS tests)
      add_test("${test}" "${executable}" "--gtest_filter=${test}")
      set_tests_properties("${test}" PROPERTIES
        WORKING_DIRECTORY "${directory}" TIMEOUT 120 SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")
      if(lock)
        set_tests_properties("${test}" PROPERTIES RESOURCE_LOCK "${lock}")
      endif()
      if(test MATCHES "(^|\\.)DISABLED_")
        set_tests_properties("${test}" PROPERTIES DISABLED TRUE)
      endif()
    endforeach()
    return()
  endif()

  math(EXPR shards "(${count} + ${tests_per_shard} - 1) / ${tests_per_shard}")
  math(EXPR last "${shards} - 1")
  set(results "${directory}/gtest-results")
  foreach(index RANGE ${last})
    math(EXPR ordinal "${index} + 1")
    set(entry "${name}/${ordinal}of${shards}")
    add_test("${entry}" "${executable}")
    set_tests_properties("${entry}" PROPERTIES
      WORKING_DIRECTORY "${directory}"
      TIMEOUT ${timeout}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};GTEST_OUTPUT=xml:${results}/${name}-${ordinal}of${shards}.xml")
    if(lock)
      set_tests_properties("${entry}" PROPERTIES RESOURCE_LOCK "${lock}")
    endif()
  endforeach()
endfunction()
