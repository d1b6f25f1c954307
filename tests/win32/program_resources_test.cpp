// The built executable carries its version information, its manifest and its icon.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/window_class_win32.h"
#include "built_program.h"
#include "program_version.h"

namespace {

// One text of the version information's Chinese (PRC), UTF-16 table; empty when missing.
std::wstring VersionText(const std::vector<char>& info, const std::wstring& name) {
  void* value = nullptr;
  UINT length = 0;
  const std::wstring key = L"\\StringFileInfo\\080404b0\\" + name;
  if (!VerQueryValueW(info.data(), key.c_str(), &value, &length) || length == 0) return L"";
  return static_cast<const wchar_t*>(value);
}

// The colour of a class's icon at a point of its 32x32 image, drawn on white.
COLORREF IconPixel(HICON icon, int x, int y) {
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 32, 32);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, 32, 32};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  DrawIconEx(memory, 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
  const COLORREF colour = GetPixel(memory, x, y);
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return colour;
}

}  // namespace

TEST(ProgramResources, VersionInformationNamesTheProgramAndItsVersion) {
  const std::wstring path = BuiltProgramPath();
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), nullptr);
  ASSERT_GT(size, 0u);
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, info.data()));

  const std::wstring version = std::to_wstring(PROGRAM_VERSION_MAJOR) + L"." +
                               std::to_wstring(PROGRAM_VERSION_MINOR) + L"." +
                               std::to_wstring(PROGRAM_VERSION_PATCH);
  EXPECT_EQ(VersionText(info, L"ProductName"), L"Vorlan\u91CD\u547D\u540D");  // Vorlan重命名
  EXPECT_EQ(VersionText(info, L"FileVersion"), version);
  EXPECT_EQ(VersionText(info, L"ProductVersion"), version);
  EXPECT_EQ(VersionText(info, L"OriginalFilename"), L"VorlanRename.exe");
  EXPECT_NE(VersionText(info, L"LegalCopyright").find(L"\u7248\u6743\u6240\u6709"),  // 版权所有
            std::wstring::npos);

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  EXPECT_EQ(fixed->dwFileVersionMS,
            DWORD(PROGRAM_VERSION_MAJOR) << 16 | DWORD(PROGRAM_VERSION_MINOR));
  EXPECT_EQ(fixed->dwFileVersionLS, DWORD(PROGRAM_VERSION_PATCH) << 16);
}

TEST(ProgramResources, ManifestAndIconAreEmbedded) {
  HMODULE module = LoadLibraryExW(BuiltProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));  // RT_MANIFEST
  ASSERT_NE(found, nullptr);
  const char* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
  ASSERT_NE(bytes, nullptr);
  const std::string manifest(bytes, SizeofResource(module, found));
  for (const char* part : {
           "level=\"asInvoker\"",
           "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">true<",
           "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // Windows 7
           "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // Windows 8
           "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // Windows 8.1
           "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // Windows 10 and 11
           // The layout follows the system's DPI: the system must not stretch the window.
           "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true<",
           "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">system<",
       }) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
  // Per monitor would have to follow WM_DPICHANGED, which the window does not.
  EXPECT_EQ(manifest.find("PerMonitor"), std::string::npos);

  // The icon group: one image for each size Explorer and the windows ask for (0 is 256).
  HRSRC group = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(14));  // RT_GROUP_ICON
  ASSERT_NE(group, nullptr);
  const auto* directory = static_cast<const BYTE*>(LockResource(LoadResource(module, group)));
  const int count = directory[4] | directory[5] << 8;
  std::vector<int> widths;
  for (int i = 0; i < count; ++i) widths.push_back(directory[6 + 14 * i]);
  std::sort(widths.begin(), widths.end());
  EXPECT_EQ(widths, (std::vector<int>{0, 16, 24, 32, 48}));
  FreeLibrary(module);
}

// The main and the thanks window register their classes with the program's module: its icon
// then shows in their title bars and the task bar; a module without one gets the system's.
TEST(ProgramResources, WindowClassesTakeTheModulesIcon) {
  HMODULE program = LoadLibraryExW(BuiltProgramPath().c_str(), nullptr,
                                   LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(program, nullptr);
  struct Case {
    HINSTANCE module;
    const wchar_t* className;
    bool programsIcon;
  } cases[] = {
      {program, L"IconCheckProgram", true},
      {GetModuleHandleW(nullptr), L"IconCheckTests", false},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(RegisterWindowClass(c.className, DefWindowProcW, c.module));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    ASSERT_TRUE(GetClassInfoExW(c.module, c.className, &windowClass));
    ASSERT_NE(windowClass.hIcon, nullptr) << c.className;
    // The blue arrow on the folder's white tag; the system's icon has no such blue there.
    const COLORREF arrow = IconPixel(windowClass.hIcon, 19, 18);
    EXPECT_EQ(GetBValue(arrow) > GetRValue(arrow) + 80, c.programsIcon)
        << c.className << " " << std::hex << arrow;
  }
  FreeLibrary(program);
}
