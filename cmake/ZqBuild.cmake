include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ZqQmlCache.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ZqSharedTests.cmake)

# Build functions shared by every folder of the tree.

# The optimised build puts every function and datum in a section of its own, and the link drops
# the sections nothing reaches: a plug-in then carries only what it uses of the tree's static
# libraries (in the bundle some 40 MB of plug-ins become 23 MB, and the symbols the dynamic
# loader looks up at start about half as many).
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:LINKER:--gc-sections>)

# Warnings in the tree's own code fail the build (scripts/test turns it on; Qt's and the other
# libraries' headers come in as system headers and are not ours to mend).
option(ZQ_WERROR "Treat compiler warnings in the tree's own code as errors" OFF)
if(ZQ_WERROR)
  add_compile_options(-Werror)
endif()

# Plug-ins link with every symbol resolved, so that a missing one fails the build, not the load.
# Clang's sanitizer runtime lives only in the executable it links, so the fuzzing build, whose
# plug-ins take it from there, leaves the check out.
if(ZQ_FUZZ)
  set(ZQ_NO_UNDEFINED "")
else()
  set(ZQ_NO_UNDEFINED -Wl,--no-undefined)
endif()

# The precompiled header of the build (Qt's core and the standard containers), some 200 MB:
# every library reuses it. It holds nothing that a target's own definitions change. Where the
# libraries hide their symbols and the tests do not, the tests get one of their own.
function(zq_add_pch_target name visibility)
  set(src ${CMAKE_BINARY_DIR}/zqpch.cpp)
  if(NOT EXISTS ${src})
    file(WRITE ${src} "")
  endif()
  add_library(${name} OBJECT ${src})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
  if(visibility STREQUAL "hidden")
    # The same flags as the libraries that reuse it (clang refuses a header built otherwise).
    set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  endif()
  target_link_libraries(${name} PRIVATE Qt6::Core)
  target_precompile_headers(${name} PRIVATE
    <QtCore/QtCore>
    <vector> <string> <memory> <functional> <map>)
endfunction()

function(zq_add_pch_owner)
  if(ZQ_SHARED_TEST_LIBS)
    zq_add_pch_target(ZqPch default)
  else()
    zq_add_pch_target(ZqPch hidden)
    # The test kit, which the benches link too, keeps default visibility.
    if(ZQ_BUILD_TESTS OR ZQ_BUILD_BENCH)
      zq_add_pch_target(ZqTestPch default)
    endif()
  endif()
endfunction()

# Precompiled Qt headers for a library.
function(zq_use_pch target)
  target_precompile_headers(${target} REUSE_FROM ZqPch)
endfunction()

# Precompiled Qt headers for the test kit and a test program.
function(zq_use_test_pch target)
  if(TARGET ZqTestPch)
    target_precompile_headers(${target} REUSE_FROM ZqTestPch)
  else()
    target_precompile_headers(${target} REUSE_FROM ZqPch)
  endif()
endfunction()

