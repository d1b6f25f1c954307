#include "pipeline/rename_pipeline.h"

#include <algorithm>

#include "listing/enumerate.h"
#include "listing/names.h"
#include "pipeline/desktop_refusal.h"
#include "pipeline/journal.h"
#include "pipeline/long_run.h"
#include "pipeline/name_list.h"
#include "pipeline/safe_rename.h"
#include "pipeline/window_state.h"
#include "platform/file_system.h"
#include "text/text.h"

Check InputCheck(bool fails, Message message) {
  return {Check::Kind::Input, fails, std::move(message)};
}
Check FolderChosenCheck(Message message) {
  return {Check::Kind::FolderChosen, false, std::move(message)};
}
Check FoldersRefusedCheck(Message message) {
  return {Check::Kind::FoldersRefused, false, std::move(message)};
}
Check NotOnDesktopCheck() {
  return {Check::Kind::NotOnDesktop, false, messages::DesktopRefusal()};
}
Check NotRootCheck() {
  return {Check::Kind::NotRoot, false, messages::NothingChosen()};
}

std::vector<Check> UsualChecks(std::vector<Check> inputs) {
  inputs.push_back(FolderChosenCheck());
  inputs.push_back(NotOnDesktopCheck());
  inputs.push_back(NotRootCheck());
  return inputs;
}

RunReport ReportRenamedCount(Icon icon, const std::string& counted) {
  return [icon, counted](int renamed, bool) {
    return std::optional<Message>(messages::RenamedCount(renamed, icon, counted));
  };
}

RenameItem MakeRenameItem(const std::string& name, int index, int count, bool folder) {
  RenameItem item;
  item.name = name;
  item.stem = folder ? name : FileNameOf(name, false);
  item.extension = folder ? std::string() : ExtensionOf(name);
  item.index = index;
  item.count = count;
  item.folder = folder;
  return item;
}

namespace confirm {
namespace {

// The first-item question, or the notice in preview mode. False on Cancel.
bool QuestionOrNotice(const RunView& run, const Message& question) {
  if (run.preview) {
    run.form.Show(messages::PreviewNotice());
    return true;
  }
  return run.form.Show(question) == Answer::Ok;
}

bool ConfirmRenameOrNotice(const RunView& run) {
  return QuestionOrNotice(run, messages::ConfirmRename());
}

}  // namespace

ConfirmationPolicy AtFirstItem() {
  ConfirmationPolicy policy;
  policy.beforeFirstItem = ConfirmRenameOrNotice;
  return policy;
}

ConfirmationPolicy AtFirstRename() {
  ConfirmationPolicy policy;
  policy.beforeFirstItem = [](const RunView& run) {
    return !run.folders || ConfirmRenameOrNotice(run);
  };
  policy.beforeFirstRename = [](const RunView& run) {
    return run.folders || ConfirmRenameOrNotice(run);
  };
  return policy;
}

ConfirmationPolicy BeforeListing() {
  ConfirmationPolicy policy;
  policy.beforeListing = [](const RunView& run) {
    return run.form.Show(messages::ConfirmRename()) == Answer::Ok;
  };
  return policy;
}

ConfirmationPolicy AfterListing(Message question) {
  ConfirmationPolicy policy;
  policy.afterListing = [question](const RunView& run) { return QuestionOrNotice(run, question); };
  return policy;
}

ConfirmationPolicy CountedFirst(std::function<bool(const RenameItem&)> counts,
                                std::function<Message(bool folders)> nothingToChange,
                                std::function<Message(int count, bool folders)> countedQuestion) {
  ConfirmationPolicy policy;
  policy.afterListing = [=](const RunView& run) {
    const auto count = static_cast<int>(std::count_if(run.items.begin(), run.items.end(), counts));
    if (count == 0) {
      run.form.Show(nothingToChange(run.folders));
      return false;
    }
    return QuestionOrNotice(run, countedQuestion(count, run.folders));
  };
  return policy;
}

ConfirmationPolicy DirectOnly(Message question) {
  ConfirmationPolicy policy;
  policy.beforeFirstItem = [question](const RunView& run) {
    return run.form.Show(question) == Answer::Ok;
  };
  policy.previews = false;
  return policy;
}

}  // namespace confirm

namespace {

// Whether the check fails for the window's present state.
bool Fails(const Check& check, const AppState& app) {
  switch (check.kind) {
    case Check::Kind::Input:
      return check.fails;
    case Check::Kind::FolderChosen:
      return app.folder.empty();
    case Check::Kind::FoldersRefused:
      return app.kind == ItemKind::Folders;
    case Check::Kind::NotOnDesktop:
      return MentionsDesktop(app.folder);
    case Check::Kind::NotRoot:
      return app.folder == "\\";
  }
  return false;
}

// Shows the box of the first failing check; false when one failed.
bool PassChecks(AppState& app, const std::vector<Check>& checks) {
  for (const Check& check : checks) {
    if (!Fails(check, app)) continue;
    if (check.kind == Check::Kind::NotOnDesktop) {
      RefuseDesktopFolder(app);  // its box, and the target folder emptied
    } else {
      app.form.Show(check.message);
    }
    return false;
  }
  return true;
}

bool RefusesFolders(const RenameOperation& op) {
  return std::any_of(op.checks.begin(), op.checks.end(),
                     [](const Check& check) { return check.kind == Check::Kind::FoldersRefused; });
}

bool Ask(const ConfirmationHook& hook, const RunView& run) {
  return !hook || hook(run);
}

std::vector<RenameItem> ListItems(AppState& app, const std::string& folder, bool files,
                                  bool naturalOrder) {
  const std::vector<std::string> names =
      files ? EnumerateFiles(app.files, folder, ExtensionPattern(app.form), false, naturalOrder,
                             [&] { app.form.PumpMessages(); })
            : EnumerateFolders(app.files, folder, false);
  const int n = static_cast<int>(names.size());
  std::vector<RenameItem> items;
  items.reserve(names.size());
  for (int i = 0; i < n; ++i) items.push_back(MakeRenameItem(names[i], i + 1, n, !files));
  return items;
}

}  // namespace

