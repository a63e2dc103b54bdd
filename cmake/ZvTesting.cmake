# zv_add_test(<name> [GUI] SOURCES <files...> LIBS <targets...>
#             [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable registered with CTest. Every test runs headless
# in a private home, configuration folder and working folder, so no test
# touches the player's profile or score table. ENVIRONMENT adds variables,
# such as QT_SCALE_FACTOR=2 for a screen of two device pixels per point.
function(zv_add_test name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_GUI)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/GuiTestMain.cpp)
    target_link_libraries(${name} PRIVATE Qt6::Widgets Qt6::Test)
  else()
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/CoreTestMain.cpp)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} zv_test_support GTest::gtest GTest::gmock Qt6::Core)
  add_test(NAME ${name} COMMAND ${name})
  set(environment QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy ${ARG_ENVIRONMENT})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT 300)
endfunction()