# A static library of the tree (compiled into every deliverable that links it).
#   zq_add_library(NAME SOURCES_DIR dir [EXCLUDE regex...] LIBS ... [NO_UNITY])
# Sources are every .cpp/.h/.qrc below the folder except tests/, bench/, fixtures and the
# folder's moduleexports.cpp (a module's entry points belong to its zq_add_module only).
function(zq_add_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "DIR" "LIBS;EXCLUDE;EXTRA" ${ARGN})
  if(NOT ARG_DIR)
    set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  # The filters see each path below the folder with a leading "/", never the folders above it,
  # so that a checkout inside a folder named like one of them still builds.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS RELATIVE ${ARG_DIR}
    ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h ${ARG_DIR}/*.qrc)
  list(TRANSFORM srcs PREPEND "/")
  list(FILTER srcs EXCLUDE REGEX "/tests/|/bench/|/fixtures/|/tools/|/fuzz/")
  list(REMOVE_ITEM srcs /moduleexports.cpp)
  foreach(rx ${ARG_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  list(TRANSFORM srcs PREPEND ${ARG_DIR})
  list(FILTER srcs INCLUDE REGEX "\\.cpp$|\\.h$|\\.qrc$")
  foreach(src ${srcs})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${src})
    if(rel IN_LIST ZQ_UNITY_SKIP)
      set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
  set(cpps ${srcs} ${ARG_EXTRA})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # Nothing built yet: an interface target keeps the dependents linking.
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    zq_share_library(${name})
    return()
  endif()
  add_library(${name} STATIC ${srcs} ${ARG_EXTRA})
  set_target_properties(${name} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  # Units compiled together parse the Qt headers once a batch, several times faster. NO_UNITY
  # keeps every source an archive member of its own, so a program takes only what it uses.
  if(NOT ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  zq_use_pch(${name})
  zq_share_library(${name})
endfunction()

# What the bundle ships (the terminal and its plug-ins) packs its relative relocations in the
# optimised build (DT_RELR, glibc 2.36): the loader reads a few kilobytes in place of a 24-byte
# record for every pointer the object holds, and those pages are neither faulted in nor kept
# resident at start. GNU ld writes the version reference the loader asks of such an object,
# which lld 14 does not, so these links take it.
function(zq_pack_relocations target)
  target_link_options(${target} PRIVATE
    $<$<CONFIG:Release>:-fuse-ld=bfd> $<$<CONFIG:Release>:LINKER:-z,pack-relative-relocs>
    $<$<CONFIG:Release>:LINKER:-O1>)
endfunction()

# A plug-in module: hidden visibility, only the three C exports, output PlugIns/lib<Name>.so.
#   zq_add_module(Name SOURCES moduleexports.cpp ... LIBS ...)
# A module folder keeps its entry points in moduleexports.cpp (ZQ_DECLARE_MODULE) and its
# classes in a zq_add_library the module and its tests link.
function(zq_add_module name)
  cmake_parse_arguments(ARG "" "OUTPUT_DIR" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_OUTPUT_DIR)
    set(ARG_OUTPUT_DIR ${ZQ_PLUGIN_DIR})
  endif()
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES
    PREFIX "lib"
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${ARG_OUTPUT_DIR})
  target_link_libraries(${name} PRIVATE ZqCoreApi ${ARG_LIBS})
  target_link_options(${name} PRIVATE ${ZQ_NO_UNDEFINED}
    -Wl,--version-script=${CMAKE_SOURCE_DIR}/cmake/module.map)
  zq_pack_relocations(${name})
endfunction()

# A library of the bundle that a module maps on its first use, outside the folder the core takes
# modules from: PlugIns/<DIR>/lib<Name>.so, exporting only what its version script names.
#   zq_add_bundle_library(Name DIR dir MAP version-script SOURCES ... LIBS ... [USED_BY target])
function(zq_add_bundle_library name)
  cmake_parse_arguments(ARG "" "DIR;MAP;USED_BY" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES PREFIX "lib" CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON LIBRARY_OUTPUT_DIRECTORY ${ZQ_PLUGIN_DIR}/${ARG_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE ${ZQ_NO_UNDEFINED} -Wl,--version-script=${ARG_MAP})
  # Built with the library that maps it.
  if(ARG_USED_BY)
    add_dependencies(${ARG_USED_BY} ${name})
  endif()
endfunction()

# A fixture module that tests load: a plug-in built into the fixture folder `DIR`
# (${ZQ_FIXTURE_ROOT}/<DIR>), with its own compile definitions.
#   zq_add_fixture(Name DIR dir SOURCES ... [LIBS ...] [DEFINES ...])
function(zq_add_fixture name)
  cmake_parse_arguments(ARG "" "DIR" "SOURCES;LIBS;DEFINES" ${ARGN})
  if(NOT ZQ_BUILD_TESTS)
    return()
  endif()
  zq_add_module(${name} SOURCES ${ARG_SOURCES} OUTPUT_DIR ${ZQ_FIXTURE_ROOT}/${ARG_DIR} LIBS ${ARG_LIBS})
  if(ARG_DEFINES)
    target_compile_definitions(${name} PRIVATE ${ARG_DEFINES})
  endif()
endfunction()

# A QtTest program registered with ctest, run offscreen, linking the test kit (ZqTestSupport)
# and reusing the build's precompiled header. Every test is declared by one call in its folder's
# tests/CMakeLists.txt.
#   zq_add_test(tst_name [SOURCES ...] [LIBS ...] [DEFINES ...] [FIXTURE_DIR dir]
#               [ENV k=v ...] [DEPENDS targets...] [TIMEOUT s] [RELEASE])
# RELEASE marks the tests of the whole bundle that also run in the optimised build: with
# ZQ_RELEASE_CHECK only those are built by default, under the ctest label "release".
# ZQ_TEST_DATA_DIR is the folder of the first source; FIXTURE_DIR names the fixture folder
# the test reads as ZQ_FIXTURE_DIR.
function(zq_add_test name)
  cmake_parse_arguments(ARG "RELEASE" "TIMEOUT;FIXTURE_DIR" "SOURCES;LIBS;DEFINES;ENV;DEPENDS" ${ARGN})
  if(NOT ZQ_BUILD_TESTS)
    return()
  endif()
  if(NOT ARG_SOURCES)
    set(ARG_SOURCES ${name}.cpp)
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  list(GET ARG_SOURCES 0 first)
  get_filename_component(first ${first} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(data_dir ${first} DIRECTORY)
  # A module's entry points are compiled once for all the tests that link them: in each test
  # they would be compiled again under that test's own definitions.
  set(sources)
  set(exports)
  foreach(src ${ARG_SOURCES})
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(file ${path} NAME)
    if(file STREQUAL "moduleexports.cpp")
      string(MD5 key ${path})
      string(SUBSTRING ${key} 0 12 key)
      set(lib ZqTestExports_${key})
      if(NOT TARGET ${lib})
        add_library(${lib} OBJECT ${path})
        set_target_properties(${lib} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF EXCLUDE_FROM_ALL ON)
        target_link_libraries(${lib} PRIVATE ZqCoreApi ${ARG_LIBS})
        zq_use_test_pch(${lib})
      endif()
      list(APPEND exports ${lib})
    else()
      list(APPEND sources ${src})
    endif()
  endforeach()
  add_executable(${name} ${sources})
  # Every test runs in a home of its own (testsupport/testhome.cpp), compiled once for all.
  if(NOT TARGET ZqTestHome)
    add_library(ZqTestHome OBJECT ${CMAKE_SOURCE_DIR}/testsupport/testhome.cpp)
    set_target_properties(ZqTestHome PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF EXCLUDE_FROM_ALL ON)
  endif()
  target_sources(${name} PRIVATE $<TARGET_OBJECTS:ZqTestHome>)
  foreach(lib ${exports})
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${lib}>)
  endforeach()
  # The tests include their own moc output, so the target's moc unit is empty: without the
  # precompiled header it costs nothing to compile.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    TARGET_DIRECTORY ${name} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  if(ZQ_RELEASE_CHECK AND NOT ARG_RELEASE)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_link_libraries(${name} PRIVATE Qt6::Test ZqCoreApi ZqTestSupport ${ARG_LIBS})
  zq_use_test_pch(${name})
  target_compile_definitions(${name} PRIVATE
    ZQ_BUILD_DIR="${CMAKE_BINARY_DIR}"
    ZQ_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZQ_TEST_DATA_DIR="${data_dir}"
    ${ARG_DEFINES})
  if(ARG_FIXTURE_DIR)
    target_compile_definitions(${name} PRIVATE ZQ_FIXTURE_DIR="${ZQ_FIXTURE_ROOT}/${ARG_FIXTURE_DIR}")
  endif()
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  # A test's own sanitizer options replace the test command's: they keep its work-around for the
  # runtime's TLS interceptor (scripts/test says why), which the terminals the test starts inherit.
  set(env)
  foreach(item IN LISTS ARG_ENV)
    if(item MATCHES "^ASAN_OPTIONS=" AND NOT item MATCHES "intercept_tls_get_addr")
      string(APPEND item ":intercept_tls_get_addr=0")
    endif()
    list(APPEND env "${item}")
  endforeach()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT ${ARG_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QTWEBENGINE_DISABLE_SANDBOX=1;QT_QUICK_BACKEND=software;${env}")
  if(ARG_RELEASE)
    # The whole-bundle runs are the longest: started first, they do not end a parallel run alone.
    set_tests_properties(${name} PROPERTIES LABELS release COST 60)
  endif()
endfunction()

# The tests/ folder of a library or module, when tests are built.
function(zq_add_test_folder dir)
  if(ZQ_BUILD_TESTS)
    add_subdirectory(${dir})
  endif()
endfunction()

# A libFuzzer target over one reader, with its seed corpus in the repository.
#   zq_add_fuzzer(fuzz_name SOURCES ... LIBS ... CORPUS dir)
# With ZQ_FUZZ (clang) it is fuzzed for ZQ_FUZZ_SECONDS under the ctest label "fuzz";
# in an ordinary test build it replays the corpus, so every regression input stays checked.
function(zq_add_fuzzer name)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT ZQ_FUZZ AND NOT ZQ_BUILD_TESTS)
    return()
  endif()
  if(ZQ_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
  else()
    add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/cmake/fuzzreplay.cpp)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  if(ZQ_RELEASE_CHECK AND NOT ZQ_FUZZ)
    set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  endif()
  target_link_libraries(${name} PRIVATE ZqCoreApi ${ARG_LIBS})
  if(ZQ_FUZZ)
    add_test(NAME ${name} COMMAND sh ${CMAKE_SOURCE_DIR}/cmake/runfuzzer.sh $<TARGET_FILE:${name}>
      ${ARG_CORPUS} ${CMAKE_BINARY_DIR}/fuzz/${name}.work ${ZQ_FUZZ_SECONDS})
    math(EXPR limit "${ZQ_FUZZ_SECONDS} * 3 + 60")
    set_tests_properties(${name} PROPERTIES LABELS fuzz TIMEOUT ${limit}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  else()
    add_test(NAME ${name} COMMAND ${name} ${ARG_CORPUS})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()
