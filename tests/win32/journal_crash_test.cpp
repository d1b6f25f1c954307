// A run killed after some renames: a new process undoes exactly the renames that were made.
// The test starts this test program again as the child that renames and is killed.
#include "platform/win32/wide_text_win32.h"
#include "window_fixture.h"

namespace {

constexpr UINT kKilled = 3;
const wchar_t* const kChildFolder = L"VORLAN_CRASH_FOLDER";    // set in the child only
const wchar_t* const kChildAppData = L"VORLAN_CRASH_APPDATA";  // the parent's journal folder

// Renames as Windows does until `survive` renames are done; the next one kills the process.
class KillingFileSystem : public Win32FileSystem {
 public:
  explicit KillingFileSystem(int survive) : left_(survive) {}
  bool Rename(const std::string& from, const std::string& to) override {
    if (left_-- == 0) TerminateProcess(GetCurrentProcess(), kKilled);
    return Win32FileSystem::Rename(from, to);
  }

 private:
  int left_;
};

// The paths cross as UTF-16, so that they survive any system code page.
std::string Environment(const wchar_t* name) {
  std::wstring value(32768, L'\0');
  value.resize(GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size())));
  return NarrowText(value);
}

}  // namespace

class JournalCrashTest : public WindowTest {};

// The child: a direct run over the parent's folder, killed at its third rename.
TEST_F(JournalCrashTest, ChildRenamesUntilKilled) {
  const std::string target = Environment(kChildFolder);
  if (target.empty()) GTEST_SKIP() << "run by KilledRunIsUndoneInANewProcess";
  KillingFileSystem killing(2);
  window = MainWindow::Create(GetModuleHandleA(nullptr), killing, false);
  Pump();
  SetLocalAppData(Environment(kChildAppData));
  SetTargetFolder(window->state(), target);
  SetText(Ctl::AddAtFrontEdit, "课_");
  Click(Ctl::AddAtFrontButton);
  FAIL() << "the run was not killed";
}

TEST_F(JournalCrashTest, KilledRunIsUndoneInANewProcess) {
  if (!Environment(kChildFolder).empty()) GTEST_SKIP();
  for (const std::string name : {"a.txt", "b.txt", "c.txt", "d.txt"}) folder.AddFile(name, name);
  char program[MAX_PATH];
  GetModuleFileNameA(nullptr, program, MAX_PATH);
  SetEnvironmentVariableW(kChildAppData, appData.widePath().c_str());
  SetEnvironmentVariableW(kChildFolder, folder.widePath().c_str());
  std::string command = "\"";
  command += program;
  command += "\" --gtest_filter=JournalCrashTest.ChildRenamesUntilKilled";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child));
  SetEnvironmentVariableW(kChildFolder, nullptr);
  ASSERT_EQ(WaitForSingleObject(child.hProcess, 60000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  EXPECT_EQ(code, kKilled);
  ExpectFolder({"c.txt", "d.txt", "课_a.txt", "课_b.txt"});

  // A new window of this process reads the journal the killed one left.
  window.reset();
  Pump();
  window = MainWindow::Create(GetModuleHandleA(nullptr), files, false);
  Pump();
  UseFolder();
  Click(Ctl::UndoButton);
  ExpectFolder({"a.txt", "b.txt", "c.txt", "d.txt"});
}
