/*
 * Watches window activations on the test thread, picks out message boxes and records their text,
 * title, icon and buttons, then presses a scripted button. A single file-level pointer connects
 * the static hook to the live answerer, so only one can be active at a time. The constructor sets
 * the pointer and installs the hook; the destructor removes both. Each entry in shown has a
 * matching entry in shownUtf16.
 */
#include "box_answerer.h"

#include "platform/win32/wide_text_win32.h"

namespace {

BoxAnswerer* current = nullptr;

// The control id under which the box's message text is found.
constexpr int kTextId = 0xFFFF;
constexpr int kIconIds[] = {0x0440, 0x0014};  // the icon control under Wine and Windows

std::u16string Utf16TextOf(HWND window) {
  // At most 4095 characters are read; longer text is cut short.
  wchar_t text[4096] = {};
  GetWindowTextW(window, text, static_cast<int>(std::size(text)));
  return std::u16string(text, text + wcslen(text));
}

std::string TextOf(HWND window) {
  const std::u16string text = Utf16TextOf(window);
  return NarrowText(std::wstring(text.begin(), text.end()));
}

bool HasIcon(HWND box) {
  for (int id : kIconIds) {
    HWND icon = GetDlgItem(box, id);
    // An icon control counts only if it actually holds an icon; any icon is recorded as
    // Icon::Information.
    if (icon && SendMessageW(icon, STM_GETICON, 0, 0)) return true;
  }
  return false;
}

}  // namespace

BoxAnswerer::BoxAnswerer() {
  current = this;
  hook_ = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
}

BoxAnswerer::~BoxAnswerer() {
  UnhookWindowsHookEx(hook_);
  current = nullptr;
}

std::vector<std::string> BoxAnswerer::Texts() const {
  std::vector<std::string> texts;
  for (const auto& box : shown) texts.push_back(box.text);
  return texts;
}

LRESULT CALLBACK BoxAnswerer::Hook(int code, WPARAM wParam, LPARAM lParam) {
  if (code == HCBT_ACTIVATE && current) {
    HWND window = reinterpret_cast<HWND>(wParam);
    wchar_t className[32] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    // Requiring the text control keeps other dialogs of the same class from being recorded.
    if (std::wstring(className) == L"#32770" && GetDlgItem(window, kTextId)) current->Seen(window);
  }
  // Every hook call is passed on, whether or not a box was seen.
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

void BoxAnswerer::Seen(HWND box) {
  Message message;
  message.text = TextOf(GetDlgItem(box, kTextId));
  message.title = TextOf(box);
  message.icon = HasIcon(box) ? Icon::Information : Icon::None;
  HWND cancel = GetDlgItem(box, IDCANCEL);
  // Cancel counts only while it is visible, so a box with a hidden cancel button is recorded as
  // Ok.
  const bool cancelShown = cancel && (GetWindowLongW(cancel, GWL_STYLE) & WS_VISIBLE);
  message.buttons = cancelShown && GetDlgItem(box, IDOK) ? Buttons::OkCancel : Buttons::Ok;
  shown.push_back(message);
  shownUtf16.push_back({Utf16TextOf(GetDlgItem(box, kTextId)), Utf16TextOf(box)});
  Answer answer = Answer::Ok;
  // Once the script is used up, every further box is answered with OK.
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  // The press is posted rather than sent, so the box's own message loop handles it after
  // activation has finished.
  PostMessageW(box, WM_COMMAND, answer == Answer::Ok ? IDOK : IDCANCEL, 0);
}
