# MinGW-w64 build: the program, its Win32 library and the Windows tests (run under Wine).
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 _WIN32_IE=0x0600)
add_link_options(-static -static-libgcc -static-libstdc++)

include(cmake/layers.cmake)

file(GLOB_RECURSE WIN32_SOURCES CONFIGURE_DEPENDS src/platform/win32/*.cpp src/app/*_win32.cpp
  src/loader/*_win32.cpp)
list(FILTER WIN32_SOURCES EXCLUDE REGEX "win_main_win32\\.cpp$")
add_library(renamer_win32 STATIC ${WIN32_SOURCES})
renamer_options(renamer_win32)
target_link_libraries(renamer_win32 PUBLIC renamer_app comctl32 shlwapi shell32 ole32 gdi32
  user32 comdlg32 uuid)

# The executable's icon, manifest and version information, compiled by windres.
enable_language(RC)
configure_file(src/app/program_version.h.in ${CMAKE_BINARY_DIR}/generated/program_version.h
  @ONLY)
add_executable(VorlanRename WIN32 src/app/win_main_win32.cpp src/app/program_win32.rc)
renamer_options(VorlanRename)
target_include_directories(VorlanRename PRIVATE ${CMAKE_BINARY_DIR}/generated)
set_property(SOURCE src/app/program_win32.rc APPEND PROPERTY OBJECT_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/app/pictures/program.ico ${PROJECT_SOURCE_DIR}/src/app/program.manifest)
target_link_libraries(VorlanRename PRIVATE renamer_win32)

set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
add_subdirectory(${GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

file(GLOB WIN32_TEST_SOURCES CONFIGURE_DEPENDS tests/win32/*.cpp)
add_executable(win32_tests ${WIN32_TEST_SOURCES})
renamer_options(win32_tests)
target_include_directories(win32_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/win32)
target_link_libraries(win32_tests PRIVATE renamer_win32 version GTest::gtest_main)
# Three tests read the built program's resources and start it as a child process.
add_dependencies(win32_tests VorlanRename)
set_source_files_properties(tests/win32/program_resources_test.cpp
  tests/win32/program_start_test.cpp tests/win32/high_dpi_test.cpp PROPERTIES
  COMPILE_DEFINITIONS PROGRAM_PATH="$<TARGET_FILE:VorlanRename>"
  INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/generated)
# Each test runs in a process of its own, so a window or hook left behind never leaks.
# The i686 build is only compiled and linked here: this machine cannot run 32-bit code.
if(CMAKE_SYSTEM_PROCESSOR STREQUAL "x86_64")
  include(GoogleTest)
  gtest_add_tests(TARGET win32_tests TEST_LIST WIN32_TESTS)
  set_tests_properties(${WIN32_TESTS} PROPERTIES TIMEOUT 120)
  # The window tests that read captions, titles, box texts and names, labelled "code-page":
  # scripts/test.sh runs them once more on a system whose ANSI code page is not 936.
  set(CODE_PAGE_TESTS ${WIN32_TESTS})
  list(FILTER CODE_PAGE_TESTS INCLUDE REGEX
    "^(WindowTest|ThanksWindow|ProgramStartTest|PreviewWindowTest|TargetFolderWindowTest|TestItemsWindowTest|ExecuteUndoWindowTest|UnicodeNamesWindowTest|NamesOutsideCodePage936Test|NameFileWindowTest|DropTargetTest|Win32FileSystem)\\.|TextOpsTable|UnicodeNamesTable|MorePageTable|LetterCaseWindow")
  set_tests_properties(${CODE_PAGE_TESTS} PROPERTIES LABELS code-page)
endif()
include(cmake/skin.cmake)

# Saves bitmaps of the main window for tools/screenshot.sh.
add_executable(screenshot_driver tools/screenshot_driver.cpp tests/win32/box_answerer.cpp
  tests/win32/temp_folder.cpp)
renamer_options(screenshot_driver)
target_include_directories(screenshot_driver PRIVATE ${PROJECT_SOURCE_DIR}/tests/win32)
target_link_libraries(screenshot_driver PRIVATE renamer_win32)
include(cmake/bench.cmake)
