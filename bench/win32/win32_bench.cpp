// Timings under Windows (or Wine) through the real main window:
// - "最尾部加" renaming a real folder of 2,000 and 5,000 files, against a bare loop of MoveFileExW
//   doing the same renames in the same order, in alternating rounds, as a ratio;
// - filling the real name list with 10,000 and 100,000 rows, and the preview of "最尾部加"
//   over them (a lean in-memory folder, so that only the list view is measured).
// Usage: win32_bench [rename [FILES...]] [list [ROWS...]] (both, at the sizes above, by default)
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
// clang-format on

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/main_window_win32.h"
#include "box_answerer.h"
#include "episode_names.h"
#include "lean_file_system.h"
#include "listing/names.h"
#include "listing/natural_order.h"
#include "ops/window_layout.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"
#include "platform/win32/wide_text_win32.h"
#include "platform/win32/win32_file_system.h"
#include "temp_folder.h"

namespace {

int kRounds = 9;  // "rounds N" on the command line changes it

double Seconds() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

template <typename Work>
double Timed(Work work) {
  const double start = Seconds();
  work();
  return Seconds() - start;
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// The main window as a user drives it.
struct Window {
  explicit Window(FileSystem& files)
      : window(MainWindow::Create(GetModuleHandleW(nullptr), files, false)) {
    Pump();
  }
  ~Window() {
    window.reset();
    Pump();
  }
  void SetText(Ctl name, const std::string& text) {
    SendMessageW(window->Control(name), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(WideText(text).c_str()));
  }
  void Click(Ctl name) {
    // A user switches pages once, not before every click: a switch repaints the page (0.1 s).
    const LayoutRow* entry = FindLayoutRow(name);
    HWND tabs = window->Control(Ctl::PageTabs);
    if (entry && entry->page >= 0 && SendMessageW(tabs, TCM_GETCURSEL, 0, 0) != entry->page) {
      window->ShowPage(entry->page);
      Pump();
    }
    SendMessageW(window->Control(name), BM_CLICK, 0, 0);
    Pump();
  }
  BoxAnswerer boxes;
  std::unique_ptr<MainWindow> window;
};

const std::string kEnd = "-完";

std::string WithEnd(const std::string& name) {
  return FileNameOf(name, false) + kEnd + ExtensionOf(name);
}

// The full UTF-16 paths of `names` in `folder`, made before any timing.
std::vector<std::wstring> WidePaths(const std::string& folder,
                                    const std::vector<std::string>& names) {
  std::vector<std::wstring> paths;
  for (const auto& name : names) paths.push_back(WideText(folder + name));
  return paths;
}

// Renames every `from` path to its `to` path; the number of failures.
int MoveAll(const std::vector<std::wstring>& from, const std::vector<std::wstring>& to) {
  int failed = 0;
  for (size_t i = 0; i < from.size(); ++i) {
    if (!MoveFileExW(from[i].c_str(), to[i].c_str(), 0)) ++failed;
  }
  return failed;
}

// The same journal calls as the program's run: the whole plan written and flushed once before
// the first rename, the renames, then the record of the renames done written and flushed once.
int MoveAllJournaled(FileSystem& files, const std::string& journal, const std::string& record,
                     const std::vector<std::wstring>& from, const std::vector<std::wstring>& to) {
  int failed = 0;
  if (!files.ReplaceFileDurably(journal, record)) ++failed;
  for (size_t i = 0; i < from.size(); ++i) {
    if (!MoveFileExW(from[i].c_str(), to[i].c_str(), 0)) ++failed;
  }
  if (!files.ReplaceFileDurably(journal, record)) ++failed;
  return failed;
}

// The program's file system, counting the journal's durable writes: each flushes once
// (FlushFileBuffers), and nothing else of a run flushes.
class FlushCountingFileSystem : public Win32FileSystem {
 public:
  bool ReplaceFileDurably(const std::string& path, const std::string& bytes) override {
    ++flushes;
    return Win32FileSystem::ReplaceFileDurably(path, bytes);
  }
  int flushes = 0;
};

// Sends the window WM_NULL from another thread every 5 ms while it lives and keeps the longest
// wait for an answer: how long the window ever went without answering.
class AnswerWatch {
 public:
  explicit AnswerWatch(HWND window)
      : thread_([this, window] {
          while (!over_) {
            const double start = Seconds();
            DWORD_PTR result = 0;
            if (!SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &result)) ++failed_;
            longest_ = std::max(longest_.load(), Seconds() - start);
            Sleep(5);
          }
        }) {}
  ~AnswerWatch() { Stop(); }
  void Stop() {
    over_ = true;
    if (thread_.joinable()) thread_.join();
  }
  double longest() const { return longest_; }
  int failed() const { return failed_; }

 private:
  std::atomic<bool> over_{false};
  std::atomic<double> longest_{0};
  std::atomic<int> failed_{0};
  std::thread thread_;
};

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void RenameRun(size_t count) {
  TempFolder folder;
  std::vector<std::string> names = EpisodeNames(count);
  for (const auto& name : names) folder.AddFile(name, "x");
  SortNaturally(names);  // the order in which the program renames
  std::vector<std::string> renamed;
  for (const auto& name : names) renamed.push_back(WithEnd(name));
  const auto wideNames = WidePaths(folder.path(), names);
  const auto wideRenamed = WidePaths(folder.path(), renamed);

  FlushCountingFileSystem files;
  Window window(files);
  SetTargetFolder(window.window->state(), folder.path());
  window.SetText(Ctl::AddAtEndEdit, kEnd);
  // What the program does besides renaming: listing, ordering and the question, cancelled.
  window.boxes.answers = {Answer::Cancel};
  const double cancelled = Timed([&] { window.Click(Ctl::AddAtEndButton); });
  const double listing = Timed([&] {
    WIN32_FIND_DATAW data;
    HANDLE search = FindFirstFileW((folder.widePath() + L"*.*").c_str(), &data);
    if (search != INVALID_HANDLE_VALUE) {
      while (FindNextFileW(search, &data)) {
      }
      FindClose(search);
    }
  });
  const double pumping = Timed([&] {
    for (size_t i = 0; i < count; ++i) window.window->form().PumpMessages();
  });
  const double pageSwitch = Timed([&] {
    window.window->ShowPage(0);
    Pump();
    window.window->ShowPage(FindLayoutRow(Ctl::AddAtEndButton)->page);
    Pump();
  });
  const double oneBox = Timed([&] {
    window.boxes.answers = {Answer::Ok};
    window.window->form().Show(Message{"x", "y"});
  });
  TempFolder journalFolder;
  const std::string journal = journalFolder.path() + "journal.txt";
  std::string journalRecord = "VorlanRename-journal\t2\nbatch\t1\tdone\t" + folder.path() + "\n";
  for (size_t i = 0; i < count; ++i)
    journalRecord += folder.path() + "\t" + names[i] + "\t" + renamed[i] + "\n";
  std::vector<double> program, bare, journaled;
  int failures = 0;
  int mostFlushes = 0;     // in one program round
  double longestWait = 0;  // the longest the window took to answer during a program round
  for (int round = 0; round < kRounds; ++round) {
    window.boxes.shown.clear();
    AnswerWatch watch(window.window->Handle());
    files.flushes = 0;
    program.push_back(Timed([&] { window.Click(Ctl::AddAtEndButton); }));
    mostFlushes = std::max(mostFlushes, files.flushes);
    watch.Stop();
    longestWait = std::max(longestWait, watch.longest());
    failures += watch.failed();
    const std::string report = window.boxes.shown.empty() ? "" : window.boxes.shown.back().text;
    if (report != "一共有" + std::to_string(count) + "个文件被改名成功") ++failures;
    failures += MoveAll(wideRenamed, wideNames);
    bare.push_back(Timed([&] { failures += MoveAll(wideNames, wideRenamed); }));
    failures += MoveAll(wideRenamed, wideNames);
    journaled.push_back(Timed([&] {
      failures += MoveAllJournaled(files, journal, journalRecord, wideNames, wideRenamed);
    }));
    failures += MoveAll(wideRenamed, wideNames);
  }
  // The median and the best round of each: other work on the machine only ever adds time.
  const double p = Median(program), b = Median(bare);
  // Each round's two runs follow one another, so their ratio suffers least from the machine's
  // other work; the median of those ratios is the figure to judge by.
  std::vector<double> paired;
  for (int round = 0; round < kRounds; ++round) paired.push_back(program[round] / bare[round]);
  const double pBest = *std::min_element(program.begin(), program.end());
  const double bBest = *std::min_element(bare.begin(), bare.end());
  std::printf(
      "rename %5zu files: median program %7.3f s (%.3f ms/file), bare MoveFileExW loop %7.3f s "
      "(%.3f ms/file), ratio %.3f; best rounds %.3f s / %.3f s, ratio %.3f; median of the "
      "rounds' ratios %.3f%s\n",
      count, p, p * 1000 / count, b, b * 1000 / count, p / b, pBest, bBest, pBest / bBest,
      Median(paired), failures ? "  FAILURES" : "");
  std::vector<double> pairedJournaled;
  for (int round = 0; round < kRounds; ++round)
    pairedJournaled.push_back(program[round] / journaled[round]);
  std::printf(
      "    bare loop with the journal's two durable writes around it: median %.3f s, median "
      "of the rounds' ratios %.3f\n",
      Median(journaled), Median(pairedJournaled));
  std::printf("    flushes per run of the program: at most %d\n", mostFlushes);
  std::printf("    listing and question, cancelled: %.3f s\n", cancelled);
  std::printf("    longest wait for the window to answer during a run: %.1f ms\n",
              longestWait * 1000);
  std::printf(
      "    bare listing %.3f s, pumping %zu times %.3f s, one box %.3f s, page switch %.3f\n",
      listing, count, pumping, oneBox, pageSwitch);
  std::printf("    rounds program:");
  for (double t : program) std::printf(" %.3f", t);
  std::printf("  bare:");
  for (double t : bare) std::printf(" %.3f", t);
  std::printf("\n");
  std::fflush(stdout);
}

void ListRun(size_t count) {
  const std::string kFolder = "D:\\影视\\";
  LeanFileSystem files(kFolder, EpisodeNames(count));
  Window window(files);
  SetTargetFolder(window.window->state(), kFolder);
  window.SetText(Ctl::AddAtEndEdit, kEnd);
  Form& form = window.window->form();
  auto report = [&](const char* step, double seconds, bool right) {
    std::printf("list %6zu rows: %-28s %8.3f s  %8.2f us/row%s\n", count, step, seconds,
                seconds * 1e6 / count, right ? "" : "  WRONG ROWS");
    std::fflush(stdout);
  };
  double t = Timed([&] { FillNameList(window.window->state()); });
  report("FillNameList", t, form.RowCount() == static_cast<int>(count));
  t = Timed([&] { form.ClearRows(); });
  report("emptying the list", t, form.RowCount() == 0);
  t = Timed([&] { window.Click(Ctl::PreviewToggleButton); });
  report("preview on (fills the list)", t, form.RowCount() == static_cast<int>(count));
  t = Timed([&] { window.Click(Ctl::AddAtEndButton); });
  report("preview of add-at-end", t,
         form.Cell(static_cast<int>(count) - 1, 1).find(kEnd) != std::string::npos);
}

// "手动读取"'s work from the folder to the rows shown, on a real folder, against a bare
// FindFirstFileW/FindNextFileW loop plus the natural order of the names it found.
void FolderListRun(size_t count) {
  TempFolder folder;
  for (const auto& name : EpisodeNames(count)) folder.AddFile(name, "");
  Win32FileSystem files;
  Window window(files);
  AppState& state = window.window->state();
  SetTargetFolder(state, folder.path());
  Form& form = window.window->form();
  std::vector<double> program, bare;
  for (int round = 0; round < kRounds; ++round) {
    form.ClearRows();
    program.push_back(Timed([&] {
      FillNameList(state);
      UpdateWindow(window.window->Control(Ctl::NameList));
    }));
    bare.push_back(Timed([&] {
      std::vector<std::string> names;
      WIN32_FIND_DATAW data;
      HANDLE search = FindFirstFileW(WideText(folder.path() + "*.*").c_str(), &data);
      if (search != INVALID_HANDLE_VALUE) {
        do {
          if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(NarrowText(data.cFileName));
        } while (FindNextFileW(search, &data));
        FindClose(search);
      }
      SortNaturally(names);
    }));
  }
  std::printf(
      "listing %6zu files into the list: median %.3f s, bare loop + natural order %.3f s, "
      "ratio %.3f%s\n",
      count, Median(program), Median(bare), Median(program) / Median(bare),
      form.RowCount() == static_cast<int>(count) ? "" : "  WRONG ROWS");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  CoInitialize(nullptr);
  InitCommonControls();
  // "rename" or "list", each optionally followed by its sizes.
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) args = {"rename", "list", "folder"};
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string part = args[i];
    std::vector<size_t> sizes;
    while (i + 1 < args.size() && std::isdigit(static_cast<unsigned char>(args[i + 1][0]))) {
      sizes.push_back(std::stoul(args[++i]));
    }
    if (part == "rounds" && !sizes.empty()) kRounds = static_cast<int>(sizes.front());
    if (part == "folder") {
      if (sizes.empty()) sizes = {10000};
      for (size_t count : sizes) FolderListRun(count);
    }
    if (part == "rename") {
      if (sizes.empty()) sizes = {2000, 5000};
      for (size_t count : sizes) RenameRun(count);
    } else if (part == "list") {
      if (sizes.empty()) sizes = {10000, 100000};
      for (size_t count : sizes) ListRun(count);
    }
  }
  CoUninitialize();
  return 0;
}
