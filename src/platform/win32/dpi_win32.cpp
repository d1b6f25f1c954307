/*
 * Reads the screen's vertical DPI, falling back to 96 when it is unreadable.
 */
#include "platform/win32/dpi_win32.h"

int SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kLayoutDpi;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : kLayoutDpi;
}
