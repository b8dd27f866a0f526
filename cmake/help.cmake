# Help: the request logic in the core, the viewer window in the UI, and the help
# file copied beside the program, where the ruler looks for it.

target_sources(zentrel_core PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/help_engine.h
    ${PROJECT_SOURCE_DIR}/platform/help_engine.cpp)
target_sources(zentrel_ui PRIVATE
    ${PROJECT_SOURCE_DIR}/platform/help_viewer.h
    ${PROJECT_SOURCE_DIR}/platform/help_viewer.cpp)

set(ZENTREL_HELP_SOURCE ${PROJECT_SOURCE_DIR}/resources/help/zentrel.html)
# Runs on every build of zentrel, before it links: copy_if_different keeps an
# unchanged copy untouched, and a changed or deleted copy comes back even when
# the program itself is up to date.
add_custom_target(zentrel_help
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZENTREL_HELP_SOURCE} $<TARGET_FILE_DIR:zentrel>/zentrel.html
    DEPENDS ${ZENTREL_HELP_SOURCE}
    VERBATIM)
add_dependencies(zentrel zentrel_help)

# Tests: the pure part, the viewer offscreen, the real help file, and its copy.
add_executable(help_core_tests ${PROJECT_SOURCE_DIR}/tests/core/help_engine_test.cpp)
target_link_libraries(help_core_tests PRIVATE zentrel_core GTest::gtest_main zentrel_warnings)
gtest_discover_tests(help_core_tests)

add_executable(help_ui_tests
    ${PROJECT_SOURCE_DIR}/tests/ui/help_viewer_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/ui/qapplication_test_main.cpp)
target_link_libraries(help_ui_tests PRIVATE zentrel_ui zentrel_test_support GTest::gtest zentrel_warnings)
target_compile_definitions(help_ui_tests PRIVATE ZENTREL_HELP_SOURCE="${ZENTREL_HELP_SOURCE}")
gtest_discover_tests(help_ui_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_test(NAME help_file_beside_program
         COMMAND ${CMAKE_COMMAND} -E compare_files ${ZENTREL_HELP_SOURCE} $<TARGET_FILE_DIR:zentrel>/zentrel.html)
