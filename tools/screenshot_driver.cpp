// Opens the main window over a folder of sample files and saves bitmaps of it for each tab
// page and for preview mode with proposals, and of the thanks window opened from its picture
// button. Run by tools/screenshot.sh.
#include <objbase.h>
#include <windows.h>
// The common controls need windows.h first.
#include <commctrl.h>

#include <iterator>
#include <string>

#include "app/main_window_win32.h"
#include "app/thanks_window_win32.h"
#include "box_answerer.h"
#include "pipeline/window_state.h"
#include "platform/main_window_layout.h"
#include "platform/win32/win32_file_system.h"
#include "temp_folder.h"
#include "window_texts.h"

namespace {

void Pump(int milliseconds) {
  const DWORD end = GetTickCount() + milliseconds;
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(20);
  } while (GetTickCount() < end);
}

// Copies the window's place on the screen, title bar included, into a 24-bit BMP file.
void Capture(HWND window, const std::string& path) {
  RECT r;
  GetWindowRect(window, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
  SelectObject(memory, old);
  BITMAPINFOHEADER info{sizeof info, width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  const DWORD stride = ((width * 3 + 3) / 4) * 4;
  std::string pixels(stride * height, '\0');
  GetDIBits(memory, bitmap, 0, height, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
            DIB_RGB_COLORS);
  BITMAPFILEHEADER file{0x4D42,
                        static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof info + pixels.size()),
                        0, 0, sizeof(BITMAPFILEHEADER) + sizeof info};
  HANDLE out = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  DWORD written;
  WriteFile(out, &file, sizeof file, &written, nullptr);
  WriteFile(out, &info, sizeof info, &written, nullptr);
  WriteFile(out, pixels.data(), static_cast<DWORD>(pixels.size()), &written, nullptr);
  CloseHandle(out);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string out = argc > 1 ? std::string(argv[1]) + "\\" : std::string();
  SetProcessDPIAware();  // as the program's manifest declares: the layout follows the DPI
  CoInitialize(nullptr);
  TempFolder folder;
  for (const char* name : {"第1课 开学.mp4", "第2课 复习.mp4", "第10课 考试.mp4", "電腦課.txt",
                           "report.docx", "照片 2024.jpg", "课_report_备份.docx"}) {
    folder.AddFile(name, "x");
  }
  Win32FileSystem files;
  BoxAnswerer boxes;  // answers the notices that preview mode shows
  auto window = MainWindow::Create(GetModuleHandleW(nullptr), files, false);
  Pump(500);
  const char* pages[] = {"page-delete", "page-replace", "page-add", "page-more"};
  static_assert(std::size(pages) == std::size(kTabPages));
  for (int page = 0; page < static_cast<int>(std::size(pages)); ++page) {
    window->ShowPage(page);
    Pump(400);
    Capture(window->Handle(), out + pages[page] + ".bmp");
  }
  SendMessageW(window->Control(Ctl::ThanksButton), BM_CLICK, 0, 0);
  Pump(500);
  if (HWND thanks = FindTopLevel(kThanksWindowTitle)) {
    Capture(thanks, out + "thanks.bmp");
    DestroyWindow(thanks);
  }
  SetTargetFolder(window->state(), folder.path());
  SendMessageW(window->Control(Ctl::PreviewToggleButton), BM_CLICK, 0, 0);  // preview on
  // Two composed steps, one row unchecked and one red.
  SendMessageW(window->Control(Ctl::ComposeStepsCheck), BM_CLICK, 0, 0);
  window->form().SetText(Ctl::AddAtFrontEdit, "课_");
  SendMessageW(window->Control(Ctl::AddAtFrontButton), BM_CLICK, 0, 0);
  window->form().SetText(Ctl::AddAtEndEdit, "_备份");
  SendMessageW(window->Control(Ctl::AddAtEndButton), BM_CLICK, 0, 0);
  LVITEMW unchecked{};
  unchecked.stateMask = LVIS_STATEIMAGEMASK;
  unchecked.state = INDEXTOSTATEIMAGEMASK(1);
  SendMessageW(window->Control(Ctl::NameList), LVM_SETITEMSTATE, 4,
               reinterpret_cast<LPARAM>(&unchecked));
  Pump(600);
  // The widened window must lie on the screen whole to be captured.
  SetWindowPos(window->Handle(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  RedrawWindow(window->Handle(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump(600);
  Capture(window->Handle(), out + "preview.bmp");
  window.reset();
  CoUninitialize();
  return 0;
}
