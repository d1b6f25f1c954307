#include "ops/replace/change_extension.h"

#include <memory>

#include "pipeline/messages.h"
#include "pipeline/rename_pipeline.h"

std::string DottedExtension(const std::string& text, bool chosenFromList) {
  if (chosenFromList || text.find('.') != std::string::npos) return text;
  return "." + text;
}

std::string ChangeExtension(const std::string& stem, const std::string& newExtension) {
  return stem + newExtension;
}

RenameOperation ChangeExtensionOperation(const std::string& extension, const ExtensionBox& box) {
  RenameOperation op;
  op.checks = UsualChecks(
      {InputCheck(extension.empty(), messages::Info("准备改成什么后缀？请先选择或手动输入"))});
  op.checks.push_back(
      FoldersRefusedCheck(messages::Info("文件夹没有改后缀一说，请勾选文件", messages::kHint)));
  // The extension filter does not switch this test off: "全部修改" never touches a skipped
  // extension.
  op.skipExtensionAnyPattern = true;
  // The dot goes into the box when the first file is about to be renamed, so the user sees
  // the extension that was used; after that the box holds a dot and nothing changes. Copies
  // of the rule share this state.
  struct Run {
    std::string extension;
    bool dotted = false;
  };
  auto run = std::make_shared<Run>(Run{extension});
  op.rule = [run, box](const RenameItem& item) {
    if (!run->dotted) {
      run->dotted = true;
      const bool chosen = box.chosenFromList && box.chosenFromList();
      const std::string withDot = DottedExtension(run->extension, chosen);
      if (withDot != run->extension) {
        run->extension = withDot;
        if (box.show) box.show(run->extension);
      }
    }
    return ChangeExtension(item.stem, run->extension);
  };
  op.report = [](int renamed, bool) {
    return std::optional<Message>(messages::RenamedCount(renamed, Icon::None, "个文件被改名"));
  };
  return op;
}
