#include "ops/delete/delete_at_marker.h"

#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string DeleteLeft(std::string_view part, const MarkerCut& cut) {
  const int p = FindOccurrence(part, cut.marker, cut.occurrence);
  if (p == -1) return {};
  const size_t from = p - 1 + (cut.includeMarker ? cut.marker.size() : 0);
  return std::string(part.substr(from));
}

std::string DeleteRight(std::string_view part, const MarkerCut& cut) {
  const int p = FindOccurrence(part, cut.marker, cut.occurrence);
  if (p == -1) return {};
  std::string kept(part.substr(0, p - 1));
  if (!cut.includeMarker) kept += cut.marker;
  return kept;
}

namespace {

using CutRule = std::string (*)(std::string_view, const MarkerCut&);

RenameOperation CutOperation(const MarkerCut& cut, CutRule rule, const std::string& reportText,
                             const std::string& reportTitle) {
  RenameOperation op;
  op.checks = UsualChecks({InputCheck(cut.marker.empty(), messages::Info("去掉啥？不能为空"))});
  op.rule = [cut, rule](const RenameItem& item) {
    return WithExtension(item, rule(item.stem, cut));
  };
  op.report = [reportText, reportTitle](int renamed, bool) {
    return std::optional<Message>(
        messages::Plain(reportText + std::to_string(renamed) + "个", reportTitle));
  };
  return op;
}

}  // namespace

RenameOperation DeleteLeftOperation(const MarkerCut& cut) {
  return CutOperation(cut, DeleteLeft, "成功改了", messages::kHint);
}

RenameOperation DeleteRightOperation(const MarkerCut& cut) {
  return CutOperation(cut, DeleteRight, "修改了", "修改成果提示");
}
