# Shared build helpers: one static library per source folder, one test executable per test folder.

# Aggregates here leave trailing members to their default initialisers on purpose.
set(TRESKA_WARNINGS -Wall -Wextra -Wno-missing-field-initializers)

# treska_library(<target> SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
function(treska_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target} PRIVATE ${TRESKA_WARNINGS})
  target_compile_definitions(${target} PUBLIC QT_NO_KEYWORDS)
  if(ARG_PUBLIC_LIBS)
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS})
  endif()
  if(ARG_PRIVATE_LIBS)
    target_link_libraries(${target} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# treska_test(<target> SOURCES ... LIBS ... [TIMEOUT <seconds>]): a GoogleTest executable whose cases
# CTest lists one by one. Every test runs with the offscreen platform, so widget tests need no display,
# and is stopped after 600 s, so a hung test fails and names itself; a target whose tests need longer
# passes its own TIMEOUT, with a comment saying why.
include(GoogleTest)
function(treska_test target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 600)
  endif()
  add_executable(${target} ${ARG_SOURCES})
  # Every test source sees the one printer of Qt's values first, so each finds the same one.
  target_compile_options(${target} PRIVATE ${TRESKA_WARNINGS}
    -include ${PROJECT_SOURCE_DIR}/tests/support/impressaoqt.h)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${target} PRIVATE QT_NO_KEYWORDS
    TRESKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TRESKA_FIXTURES_DIR="${PROJECT_SOURCE_DIR}/tests/fixtures")
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} treska_testmain GTest::gtest GTest::gmock)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    # One value per property: the discovery passes the properties on as a flat list, so a value that
    # is itself a list (two ENVIRONMENT entries) would be split into names and values.
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8"
      TIMEOUT ${ARG_TIMEOUT})
endfunction()

# Adds every listed sub-folder that has its own CMakeLists.txt, so folders can land one at a time.
function(treska_add_folders)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()
