// The layout is drawn for 96 DPI; on a screen of more (150% is 144 DPI) every place, size and
// font height grows by the same factor, so the window keeps its look and its text stays crisp.
#pragma once

#include <windows.h>

#include "platform/form.h"

inline constexpr int kLayoutDpi = 96;

// The DPI the process draws at: the system's for a program that declares itself DPI aware,
// 96 for one that the system scales as a bitmap.
int SystemDpi();

// Layout units to pixels and back, rounded as MulDiv rounds. Back and forth is exact for every
// DPI from 96 up.
inline int ToPixels(int units, int dpi) {
  return MulDiv(units, dpi, kLayoutDpi);
}
inline int ToUnits(int pixels, int dpi) {
  return MulDiv(pixels, kLayoutDpi, dpi);
}
inline Rect ToPixels(const Rect& r, int dpi) {
  return {ToPixels(r.x, dpi), ToPixels(r.y, dpi), ToPixels(r.width, dpi), ToPixels(r.height, dpi)};
}
inline Rect ToUnits(const Rect& r, int dpi) {
  return {ToUnits(r.x, dpi), ToUnits(r.y, dpi), ToUnits(r.width, dpi), ToUnits(r.height, dpi)};
}
