# Native Linux build: the core and its tests, with AddressSanitizer and UBSan.
option(RENAMER_SANITIZE "Build the native tests with ASan and UBSan" ON)
if(RENAMER_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=address,undefined)
endif()

include(cmake/layers.cmake)

add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB NATIVE_TEST_SOURCES CONFIGURE_DEPENDS tests/native/*.cpp)
add_executable(native_tests ${NATIVE_TEST_SOURCES})
renamer_options(native_tests)
# The project root too, for the skin engine's shared headers under skin/.
target_include_directories(native_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/native ${PROJECT_SOURCE_DIR})
target_link_libraries(native_tests PRIVATE renamer_app GTest::gtest_main)
include(GoogleTest)
gtest_discover_tests(native_tests DISCOVERY_TIMEOUT 60)
# The layers' include rule: upward includes and Windows headers outside the Win32 code fail.
add_test(NAME LayeredIncludes COMMAND bash ${PROJECT_SOURCE_DIR}/tools/check_layers.sh
  ${PROJECT_SOURCE_DIR}/src)
add_test(NAME LayeredIncludesCatchAnUpwardInclude COMMAND bash
  ${PROJECT_SOURCE_DIR}/tests/layers/catches_upward_include.sh ${PROJECT_SOURCE_DIR})
include(cmake/skin.cmake)
include(cmake/bench.cmake)
