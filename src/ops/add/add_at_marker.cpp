#include "ops/add/add_at_marker.h"

#include "ops/replace/replace_text.h"
#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"
#include "text/text.h"

std::string AddAtMarker(std::string_view part, const MarkerInsertion& insertion) {
  const std::string& m = insertion.marker;
  const int p = FindOccurrence(part, m, insertion.occurrence);
  if (p == -1) return {};
  const std::string replacement = insertion.afterMarker ? m + insertion.text : insertion.text + m;
  return ReplaceText(part, m, replacement, p, 1);
}

RenameOperation AddAtMarkerOperation(const MarkerInsertion& insertion) {
  RenameOperation op;
  op.checks = UsualChecks(
      {InputCheck(insertion.marker.empty() || insertion.text.empty(), messages::Info("弄啥呢？"))});
  op.checks.push_back(
      InputCheck(HasIllegalNameCharacter(insertion.text), messages::Plain("不能改成这个东西")));
  // Files are confirmed only when the first listed file is about to change.
  op.confirmation = confirm::AtFirstRename();
  op.rule = [insertion](const RenameItem& item) {
    return WithExtension(item, AddAtMarker(item.stem, insertion));
  };
  op.report = [](int renamed, bool folders) {
    return std::optional<Message>(
        folders ? messages::RenamedCount(renamed, Icon::None)
                : messages::Plain("有" + std::to_string(renamed) + "个文件被改名成功"));
  };
  return op;
}
