/*
 * Loads the embedded skin library image from memory the first time a skin call needs it and keeps
 * it for the process. Each call looks up its export by name and skips the call when the export is
 * missing.
 */
#include "app/skin_library_win32.h"

#include <windows.h>

#include <algorithm>

#include "app/embedded_data.h"
#include "loader/in_memory_library_loader_win32.h"

namespace {

using AttachRes = int(WINAPI*)(const unsigned char* data, int size, const char* password, int hue,
                               int saturation, int brightness);
using AdjustHsv = int(WINAPI*)(int hue, int saturation, int brightness);
using Detach = int(WINAPI*)();

// One per process, never freed.
LoadedLibrary* skinLibrary = nullptr;

bool Loaded() {
  // While loading fails, skinLibrary stays null, so each later call tries again.
  if (!skinLibrary) skinLibrary = LoadLibraryImage(SkinLibraryImage());
  return skinLibrary != nullptr;
}

// Each function is looked up right before its call.
template <typename Function>
Function Export(const char* name) {
  return reinterpret_cast<Function>(GetExport(skinLibrary, name));
}

}  // namespace

void AttachSkin(int hue, int saturation) {
  if (!Loaded()) return;
  const auto skin = SkinData();
  if (auto attach = Export<AttachRes>("SkinH_AttachRes")) {
    attach(skin.data(), static_cast<int>(skin.size()), nullptr, 0, 0, 0);
  }
  // Hue is clamped to -180..180 and saturation to -100..100; brightness is always passed as 0.
  AdjustSkinColour(std::clamp(hue, -180, 180), std::clamp(saturation, -100, 100));
}

void AdjustSkinColour(int hue, int saturation) {
  if (!Loaded()) return;
  if (auto adjust = Export<AdjustHsv>("SkinH_AdjustHSV")) adjust(hue, saturation, 0);
}

void DetachSkin() {
  // Never loads the library just to detach.
  if (!skinLibrary) return;
  if (auto detach = Export<Detach>("SkinH_Detach")) detach();
}

bool SkinLibraryLoaded() {
  return skinLibrary != nullptr;
}
