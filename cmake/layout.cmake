# The window's layout and hit test: pure geometry in the core, with their tests.
target_sources(zentrel_core PRIVATE ruler/layout.cpp ruler/hit_test.cpp)

add_executable(layout_tests
    tests/core/layout_test.cpp
    tests/core/hit_test_test.cpp
)
target_link_libraries(layout_tests PRIVATE zentrel_core GTest::gtest_main zentrel_warnings)
gtest_discover_tests(layout_tests)
