/*
 * Gathers the system's version, product type, suite, architecture and product codes into
 * VersionFacts, and SystemName turns them into a name with SystemNameFrom. Optional functions are
 * found at run time in kernel32 and ntdll, which are already loaded in every process, so
 * GetModuleHandleW is enough and no library is loaded. If the version query fails, the facts
 * return with versionQueried left false.
 */
#include "app/system_name_win32.h"

#include <windows.h>

#include <cwchar>

#include "platform/win32/wide_text_win32.h"

namespace {

using NtVersionNumbers = void(WINAPI*)(DWORD* major, DWORD* minor, DWORD* build);
using ProductInfo = BOOL(WINAPI*)(DWORD major, DWORD minor, DWORD spMajor, DWORD spMinor,
                                  DWORD* type);
using NativeSystemInfo = void(WINAPI*)(SYSTEM_INFO* info);

template <typename Function>
Function Lookup(const wchar_t* module, const char* name) {
  HMODULE handle = GetModuleHandleW(module);
  if (!handle) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(handle, name)));
}

std::string RegistryProductName() {
  HKEY key;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0,
                    KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) {
    return "";
  }
  wchar_t value[256] = {};
  // The buffer holds 256 wide characters, or 512 bytes; offering 510 leaves the last character
  // zero, and wcsnlen below stops at the byte count the query returns.
  DWORD size = sizeof value - sizeof value[0];  // in bytes, room left for a terminator
  DWORD type = 0;
  std::string name;
  if (RegQueryValueExW(key, L"ProductName", nullptr, &type, reinterpret_cast<BYTE*>(value),
                       &size) == ERROR_SUCCESS &&
      type == REG_SZ) {
    name = NarrowText(std::wstring_view(value, wcsnlen(value, size / sizeof value[0])));
  }
  RegCloseKey(key);
  return name;
}

}  // namespace

VersionFacts QueryVersionFacts() {
  VersionFacts facts;
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  // If the query fails, the facts come back at their defaults.
  if (!GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return facts;
  facts.versionQueried = true;
  facts.major = info.dwMajorVersion;
  facts.minor = info.dwMinorVersion;
  facts.productType = info.wProductType;
  facts.suiteMask = info.wSuiteMask;

  // The machine's own architecture, also for a 32-bit program on 64-bit Windows.
  SYSTEM_INFO system{};
  if (auto native = Lookup<NativeSystemInfo>(L"kernel32.dll", "GetNativeSystemInfo")) {
    native(&system);
  } else {
    GetSystemInfo(&system);
  }
  facts.processorArchitecture = system.wProcessorArchitecture;

  // The version record reports older numbers to programs that do not declare newer systems.
  if (auto numbers = Lookup<NtVersionNumbers>(L"ntdll.dll", "RtlGetNtVersionNumbers")) {
    DWORD major = 0, minor = 0, build = 0;
    numbers(&major, &minor, &build);
    facts.major = major;
    facts.minor = minor;
  }
  facts.serverR2 = GetSystemMetrics(SM_SERVERR2) != 0;
  if (facts.major >= 6) {
    if (auto product = Lookup<ProductInfo>(L"ntdll.dll", "RtlGetProductInfo")) {
      DWORD type = 0;
      product(facts.major, facts.minor, 0, 0, &type);
      facts.productInfoType = type;
    }
  }
  // The registry product name is read only for version 10.0 when the product type is not a
  // workstation.
  if (facts.major == 10 && facts.minor == 0 && facts.productType != VER_NT_WORKSTATION) {
    facts.registryProductName = RegistryProductName();
  }
  return facts;
}

std::string SystemName() {
  return SystemNameFrom(QueryVersionFacts());
}
