# The label's readout and the animated banner control, with their tests.

target_sources(zentrel_core PRIVATE ${PROJECT_SOURCE_DIR}/ruler/readout.cpp)
target_sources(zentrel_ui PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/animated_image.cpp
    ${PROJECT_SOURCE_DIR}/platform/animated_image.h
)

add_executable(readout_tests ${PROJECT_SOURCE_DIR}/tests/core/readout_test.cpp)
target_link_libraries(readout_tests PRIVATE zentrel_core GTest::gtest_main zentrel_warnings)
gtest_discover_tests(readout_tests)

find_package(Qt6 REQUIRED COMPONENTS Test)
add_executable(animated_image_tests ${PROJECT_SOURCE_DIR}/tests/ui/animated_image_test.cpp)
target_link_libraries(animated_image_tests PRIVATE zentrel_ui Qt6::Widgets Qt6::Test GTest::gtest zentrel_warnings)
gtest_discover_tests(animated_image_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
