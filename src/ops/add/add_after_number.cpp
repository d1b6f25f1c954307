#include "ops/add/add_after_number.h"

#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "platform/form.h"
#include "text/text.h"

namespace {
constexpr int kNumberBytes = 5;
}

std::string AddAfterNumber(const std::string& name, const std::string& suffix) {
  const std::string number = std::to_string(ReadInteger(FirstBytes(name, kNumberBytes)));
  const int p = FindText(name, number);
  if (p == -1 || p > kNumberBytes) return {};
  return ReplaceText(name, number, number + suffix, 1, 1);
}

void AddAfterNumberClicked(AppState& app) {
  const std::string suffix = app.form.Text(Ctl::AddAfterNumberEdit);
  RenameOperation op;
  op.checks = {FolderChosenCheck(), InputCheck(suffix.empty(), messages::Info("加什么？")),
               NotOnDesktopCheck(), NotRootCheck()};
  op.rule = [&](const RenameItem& item) { return AddAfterNumber(item.name, suffix); };
  RunRenamePipeline(app, op);
}
