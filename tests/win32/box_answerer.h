// Answers the message boxes of the test thread: a WH_CBT hook sees each box as it is
// activated, records its text, title, icon and buttons, and presses a scripted button.
#pragma once

#include <windows.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/form.h"

class BoxAnswerer {
 public:
  BoxAnswerer();
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;

  // Buttons to press, in order; OK once the script is used up.
  std::deque<Answer> answers;
  std::vector<Message> shown;
  // The text and title of each box in `shown` exactly as the box holds them, in UTF-16.
  struct Utf16Box {
    std::u16string text, title;
  };
  std::vector<Utf16Box> shownUtf16;
  std::vector<std::string> Texts() const;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
  void Seen(HWND box);
  HHOOK hook_;
};
