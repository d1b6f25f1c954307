#include "app/thanks_window_win32.h"

#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/base_window_win32.h"
#include "app/embedded_data.h"
#include "platform/win32/dpi_win32.h"
#include "platform/win32/wide_text_win32.h"

namespace {

constexpr wchar_t kClassName[] = L"VorlanRenameThanksWindow";

struct Picture {
  std::span<const unsigned char> (*bytes)();
  int x, y, width, height;
};
constexpr Picture kPictures[] = {
    {ThanksPicture1, 8, 8, 200, 200},
    {ThanksPicture2, 278, 8, 200, 200},
    {ThanksPicture3, 66, 213, 75, 40},
    {ThanksPicture4, 343, 212, 75, 40},
};

struct Button {
  int id;
  const char* text;
  int x, y, width, height;
};
constexpr Button kButtons[] = {
    {kThanksWebButton, "去Merrow加热心值", 168, 232, 136, 35},
    {kThanksCloseButton, "关闭此页", 411, 264, 96, 35},
};

// A bitmap from the bytes of a BMP file (uncompressed or RLE, any depth GDI takes);
// nullptr when the bytes are not a whole BMP file.
HBITMAP BitmapFromFile(std::span<const unsigned char> file) {
  if (file.size() < sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) || file[0] != 'B' ||
      file[1] != 'M') {
    return nullptr;
  }
  BITMAPFILEHEADER header;
  memcpy(&header, file.data(), sizeof header);
  const auto* info = reinterpret_cast<const BITMAPINFO*>(file.data() + sizeof header);
  if (info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER) || header.bfOffBits >= file.size() ||
      header.bfOffBits < sizeof header + info->bmiHeader.biSize) {
    return nullptr;
  }
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateDIBitmap(screen, &info->bmiHeader, CBM_INIT,
                                  file.data() + header.bfOffBits, info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  return bitmap;
}

// The picture stretched to `width` x `height` pixels with smoothing; the picture itself when it
// already has that size or cannot be stretched.
HBITMAP Stretched(HBITMAP picture, int width, int height) {
  BITMAP info;
  if (!picture || !GetObjectW(picture, sizeof info, &info)) return picture;
  if (info.bmWidth == width && info.bmHeight == height) return picture;
  HDC screen = GetDC(nullptr);
  HDC from = CreateCompatibleDC(screen);
  HDC to = CreateCompatibleDC(screen);
  HBITMAP stretched = CreateCompatibleBitmap(screen, width, height);
  if (stretched) {
    HGDIOBJ oldFrom = SelectObject(from, picture);
    HGDIOBJ oldTo = SelectObject(to, stretched);
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, width, height, from, 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(from, oldFrom);
    SelectObject(to, oldTo);
  }
  DeleteDC(from);
  DeleteDC(to);
  ReleaseDC(nullptr, screen);
  if (!stretched) return picture;
  DeleteObject(picture);
  return stretched;
}

// One open window: it owns its pictures and font, and frees itself with its window.
class ThanksWindow : public BaseWindow {
 public:
  explicit ThanksWindow(std::function<void(const std::string&)> open)
      : open_(std::move(open)), dpi_(SystemDpi()) {}
  ~ThanksWindow() override {
    for (HBITMAP picture : pictures_) {
      if (picture) DeleteObject(picture);
    }
    if (font_) DeleteObject(font_);
  }

  // Creates the window centred on the screen; from then on it frees itself when destroyed.
  static HWND Open(HWND owner, std::function<void(const std::string&)> open) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    static const bool registered = Register(kClassName, instance);
    if (!registered) return nullptr;
    auto self = std::make_unique<ThanksWindow>(std::move(open));
    if (!self->CreateCentred(WS_EX_APPWINDOW, kClassName, kThanksWindowTitle,
                             WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                             ToPixels(kThanksWindowWidth, self->dpi_),
                             ToPixels(kThanksWindowHeight, self->dpi_), owner, instance)) {
      return nullptr;
    }
    self->ownsItself_ = true;
    HWND window = self.release()->Handle();
    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    return window;
  }

 private:
  std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override {
    switch (message) {
      case WM_CREATE:
        return OnCreate();
      case WM_COMMAND:
        if (HIWORD(wParam) != BN_CLICKED) break;
        return OnClicked(LOWORD(wParam));
    }
    return std::nullopt;
  }

  void OnWindowGone() override {
    if (ownsItself_) delete this;
  }

  LRESULT OnCreate() {
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(Handle(), GWLP_HINSTANCE));
    for (size_t i = 0; i < std::size(kPictures); ++i) {
      const Picture& p = kPictures[i];
      const Rect place = ToPixels(Rect{p.x, p.y, p.width, p.height}, dpi_);
      HWND box =
          CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_BITMAP, place.x, place.y,
                          place.width, place.height, Handle(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kThanksFirstPicture + i)),
                          instance, nullptr);
      // The box takes the size of its picture: stretch the picture to the scaled place.
      pictures_[i] = Stretched(BitmapFromFile(p.bytes()), place.width, place.height);
      SendMessageW(box, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pictures_[i]));
    }
    font_ = CreateFontW(-ToPixels(16, dpi_), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, L"微软雅黑");
    for (const Button& b : kButtons) {
      const Rect place = ToPixels(Rect{b.x, b.y, b.width, b.height}, dpi_);
      HWND button = CreateWindowExW(
          0, L"BUTTON", WideText(b.text).c_str(), WS_CHILD | WS_VISIBLE | WS_TABSTOP, place.x,
          place.y, place.width, place.height, Handle(),
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), instance, nullptr);
      SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    }
    return 0;
  }

  LRESULT OnClicked(int id) {
    if (id == kThanksCloseButton) {
      DestroyWindow(Handle());  // frees this object too: touch no member after it
    } else if (id == kThanksWebButton && open_) {
      open_(kReleasePageAddress);
    }
    return 0;
  }

  std::function<void(const std::string&)> open_;
  std::array<HBITMAP, 4> pictures_{};
  HFONT font_ = nullptr;
  int dpi_;  // places, sizes and the font are scaled from 96 DPI to this
  // Set once the window exists: a window that failed to open is freed by its opener.
  bool ownsItself_ = false;
};

}  // namespace

void OpenInBrowser(const std::string& address) {
  ShellExecuteW(nullptr, L"open", WideText(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HWND OpenThanksWindow(HWND owner, std::function<void(const std::string&)> open) {
  return ThanksWindow::Open(owner, std::move(open));
}
