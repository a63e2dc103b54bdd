# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright The Zuvaltrin authors

# zv_add_test(<name> [GUI] SOURCES <files...> LIBS <targets...>
#             [ENVIRONMENT <VAR=value...>] [PARTS <suffix=filter...>])
# One GoogleTest executable registered with CTest. Every test runs headless
# in a private home, configuration folder and working folder, so no test
# touches the player's profile or score table. ENVIRONMENT adds variables,
# such as QT_SCALE_FACTOR=2 for a screen of two device pixels per point.
# PARTS runs the cases matching each GoogleTest filter as a CTest entry of
# their own, <name>_<suffix>, beside the rest under <name>: cases that wait
# out real time-outs then don't hold up the others. An entry whose filter
# meets no case fails (tests/support/TestEnvironment.h).
function(zv_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;ENVIRONMENT;PARTS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/GuiTestMain.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  else()
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/CoreTestMain.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zv_test_support GTest::gtest GTest::gmock Qt6::Core)
  set(entries ${name})
  set(parted "")
  foreach(part IN LISTS ARG_PARTS)
    string(REGEX MATCH "^([^=]+)=(.+)$" matched "${part}")
    add_test(NAME ${name}_${CMAKE_MATCH_1} COMMAND ${name} --gtest_filter=${CMAKE_MATCH_2})
    list(APPEND entries ${name}_${CMAKE_MATCH_1})
    list(APPEND parted ${CMAKE_MATCH_2})
  endforeach()
  if(parted)
    list(JOIN parted ":" excluded)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${excluded})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set(environment QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ${ARG_ENVIRONMENT})
  set_tests_properties(${entries} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT 300)
endfunction()
