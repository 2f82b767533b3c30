# One library target per layer. Sources are globbed so that each area can grow
# without every change touching a shared list.
# INCLUDE is the folder that includes are written relative to: platform layers
# are included as "engine/...", "adventure/...", the system's code as "core/...".
function(vantrell_layer name)
  cmake_parse_arguments(L "" "INCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER srcs EXCLUDE REGEX "/fuzz/")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${L_INCLUDE}")
    target_link_libraries(${name} PUBLIC ${L_DEPS})
    target_compile_options(${name} PRIVATE -Wall -Wextra)
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${L_INCLUDE}")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# One test executable per layer. ctest runs every test in its own process, and
# the binary run whole holds too: its main runs the reset list after each test.
function(vantrell_tests name)
  cmake_parse_arguments(T "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(test_${name} ${srcs})
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} test_main GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(test_${name} PRIVATE
    VANTRELL_TESTDATA_DIR="${VANTRELL_TESTDATA_DIR}"
    VANTRELL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VANTRELL_BINARY_DIR="${CMAKE_BINARY_DIR}"
    VANTRELL_STREAMING_DIR="${VANTRELL_STREAMING_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

function(vantrell_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(bench_${name} ${srcs})
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