namespace {

// The new name of each item of a run, in order, with the boxes the operation asks for on the
// way: the confirmations at the first item, the first-rule update and the notice per item.
// The window answers while the names are computed.
class ItemNamer {
 public:
  ItemNamer(Form& form, const RenameOperation& op, const RunView& run, bool files)
      : form_(form),
        op_(op),
        run_(run),
        skip_(files ? ReadExtensionSkip(form, op.skipExtensionAnyPattern) : ExtensionSkip{}) {}
  // The item's new name, empty for an item left alone (skipped by its extension or declined);
  // nothing when the user cancelled at the first item, which ends the run.
  std::optional<std::string> NameOf(const RenameItem& item, bool first) {
    const ConfirmationPolicy& confirmation = op_.confirmation;
    if (first && !Ask(confirmation.beforeFirstItem, run_)) return std::nullopt;
    form_.PumpMessages();
    if (skip_.Skips(item.name)) return std::string();
    if (op_.firstRuleUpdate && !updated_) {
      updated_ = true;
      form_.SetText(op_.firstRuleUpdate->box, op_.firstRuleUpdate->text);
    }
    if (op_.itemNotice) {
      if (const std::optional<Message> notice = op_.itemNotice(item)) form_.Show(*notice);
    }
    std::string newName = op_.rule(item);
    if (!newName.empty() && first && !Ask(confirmation.beforeFirstRename, run_))
      return std::nullopt;
    return newName;
  }

 private:
  Form& form_;
  const RenameOperation& op_;
  const RunView& run_;
  const ExtensionSkip skip_;
  bool updated_ = false;  // the operation's first-rule update is done
};

// One step of the preview over the rows (see preview_rows.h): the operation computes a proposal
// for the item of each checked row, starting from its name or, while "叠加预览" is checked,
// from its shown proposal. A row that the operation's skip test skips is declined, as a direct
// run would leave its item alone.
void PreviewStep(AppState& app, const RenameOperation& op, bool files) {
  Form& form = app.form;
  const ConfirmationPolicy& confirmation = op.confirmation;
  const bool composing = form.Checked(Ctl::ComposeStepsCheck);
  std::vector<RenameItem> items;
  const RunView run{form, true, !files, items};
  if (!Ask(confirmation.beforeListing, run)) return;
  items = app.rows.StepItems(composing);
  if (!Ask(confirmation.afterListing, run)) return;
  ItemNamer namer(form, op, run, files);
  std::vector<std::string> results;
  results.reserve(items.size());
  for (const RenameItem& item : items) {
    std::optional<std::string> newName = namer.NameOf(item, results.empty());
    if (!newName) return;
    results.push_back(std::move(*newName));
  }
  app.rows.ApplyResults(std::move(results), composing);
  MarkAndShowRows(app);
}

}  // namespace

void RunRenamePipeline(AppState& app, const RenameOperation& op) {
  Form& form = app.form;
  if (!PassChecks(app, op.checks)) return;
  // A files-only operation works on the files also when "文件" is unchecked.
  const bool files = app.kind == ItemKind::Files || RefusesFolders(op);
  if (!files && app.kind != ItemKind::Folders) return;
  const ConfirmationPolicy& confirmation = op.confirmation;
  if (confirmation.previews && app.preview) {
    PreviewStep(app, op, files);
    return;
  }
  const std::string folder = app.folder;
  std::vector<RenameItem> items;
  const RunView run{form, false, !files, items};
  if (!Ask(confirmation.beforeListing, run)) return;
  items = ListItems(app, folder, files, op.naturalOrder);
  if (!Ask(confirmation.afterListing, run)) return;

  // A direct run computes every new name before its first rename: the whole run is written
  // to the journal first, so that it can be undone as an executed preview is, even after a
  // crash in the middle of it.
  ItemNamer namer(form, op, run, files);
  std::vector<UndoEntry> plan;
  std::vector<int> planIndexes;  // the listing position of each planned rename
  for (const RenameItem& item : items) {
    const std::optional<std::string> newName = namer.NameOf(item, item.index == 1);
    if (!newName) return;
    if (newName->empty() || *newName == item.name) continue;
    plan.push_back({folder, item.name, *newName});
    planIndexes.push_back(item.index - 1);
  }
  int renamed = 0;
  LongRun progress(app, static_cast<int>(items.size()));
  RunJournal journal(app);
  journal.Plan(folder, plan);
  std::vector<UndoEntry> done;
  for (size_t i = 0; i < plan.size(); ++i) {
    // The user may stop between two renames; those done are kept and undone as any run's.
    if (progress.StopBefore(planIndexes[i])) break;
    if (!RenameInFolder(app.files, folder, plan[i].oldName, plan[i].newName)) continue;
    ++renamed;
    done.push_back(plan[i]);
  }
  journal.Finish(done);
  // An operation that renames at once in preview mode leaves no row showing a name that is no
  // longer on disk: the rows are made anew.
  if (app.preview) FillNameList(app);
  std::optional<Message> box = op.report ? op.report(renamed, !files) : std::nullopt;
  // A stopped run always says how far it went.
  if (!box && progress.stopped()) box = messages::RenamedCount(renamed, Icon::Information);
  if (box) form.Show(*box);
}
