/*
 * Collects the column-0 names the list shows, in their row order, and writes them to the name file
 * in the program's folder. A box reports the outcome.
 */
#include "handlers/name_file_handlers.h"

#include <string>
#include <vector>

#include "pipeline/messages.h"
#include "pipeline/name_file.h"
#include "platform/file_system.h"
#include "platform/form.h"

namespace {
const std::string kReminder = "提醒：";
}

void SaveNamesClicked(AppState& app) {
  Form& form = app.form;
  // An empty list writes no file and only shows a reminder.
  if (form.RowCount() == 0) {
    form.Show(messages::Info("没有什么可以保存的", kReminder));
    return;
  }
  std::vector<std::string> names;
  for (int row = 0; row < form.RowCount(); ++row) names.push_back(form.Cell(row, 0));
  // The box shown depends only on the boolean that WriteFile returns.
  const bool saved =
      app.files.WriteFile(NameFilePath(app.files.ProgramFolder()), NameFileText(names));
  form.Show(
      saved ? messages::Info("已将原文件名存入txt文档内，\r\n并已将txt文档保存到本软件的同级文件夹",
                             kReminder)
            : messages::Info("保存失败", kReminder));
}
