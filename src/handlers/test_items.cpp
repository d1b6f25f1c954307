#include "handlers/test_items.h"

#include "listing/names.h"
#include "pipeline/long_run.h"
#include "pipeline/messages.h"
#include "pipeline/test_items.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {

const std::string kFolderHint = "将在这里创建";
const std::string kExtensionHint = "扩展名";

void DropHint(FormControls& form, Ctl box, const std::string& hint) {
  if (form.Text(box) == hint) form.SetText(box, "");
  form.SetTextColour(box, -1);
}

}  // namespace

void CreateTestItemsClicked(AppState& app) {
  Form& form = app.form;
  const std::string typedFolder = form.Text(Ctl::TestItemFolderEdit);
  if (app.folder.empty() || typedFolder.empty() || typedFolder == kFolderHint) {
    form.Show(messages::Info(messages::kNoFolder));
    return;
  }
  const std::string dir = WithTrailingSlash(typedFolder);
  const std::string extension = form.Text(Ctl::TestItemExtensionEdit);
  const bool folders = extension.empty() || extension == kExtensionHint;
  int created = 0;
  LongRun run(app, form.RowCount());
  for (int row = 0; row < form.RowCount(); ++row) {
    if (run.StopBefore(row)) break;
    const std::string name = TestItemName(form.Cell(row, 0), folders ? "" : extension);
    if (!name.empty() && CreateTestItem(app.files, dir, name, folders)) ++created;
  }
  if (created > 0) {
    form.Show(messages::Info("成功创建" + std::to_string(created) + "个文件夹", "创建成果提示"));
  } else {
    form.Show(messages::Info("什么都没有创建", "没有发生任何变化"));
  }
}

void TestItemFolderFocused(AppState& app) {
  DropHint(app.controls(), Ctl::TestItemFolderEdit, kFolderHint);
}
void TestItemExtensionFocused(AppState& app) {
  DropHint(app.controls(), Ctl::TestItemExtensionEdit, kExtensionHint);
}
