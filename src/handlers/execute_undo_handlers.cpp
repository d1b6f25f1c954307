#include "handlers/execute_undo_handlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "pipeline/execute_undo.h"
#include "pipeline/journal.h"
#include "pipeline/long_run.h"
#include "pipeline/messages.h"
#include "pipeline/preview_marks.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {

const std::string kReminder = "提醒：";

Message Reminder(const std::string& text) {
  return messages::Info(text, kReminder);
}

// False with a box when there is no folder to rename in; a folder of "\" is emptied.
bool HasFolder(AppState& app) {
  const std::string folder = app.folder;
  if (!folder.empty() && folder != "\\") return true;
  app.form.Show(Reminder("路径都是空的，改什么？请选择路径"));
  if (!folder.empty()) SetTargetFolder(app, "");
  return false;
}

// The three refusals of an execution whose rows and proposals do not pair up.
bool ProposalsComplete(Form& form) {
  int names = 0, proposals = 0;
  for (int row = 0; row < form.RowCount(); ++row) {
    if (!form.Cell(row, 0).empty()) ++names;
    if (!form.Cell(row, 1).empty()) ++proposals;
  }
  if (proposals == 0) {
    form.Show(Reminder("开了预览界面以后，必须先预览，\r\n请重新点左边的按钮进行预览！"));
    return false;
  }
  if (names == 0) {
    form.Show(Reminder("没有发生任何变化。\r\n请仔细排查问题，重新操作!"));
    return false;
  }
  if (names != proposals) {
    form.Show(
        Reminder("上一步的文件名和预览文件名的个数不相等，不予执行,\r\n请仔细排查问题，重新操作!"));
    return false;
  }
  return true;
}

}  // namespace

void ExecuteClicked(AppState& app) {
  Form& form = app.form;
  if (!ProposalsComplete(form) || !HasFolder(app)) return;
  std::vector<NameRow> rows;
  for (int row = 0; row < form.RowCount(); ++row)
    rows.push_back({form.Cell(row, 0), form.Cell(row, 1)});
  const std::vector<NameRow> before = rows;
  const auto renames = std::count_if(rows.begin(), rows.end(), [](const NameRow& row) {
    return !row.name.empty() && !row.proposal.empty() && row.name != row.proposal;
  });
  RunJournal journal(app);
  LongRun run(app, static_cast<int>(renames));
  const int renamed =
      static_cast<int>(ExecuteRenames(app.files, app.folder, rows, &journal, &run).size());

  ListRedrawPause pause(form);
  for (size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].name == before[row].name && rows[row].proposal == before[row].proposal) continue;
    form.SetCell(static_cast<int>(row), 0, rows[row].name);
    form.SetCell(static_cast<int>(row), 1, rows[row].proposal);
  }
  RefreshPreviewMarks(app);
  // A stopped execute says how far it went; the rows not reached keep their proposals.
  if (run.stopped()) form.Show(messages::RenamedCount(renamed, Icon::Information));
}

void UndoClicked(AppState& app) {
  Form& form = app.form;
  if (!HasFolder(app)) return;
  ReloadHistory(app);  // another running copy may have added or undone a batch
  if (app.undo.empty()) {
    form.Show(Reminder("你都没改过，撤什么？"));
    return;
  }
  const UndoBatch* newest = NewestBatchOf(app.undo, app.folder);
  if (!newest) {
    form.Show(Reminder("现在的路径不是上一步执行时的路径，不予撤回。\r\n上一步执行时的路径：" +
                       app.undo.back().folder));
    return;
  }
  const UndoBatch batch = *newest;  // the history changes under the journal's writes
  std::vector<std::string> names;
  for (int row = 0; row < form.RowCount(); ++row) names.push_back(form.Cell(row, 0));
  const std::vector<std::string> before = names;
  RunJournal journal(app);
  journal.BeginUndo(batch);
  LongRun run(app, static_cast<int>(batch.entries.size()));
  const UndoOutcome outcome = UndoRenames(app.files, batch, names, &run);
  journal.EndUndo(outcome.notReached);

  ListRedrawPause pause(form);
  for (size_t row = 0; row < names.size(); ++row) {
    if (names[row] != before[row]) form.SetCell(static_cast<int>(row), 0, names[row]);
  }
  RefreshPreviewMarks(app);
  // A stopped undo says how many it renamed back; another click undoes the rest.
  if (run.stopped()) {
    form.Show(messages::RenamedCount(outcome.undone, Icon::Information, "个文件被撤回"));
  } else if (outcome.notUndone > 0) {
    form.Show(Reminder("有" + std::to_string(outcome.notUndone) +
                       "个文件没能撤回（它们在改名以后又被改动或删除了）"));
  }
}
