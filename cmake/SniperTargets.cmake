# Helpers that keep the per-folder CMake files to one line per library or test binary.

# sniper_component(NAME DIRS dir... [EXCLUDE regex] [DEPS target...]):
# a static library from every .cpp under the given folders.
function(sniper_component name)
  cmake_parse_arguments(arg "" "EXCLUDE" "DIRS;FILES;DEPS" ${ARGN})
  set(sources ${arg_FILES})
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${arg_DEPS})
endfunction()

# sniper_test_binary(NAME DIR [DEPS ...]): one GoogleTest binary from every .cpp under DIR, registered with CTest.
# Under the sanitizers the files listed in SNIPER_RELEASE_ONLY_TESTS (full paths) are left out.
function(sniper_test_binary name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(SNIPER_SANITIZE AND SNIPER_RELEASE_ONLY_TESTS)
    list(REMOVE_ITEM sources ${SNIPER_RELEASE_ONLY_TESTS})
  endif()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp
    ${SNIPER_SANITIZER_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest GTest::gtest_main Threads::Threads)
  sniper_test_code(${name})
  target_compile_definitions(${name} PRIVATE
    SNIPER_SOURCE_DIR="${CMAKE_SOURCE_DIR}" SNIPER_BINARY_DIR="${CMAKE_BINARY_DIR}"
    SNIPER_ASSET_DIR="${SNIPER_ASSET_DIR}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 120
    ${SNIPER_TEST_PROPERTIES})
endfunction()

# sniper_test_code(TARGET): a test binary's own files compile at -O1 in the optimised builds. They
# are glue around the product's code, which keeps its build type's level; at -O2 or -O3 their
# expanded test macros take half as long again to compile, and they are most of the build.
function(sniper_test_code name)
  target_compile_options(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:-O1>)
endfunction()
