# Shared build helpers. Each library gathers the sources of its folders, so
# adding a file to a folder needs no CMake edit.

set(VOJ_WARNINGS -Wall -Wextra)

# Each library precompiles the Qt and standard headers its sources share,
# unless a compiler launcher such as ccache is in use (it would not cache
# compiles that read a precompiled header).
option(VOJ_LIBRARY_PCH "Precompile the common headers of the libraries" ON)
function(voj_library_precompiled_headers target)
  if(NOT VOJ_LIBRARY_PCH OR CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/VojPrecompiled.h)
endfunction()

# Unity builds compile the sources of a target in batches, so that the Qt and
# GoogleTest headers are parsed and their inline code generated once per batch
# instead of once per file: most of a source's compile time in the sanitizer
# build. The CI build turns them on. A source that defines a file-scope name
# (unnamed namespace, static, macro) that another source of the target also
# defines is compiled on its own; tools/unity-clashes.py finds them when the
# build is configured, so a new source never breaks the batches.
option(VOJ_UNITY_LIBS "Unity builds of the libraries" OFF)
option(VOJ_UNITY_TESTS "Unity builds of the test programs" OFF)
set(VOJ_UNITY_BATCH 8 CACHE STRING "Sources per unity batch")
function(voj_unity target kind)
  if(NOT VOJ_UNITY_${kind})
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/unity-clashes.py --skip ${sources}
    OUTPUT_VARIABLE alone OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(alone)
    set_source_files_properties(${alone} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VOJ_UNITY_BATCH})
  # A fixture in an unnamed namespace is normal in a test file; in a batch
  # GCC reads the file as an included one and warns about it.
  target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
endfunction()

# voj_add_library(<target> DIRS <folders under this CMakeLists> LINKS <targets>)
function(voj_add_library target)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  set(sources)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h
         ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # A group whose folders are still empty: keep the target so dependants link.
    set(placeholder ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${placeholder} "")
    list(APPEND sources ${placeholder})
  endif()
  add_library(${target} STATIC ${sources})
  set_property(GLOBAL APPEND PROPERTY VOJ_LIBRARIES ${target})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${VOJ_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_LINKS})
  set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  voj_library_precompiled_headers(${target})
  voj_unity(${target} LIBS)
endfunction()

# Each test program precompiles the headers every test includes (GoogleTest
# and the common Qt headers): most of a test's compile time is spent in them.
# Skipped when a compiler launcher such as ccache is in use, which would not
# cache compiles that read a precompiled header.
option(VOJ_TEST_PCH "Precompile the common headers of the test programs" ON)
function(voj_test_precompiled_headers target)
  if(NOT VOJ_TEST_PCH OR CMAKE_CXX_COMPILER_LAUNCHER)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE
    <gtest/gtest.h> <gmock/gmock.h> <QString> <QStringList> <QList> <QObject>
    <QWidget> <QImage> <QRectF> <QFile> <QDir>)
endfunction()

# voj_add_test_folder(<folder under tests/> LINKS <targets> [EXCLUDE <files>])
# One test program per folder; every *.cpp in it is part of that program but
# the EXCLUDE files (names inside the folder), which a test-support library
# compiles once for every program that shares them.
function(voj_add_test_folder folder)
  cmake_parse_arguments(ARG "" "" "LINKS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.qrc)
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${file})
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE ${VOJ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} voj_testsupport GTest::gtest GTest::gmock)
  voj_test_precompiled_headers(${name})
  voj_unity(${name} TESTS)
  # Labelled by layer, so that "ctest -L charts" runs what a change there
  # touches.
  string(REGEX MATCH "^[^/]+" layer "${folder}")
  voj_add_program_tests(${name} ${layer})
endfunction()

# The CTest tests of one test program: the program itself, or, when
# VOJ_TEST_SHARDS names it with a count N, N tests "<program>.1" … "<program>.N"
# that each run every N-th of its tests (GoogleTest's sharding), so that a long
# program runs on several cores at once instead of being the last one left
# on a small machine. Together the shards run every test once.
function(voj_add_program_tests name layer)
  set(count 1)
  list(FIND VOJ_TEST_SHARDS ${name} at)
  if(at GREATER -1)
    math(EXPR at "${at} + 1")
    list(GET VOJ_TEST_SHARDS ${at} count)
  endif()
  set(tests)
  if(count EQUAL 1)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    list(APPEND tests ${name})
  else()
    foreach(shard RANGE 1 ${count})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${name}.${shard} COMMAND ${name})
      set_tests_properties(${name}.${shard} PROPERTIES ENVIRONMENT
        "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${count};GTEST_SHARD_INDEX=${index}")
      list(APPEND tests ${name}.${shard})
    endforeach()
  endif()
  set_tests_properties(${tests} PROPERTIES TIMEOUT 600 LABELS ${layer})
  set_property(GLOBAL PROPERTY VOJ_TESTS_OF_${name} ${tests})
endfunction()

# voj_program_tests(<variable> <program>...): the CTest tests of the programs.
function(voj_program_tests variable)
  set(tests)
  foreach(program IN LISTS ARGN)
    get_property(of GLOBAL PROPERTY VOJ_TESTS_OF_${program})
    list(APPEND tests ${of})
  endforeach()
  set(${variable} ${tests} PARENT_SCOPE)
endfunction()

# voj_add_benchmark(<name> <source> LINKS <targets>)
function(voj_add_benchmark name source)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  add_executable(${name} ${source})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${VOJ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} benchmark::benchmark)
endfunction()
