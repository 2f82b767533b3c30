# One library target per layer. Sources are globbed so that each area can grow
# without every change touching a shared list.
# INCLUDE is the folder that includes are written relative to: platform layers
# are included as "engine/...", "adventure/...", the system's code as "core/...".
# EXCLUDE is a pattern of sources under the folder that belong to another target.
function(vantrell_layer name)
  cmake_parse_arguments(L "" "INCLUDE;EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${L_EXCLUDE}")
  endif()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${L_INCLUDE}")
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${L_INCLUDE}")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
  vantrell_check_headers(${name})
endfunction()

# With VANTRELL_CHECK_HEADERS, every header under the folder (DIR, the current one by default)
# is compiled alone, as the only include of a source of its own, with what `target` compiles
# with: a header that leans on an include of the file that includes it fails the build. A header
# whose own source includes it first is compiled alone already and needs no source of its own.
function(vantrell_check_headers target)
  cmake_parse_arguments(H "" "DIR" "" ${ARGN})
  if(NOT VANTRELL_CHECK_HEADERS)
    return()
  endif()
  if(NOT H_DIR)
    set(H_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS "${H_DIR}/*.h")
  set(srcs)
  foreach(header IN LISTS headers)
    string(REGEX REPLACE "\\.h$" ".cpp" own "${header}")
    if(EXISTS "${own}")
      file(STRINGS "${own}" first REGEX "^#include " LIMIT_COUNT 1)
      get_filename_component(name "${header}" NAME)
      string(REPLACE "." "\\." name "${name}")
      if(first MATCHES "[\"/]${name}\"$")
        continue()
      endif()
    endif()
    file(RELATIVE_PATH rel "${CMAKE_SOURCE_DIR}" "${header}")
    set(src "${CMAKE_BINARY_DIR}/headers/${rel}.cpp")
    file(CONFIGURE OUTPUT "${src}" CONTENT "#include \"${header}\"\n")
    list(APPEND srcs "${src}")
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_library(${target}_headers OBJECT ${srcs})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target}_headers PRIVATE ${target})
  else()
    # Definitions and folders as the target has them at the end (some are added after this call).
    target_include_directories(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target}_headers PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries)
      target_link_libraries(${target}_headers PRIVATE ${libraries})
    endif()
  endif()
  # Only whether it compiles counts: no code to optimise, no debug information.
  target_compile_options(${target}_headers PRIVATE -O0 -g0)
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
  target_link_libraries(test_${name} PRIVATE ${T_DEPS} engine_testing test_main GTest::gtest GTest::gmock)
  target_include_directories(test_${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_definitions(test_${name} PRIVATE
    VANTRELL_TESTDATA_DIR="${VANTRELL_TESTDATA_DIR}"
    VANTRELL_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VANTRELL_BINARY_DIR="${CMAKE_BINARY_DIR}"
    VANTRELL_STREAMING_DIR="${VANTRELL_STREAMING_DIR}")
  gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  vantrell_check_headers(test_${name} DIR "${CMAKE_CURRENT_SOURCE_DIR}/${name}")
endfunction()

function(vantrell_bench name)
  cmake_parse_arguments(B "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${name}*.cpp")
  if(NOT srcs)
    return()
  endif()
  add_executable(bench_${name} ${srcs})
  target_link_libraries(bench_${name} PRIVATE ${B_DEPS} engine_testing benchmark::benchmark benchmark::benchmark_main)
endfunction()
