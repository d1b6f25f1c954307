#include "ops/add/add_after_extension.h"

#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string AppendAfterExtension(const std::string& name, const std::string& tail) {
  if (name.empty()) return {};
  return name + tail;
}

RenameOperation AddAfterExtensionOperation(const std::string& tail) {
  RenameOperation op;
  op.checks = UsualChecks({
      InputCheck(tail.empty(), messages::Info("加点啥？不能为空")),
      FoldersRefusedCheck(messages::Info("此功能无法对文件夹进行修改")),
  });
  op.rule = [tail](const RenameItem& item) { return AppendAfterExtension(item.name, tail); };
  op.report = [](int renamed, bool) {
    return std::optional<Message>(messages::RenamedCount(renamed, Icon::None));
  };
  return op;
}
