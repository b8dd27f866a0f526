# The calculator: its pure logic in the core, its dialog in the UI.

target_sources(zentrel_core PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/calculator_engine.h
    ${PROJECT_SOURCE_DIR}/platform/calculator_engine.cpp)
target_sources(zentrel_ui PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/calculator.h
    ${PROJECT_SOURCE_DIR}/platform/calculator.cpp)

add_executable(calculator_core_tests ${PROJECT_SOURCE_DIR}/tests/core/calculator_engine_test.cpp)
target_link_libraries(calculator_core_tests PRIVATE zentrel_core GTest::gtest_main zentrel_warnings)
gtest_discover_tests(calculator_core_tests)

add_executable(calculator_ui_tests
    ${PROJECT_SOURCE_DIR}/tests/ui/calculator_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/ui/qapplication_test_main.cpp)
target_link_libraries(calculator_ui_tests PRIVATE zentrel_ui GTest::gtest zentrel_warnings)
gtest_discover_tests(calculator_ui_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
