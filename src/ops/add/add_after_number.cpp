#include "ops/add/add_after_number.h"

#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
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

RenameOperation AddAfterNumberOperation(const std::string& suffix) {
  RenameOperation op;
  op.checks = {FolderChosenCheck(), InputCheck(suffix.empty(), messages::Info("加什么？")),
               NotOnDesktopCheck(), NotRootCheck()};
  op.rule = [suffix](const RenameItem& item) { return AddAfterNumber(item.name, suffix); };
  return op;
}
