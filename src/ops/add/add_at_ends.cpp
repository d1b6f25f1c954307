#include "ops/add/add_at_ends.h"

#include "pipeline/messages.h"

namespace {
const Message kEmptyText = messages::Info("加点啥？不能为空");
}

std::string AddAtFront(const RenameItem& item, const std::string& front) {
  return front + item.name;
}

std::string AddAtEnd(const RenameItem& item, const std::string& end) {
  if (item.folder) return item.name + end;
  if (item.stem.empty()) return {};
  return item.stem + end + item.extension;
}

RenameOperation AddAtFrontOperation(const std::string& front) {
  RenameOperation op;
  op.checks = UsualChecks({InputCheck(front.empty(), kEmptyText)});
  op.rule = [front](const RenameItem& item) { return AddAtFront(item, front); };
  return op;
}

RenameOperation AddAtEndOperation(const std::string& end) {
  RenameOperation op;
  op.checks = UsualChecks({InputCheck(end.empty(), kEmptyText)});
  op.rule = [end](const RenameItem& item) { return AddAtEnd(item, end); };
  op.report = [](int renamed, bool) {
    return std::optional<Message>(messages::RenamedCount(renamed, Icon::Information));
  };
  return op;
}
