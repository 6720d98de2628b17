# How everything is compiled and linked.

set(QUILL_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
option(QUILL_FUZZ "Link the fuzz targets with libFuzzer" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-pthread -ffp-contract=off
  -Wall -Wextra -Wnon-virtual-dtor -Wimplicit-fallthrough -Werror
  -Wno-missing-field-initializers -Wno-error=invalid-pch)
add_link_options(-pthread -Wl,--as-needed)
# Checks that cost memory or time in every object, for the debug build and those built on it.
add_compile_definitions($<$<CONFIG:Debug>:QUILL_DEBUG>)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 reports these two falsely, inside std::string and in reference counting.
  add_compile_options(-Wno-restrict -Wno-use-after-free)
endif()

if(QUILL_SANITIZE)
  add_compile_options(-fsanitize=${QUILL_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${QUILL_SANITIZE})
  # Every check of the undefined-behaviour sanitizer keeps a pointer to its source place; in a
  # position-independent program each is also a relocation, which made every test program of
  # this build most of a gigabyte. The thread sanitizer needs position-independent code.
  if(NOT QUILL_SANITIZE MATCHES "thread")
    add_compile_options(-fno-pie)
    add_link_options(-no-pie)
  endif()
endif()
if(QUILL_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
  # This build is also the one that proves each file includes what it uses.
  set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_package(PkgConfig REQUIRED)
