# The kinds of target that the project is made of.

set(QUILL_COMMON_HEADERS <algorithm> <array> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Adds every folder below `parent` that has a CMakeLists.txt and is not added yet.
function(quill_add_folders parent)
  file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${parent}/*/CMakeLists.txt)
  foreach(list ${lists})
    cmake_path(GET list PARENT_PATH folder)
    get_directory_property(added SUBDIRECTORIES)
    if(NOT folder IN_LIST added)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Links `target` privately with the named pkg-config packages.
function(quill_link_packages target)
  foreach(package ${ARGN})
    string(MAKE_C_IDENTIFIER ${package} name)
    pkg_check_modules(${name} QUIET REQUIRED IMPORTED_TARGET GLOBAL ${package})
    target_link_libraries(${target} PRIVATE PkgConfig::${name})
  endforeach()
endfunction()

# Links `target` with USES (our libraries, without their prefix) and PACKAGES (pkg-config names).
function(quill_link target)
  cmake_parse_arguments(arg "" "" "USES;PACKAGES" ${ARGN})
  list(TRANSFORM arg_USES PREPEND quill_)
  target_link_libraries(${target} PUBLIC ${arg_USES})
  quill_link_packages(${target} ${arg_PACKAGES})
endfunction()

# quill_library(name [USES ...] [PACKAGES ...]): quill_<name>, from every source below this folder but main.cpp.
function(quill_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(quill_${name} STATIC ${sources})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH root)
  target_include_directories(quill_${name} PUBLIC ${root})
  quill_link(quill_${name} ${ARGN})
  if(name STREQUAL "base")
    target_precompile_headers(quill_base PRIVATE ${QUILL_COMMON_HEADERS})
  else()
    target_precompile_headers(quill_${name} REUSE_FROM quill_base)
  endif()
endfunction()

# quill_program(name [USES ...] [PACKAGES ...]): a program from this folder's main.cpp.
function(quill_program name)
  add_executable(${name} main.cpp)
  quill_link(${name} ${ARGN})
endfunction()

# quill_tests(folder [THREADED] [USES ...] [PACKAGES ...]): <folder>_tests, from tests/<folder>/.
# THREADED tests also run under the thread sanitizer.
function(quill_tests folder)
  cmake_parse_arguments(arg "THREADED" "" "" ${ARGN})
  if(QUILL_SANITIZE STREQUAL "thread" AND NOT arg_THREADED)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}_tests EXCLUDE_FROM_ALL ${sources})
  set_target_properties(${folder}_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${folder}_tests PRIVATE quill_test_support)
  target_precompile_headers(${folder}_tests REUSE_FROM quill_test_support)
  quill_link(${folder}_tests ${arg_UNPARSED_ARGUMENTS})
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 300 LABELS ${folder})
  add_dependencies(tests ${folder}_tests)
endfunction()

# quill_fuzzer(name [USES ...] [PACKAGES ...]): <name>_fuzzer, from fuzz/<name>.cpp.
# Without libFuzzer it is a test that replays the inputs saved in fuzz/corpus/<name>/.
function(quill_fuzzer name)
  if(QUILL_SANITIZE STREQUAL "thread")
    return()
  endif()
  add_executable(${name}_fuzzer EXCLUDE_FROM_ALL ${name}.cpp)
  set_target_properties(${name}_fuzzer PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_precompile_headers(${name}_fuzzer REUSE_FROM quill_base)
  quill_link(${name}_fuzzer ${ARGN})
  if(QUILL_FUZZ)
    target_link_options(${name}_fuzzer PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name}_fuzzer)
  else()
    target_link_libraries(${name}_fuzzer PRIVATE quill_fuzz_replay)
    add_test(NAME Replay.${name} COMMAND ${name}_fuzzer ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    add_dependencies(tests ${name}_fuzzer)
  endif()
endfunction()

# quill_bench(name [USES ...] [PACKAGES ...]): <name>_bench, from bench/<name>.cpp.
function(quill_bench name)
  add_executable(${name}_bench ${name}.cpp)
  set_target_properties(${name}_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  target_link_libraries(${name}_bench PRIVATE quill_measure)
  quill_link(${name}_bench ${ARGN})
  add_dependencies(benches ${name}_bench)
endfunction()
