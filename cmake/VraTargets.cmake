# One static library per source folder: every .cpp beside the CMakeLists.txt
# belongs to it. Headers are included by path from the repository root.

# Unity batches cut the cost of parsing the same standard headers again for
# every source; the batch size was chosen by timing a cold build on 2 cores.
option(VRA_UNITY_BUILD "Compile sources in unity batches" ON)
set(VRA_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per unity batch")
option(VRA_PRECOMPILED_HEADERS "Precompile the standard and GoogleTest headers" OFF)
set(VRA_LIBRARY_PCH_HEADERS <string> <vector> <memory> <functional> <stdexcept> <cstdint>)
set(VRA_TEST_PCH_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
# About how many tests one ctest entry runs in one process.
set(VRA_TESTS_PER_SHARD 150 CACHE STRING "Tests per ctest shard")

function(vra_compile_settings target)
  if(VRA_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VRA_UNITY_BATCH_SIZE})
  endif()
endfunction()

function(vra_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;SYSTEM_LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS} ${ARG_SYSTEM_LIBS})
  vra_compile_settings(${name})
  if(VRA_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} PRIVATE ${VRA_LIBRARY_PCH_HEADERS})
  endif()
endfunction()

# One GoogleTest executable per library, from the tests/ folder beside it.
# ctest runs it in shards (see cmake/VraTestEntries.cmake). RESOURCE_LOCK
# names a resource that the executable's ctest entries never use at once.
function(vra_tests name)
  cmake_parse_arguments(ARG "" "RESOURCE_LOCK" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPENDS} vra_test_main)
  # A position-dependent executable leaves the loader no relocations to apply.
  target_link_options(${name} PRIVATE -no-pie)
  # Test code is most of the build's compile time and gains little from the
  # optimiser; it stays sanitized and the libraries it tests keep -O1.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Test>:-O0>)
  vra_compile_settings(${name})
  if(VRA_PRECOMPILED_HEADERS)
    target_precompile_headers(${name} PRIVATE ${VRA_LIBRARY_PCH_HEADERS} ${VRA_TEST_PCH_HEADERS})
  endif()

  set(entries ${CMAKE_CURRENT_BINARY_DIR}/${name}_entries.cmake)
  file(GENERATE OUTPUT ${entries} CONTENT
"include(\"${PROJECT_SOURCE_DIR}/cmake/VraTestEntries.cmake\")
vra_add_test_entries(\"${name}\" \"$<TARGET_FILE:${name}>\" \"${CMAKE_CURRENT_BINARY_DIR}\" ${VRA_TESTS_PER_SHARD} 900 \"${ARG_RESOURCE_LOCK}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${entries})
endfunction()
