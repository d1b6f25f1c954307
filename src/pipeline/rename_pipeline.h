// The flow that every rename operation runs: check the inputs and the target folder, list the
// items, confirm, then compute each new name with the operation's rule and either rename the
// item or, in preview mode, show the proposal beside it; finally report the count.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/app_state.h"
#include "pipeline/messages.h"
#include "pipeline/rename_item.h"
#include "platform/form.h"

// One check before the listing. An operation lists its checks in the order they run; the
// first that fails shows its box and ends the run.
struct Check {
  enum class Kind {
    Input,           // an input of the operation: fails as given
    FolderChosen,    // fails when no target folder is chosen
    FoldersRefused,  // a files-only operation: fails while "文件夹" is checked
    NotOnDesktop,    // fails for a folder on the desktop, which is then cleared
    NotRoot,         // fails for the folder "\"
  };
  Kind kind = Kind::Input;
  bool fails = false;  // `Input` only
  Message message;
};

Check InputCheck(bool fails, Message message);
Check FolderChosenCheck(Message message = messages::Info(messages::kNoFolder));
Check FoldersRefusedCheck(Message message);
Check NotOnDesktopCheck();
Check NotRootCheck();
// The usual order: the operation's inputs, then the target folder: chosen, not on the desktop,
// not "\".
std::vector<Check> UsualChecks(std::vector<Check> inputs = {});

// What a confirmation hook sees of the run.
struct RunView {
  Form& form;
  bool preview;                          // proposals are shown instead of renames
  bool folders;                          // the run renames sub-folders
  const std::vector<RenameItem>& items;  // the listing; empty before it is made
};
// A hook of a confirmation policy; false ends the run.
using ConfirmationHook = std::function<bool(const RunView&)>;

// When and what a run asks before it changes anything: hooks at the points of the flow.
// An empty hook asks nothing there.
struct ConfirmationPolicy {
  ConfirmationHook beforeListing;      // after the checks
  ConfirmationHook afterListing;       // also for an empty listing
  ConfirmationHook beforeFirstItem;    // at the first listed item
  ConfirmationHook beforeFirstRename;  // when the first listed item reaches its rename
  bool previews = true;                // false: the operation always renames directly
};

namespace confirm {
// "确定更名吗？" (or the preview notice) at the first listed item.
ConfirmationPolicy AtFirstItem();
// As `AtFirstItem`, but for files only once the first listed file reaches its rename: a
// skipped or declined first file asks nothing in that run.
ConfirmationPolicy AtFirstRename();
// "确定更名吗？" once after the checks, preview or not; never the preview notice.
ConfirmationPolicy BeforeListing();
// The operation's `question` (or the preview notice) after listing.
ConfirmationPolicy AfterListing(Message question);
// Counts the items the operation would change (without the skip test): none shows
// `nothingToChange`; otherwise the question with the count (or the preview notice).
ConfirmationPolicy CountedFirst(std::function<bool(const RenameItem&)> counts,
                                std::function<Message(bool folders)> nothingToChange,
                                std::function<Message(int count, bool folders)> countedQuestion);
// The operation's `question` at the first listed item; the operation never previews.
ConfirmationPolicy DirectOnly(Message question);
}  // namespace confirm

// A text the flow writes into a box of the window.
struct InputUpdate {
  Ctl box;
  std::string text;
};

// The box after a completed direct run, from the number of renames done; none when empty.
using RunReport = std::function<std::optional<Message>(int renamed, bool folders)>;
// The count of renames ("一共有N个文件被改名成功", or "没有任何改动" for none), with `icon` and
// the count's wording `counted`.
RunReport ReportRenamedCount(Icon icon, const std::string& counted = "个文件被改名成功");

struct RenameOperation {
  std::vector<Check> checks = UsualChecks();
  ConfirmationPolicy confirmation = confirm::AtFirstItem();
  bool naturalOrder = true;
  // The `SkipExtension` test whatever `IncludeExtension` is.
  bool skipExtensionAnyPattern = false;
  RenameRule rule;
  RunReport report;
  // A box the flow shows for an item just before its rule runs; none when empty.
  std::function<std::optional<Message>(const RenameItem&)> itemNotice;
  // Written into the window when the first item reaches the rule, so that the user sees the
  // input as the rule uses it.
  std::optional<InputUpdate> firstRuleUpdate;
};

void RunRenamePipeline(AppState& app, const RenameOperation& operation);
