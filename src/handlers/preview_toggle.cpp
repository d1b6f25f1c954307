#include "handlers/preview_toggle.h"

#include "ops/window_layout.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"
#include "platform/form.h"

namespace {

// The narrow places are those the window opens with.
Rect NarrowPlace(Ctl control) {
  return FindLayoutRow(control)->place;
}

void SetWidth(FormControls& form, Ctl control, int width) {
  Rect place = form.Place(control);
  place.width = width;
  form.Move(control, place);
}

void MoveTo(FormControls& form, Ctl control, int x, int y) {
  Rect place = form.Place(control);
  place.x = x;
  place.y = y;
  form.Move(control, place);
}

// The controls that preview mode shows beside the name list and "撤回上一步".
constexpr Ctl kPreviewOnly[] = {Ctl::ExecuteButton, Ctl::ComposeStepsCheck, Ctl::StepBackButton,
                                Ctl::MarkCountLabel};

// The rows are made anew from the folder, each checked, without proposals or steps.
void SwitchOn(AppState& app) {
  Form& form = app.form;
  SetWidth(form, Ctl::MainWindow, kPreviewWindowWidth);
  SetWidth(form, Ctl::NameList, form.Place(Ctl::NameList).width + kNameListColumnWidth);
  SetPreviewMode(app, true);
  form.InsertColumn(1, "更名后的效果", kNameListColumnWidth);
  form.SetColumnTitle(0, "上一次的文件名");
  for (Ctl control : kPreviewOnly) form.SetVisible(control, true);
  form.SetVisible(Ctl::UndoButton, true);
  for (const PreviewPlace& place : kPreviewPlaces) MoveTo(form, place.name, place.x, place.y);
  form.SetRowChoosing(true);
  ClearNameList(app);
  FillNameList(app);
}

// The rows stay; only the proposals go. "撤回上一步" stays where it is, outside the narrowed
// window, so it cannot be reached until the preview is on again.
void SwitchOff(AppState& app) {
  Form& form = app.form;
  SetWidth(form, Ctl::MainWindow, kMainWindowWidth);
  SetWidth(form, Ctl::NameList, NarrowPlace(Ctl::NameList).width);
  SetPreviewMode(app, false);
  form.SetRowChoosing(false);
  form.DeleteColumn(1);
  form.SetColumnTitle(0, "最开始的文件名");
  const Rect execute = NarrowPlace(Ctl::ExecuteButton);
  MoveTo(form, Ctl::ExecuteButton, execute.x, execute.y);
  for (Ctl control : kPreviewOnly) form.SetVisible(control, false);
  ShowRows(app);  // no marks outside preview mode
}

}  // namespace

void PreviewToggleClicked(AppState& app) {
  if (app.preview) {
    SwitchOff(app);
  } else {
    SwitchOn(app);
  }
}
