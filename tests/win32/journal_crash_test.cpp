// A run killed after some renames: a new process undoes exactly the renames that were made.
// The test starts this test program again as the child that renames and is killed.
#include <cstdlib>

#include "window_fixture.h"

namespace {

constexpr UINT kKilled = 3;
const char* const kChildFolder = "VORLAN_CRASH_FOLDER";    // set in the child only
const char* const kChildAppData = "VORLAN_CRASH_APPDATA";  // the parent's journal folder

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

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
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
  SetEnvironmentVariableA(kChildAppData, appData.path().c_str());
  SetEnvironmentVariableA(kChildFolder, folder.path().c_str());
  std::string command = "\"";
  command += program;
  command += "\" --gtest_filter=JournalCrashTest.ChildRenamesUntilKilled";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION child{};
  ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &child));
  SetEnvironmentVariableA(kChildFolder, nullptr);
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
