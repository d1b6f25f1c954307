#include "app/thanks_window_win32.h"

#include <shellapi.h>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "app/base_window_win32.h"
#include "app/embedded_data.h"

namespace {

constexpr char kClassName[] = "VorlanRenameThanksWindow";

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

// One open window: it owns its pictures and font, and frees itself with its window.
class ThanksWindow : public BaseWindow {
 public:
  explicit ThanksWindow(std::function<void(const std::string&)> open) : open_(std::move(open)) {}
  ~ThanksWindow() override {
    for (HBITMAP picture : pictures_) {
      if (picture) DeleteObject(picture);
    }
    if (font_) DeleteObject(font_);
  }

  // Creates the window centred on the screen; from then on it frees itself when destroyed.
  static HWND Open(HWND owner, std::function<void(const std::string&)> open) {
    HINSTANCE instance = GetModuleHandleA(nullptr);
    static const bool registered = Register(kClassName, instance);
    if (!registered) return nullptr;
    auto self = std::make_unique<ThanksWindow>(std::move(open));
    if (!self->CreateCentred(WS_EX_APPWINDOW, kClassName, kThanksWindowTitle,
                             WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, kThanksWindowWidth,
                             kThanksWindowHeight, owner, instance)) {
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
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(Handle(), GWLP_HINSTANCE));
    for (size_t i = 0; i < std::size(kPictures); ++i) {
      const Picture& p = kPictures[i];
      HWND box = CreateWindowExA(
          0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_BITMAP, p.x, p.y, p.width, p.height, Handle(),
          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kThanksFirstPicture + i)), instance,
          nullptr);
      pictures_[i] = BitmapFromFile(p.bytes());
      SendMessageA(box, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pictures_[i]));
    }
    font_ =
        CreateFontA(-16, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, GB2312_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "微软雅黑");
    for (const Button& b : kButtons) {
      HWND button = CreateWindowExA(
          0, "BUTTON", b.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP, b.x, b.y, b.width, b.height,
          Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(b.id)), instance, nullptr);
      SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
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
  // Set once the window exists: a window that failed to open is freed by its opener.
  bool ownsItself_ = false;
};

}  // namespace

void OpenInBrowser(const std::string& address) {
  ShellExecuteA(nullptr, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HWND OpenThanksWindow(HWND owner, std::function<void(const std::string&)> open) {
  return ThanksWindow::Open(owner, std::move(open));
}
