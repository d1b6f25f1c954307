#include "handlers/execute_undo_handlers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "listing/enumerate.h"
#include "pipeline/execute_undo.h"
#include "pipeline/journal.h"
#include "pipeline/long_run.h"
#include "pipeline/messages.h"
#include "pipeline/name_list.h"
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

// The three refusals of an execution whose checked rows and proposals do not pair up.
bool ProposalsComplete(AppState& app) {
  int names = 0, proposals = 0;
  for (const PreviewRow& row : app.rows.rows()) {
    if (!row.checked) continue;
    if (!row.name.empty()) ++names;
    if (!row.proposal.empty()) ++proposals;
  }
  FormDialogs& dialogs = app.dialogs();
  if (proposals == 0) {
    dialogs.Show(Reminder("开了预览界面以后，必须先预览，\r\n请重新点左边的按钮进行预览！"));
    return false;
  }
  if (names == 0) {
    dialogs.Show(Reminder("没有发生任何变化。\r\n请仔细排查问题，重新操作!"));
    return false;
  }
  if (names != proposals) {
    dialogs.Show(
        Reminder("上一步的文件名和预览文件名的个数不相等，不予执行,\r\n请仔细排查问题，重新操作!"));
    return false;
  }
  return true;
}

// The rows' marks against the folder as it is now, so that a row whose item is gone is red.
void MarkAgainstDisk(AppState& app) {
  app.markCounts = app.preview ? app.rows.Mark(EnumerateAll(app.files, app.folder)) : MarkCounts{};
  ShowRows(app);
}

}  // namespace

void ExecuteClicked(AppState& app) {
  if (!ProposalsComplete(app) || !HasFolder(app)) return;
  const PreviewPlan planned = app.rows.Plan(EnumerateAll(app.files, app.folder));
  const auto goes =
      std::count_if(planned.plan.verdicts.begin(), planned.plan.verdicts.end(),
                    [](const RowVerdict& verdict) { return verdict.verdict == Verdict::Goes; });
  RunJournal journal(app);
  LongRun run(app, static_cast<int>(goes));
  const PlanOutcome outcome = ExecutePlan(app.files, app.folder, planned.plan, &journal, &run);
  for (size_t i = 0; i < planned.rows.size(); ++i) {
    const size_t row = planned.rows[i];
    const std::string proposal = app.rows[row].proposal;
    // A proposal that is the name itself is done without a rename.
    if (outcome.completed[i] || proposal == app.rows[row].name) app.rows.Renamed(row, proposal);
  }
  MarkAgainstDisk(app);
  // A stopped execute says how far it went; the rows not reached keep their proposals.
  if (run.stopped()) app.dialogs().Show(messages::RenamedCount(outcome.renamed, Icon::Information));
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
  for (const PreviewRow& row : app.rows.rows()) names.push_back(row.name);
  RunJournal journal(app);
  journal.BeginUndo(batch);
  LongRun run(app, static_cast<int>(batch.entries.size()));
  const UndoOutcome outcome = UndoRenames(app.files, batch, names, &run);
  journal.EndUndo(outcome.notReached);

  for (size_t row = 0; row < names.size(); ++row) {
    if (names[row] != app.rows[row].name) app.rows.Named(row, names[row]);
  }
  MarkAgainstDisk(app);
  // A stopped undo says how many it renamed back; another click undoes the rest.
  if (run.stopped()) {
    form.Show(messages::RenamedCount(outcome.undone, Icon::Information, "个文件被撤回"));
  } else if (outcome.notUndone > 0) {
    form.Show(Reminder("有" + std::to_string(outcome.notUndone) +
                       "个文件没能撤回（它们在改名以后又被改动或删除了）"));
  }
}
