// What one operation declares about itself: its panel (the controls it puts on its tab page,
// their places, captions and start states), how its record is built from the panel's inputs,
// and examples of what it does. The window's layout rows, the command rows, the boxes that
// "清空所有输入框" clears and the start state are all derived from these declarations (see
// operation_units.h).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ops/name_part.h"
#include "pipeline/app_state.h"
#include "pipeline/rename_pipeline.h"
#include "platform/form.h"
#include "platform/main_window_layout.h"

// What a record builder reads of its own panel.
class PanelInputs {
 public:
  virtual ~PanelInputs() = default;
  virtual std::string Text(Ctl control) const = 0;
  virtual bool Checked(Ctl control) const = 0;
  virtual int Selection(Ctl control) const = 0;
  virtual std::vector<std::string> Items(Ctl control) const = 0;
};

// What a control of a panel does when it is clicked.
enum class ClickRole {
  None,
  Run,             // runs the operation
  Radio,           // selects itself and unselects `partner`
  PairedCheck,     // checking it unchecks `partner`; both may be off
  CaptionedRadio,  // as Radio, and writes `caption` into the control `captioned`
};

struct PanelControl {
  LayoutRow row;  // the layout row, exactly as the window creates it
  bool checkedAtStart = false;
  bool clearedWithInputs = false;  // "清空所有输入框" empties it
  ClickRole click = ClickRole::None;
  Ctl partner = Ctl::MainWindow;
  Ctl captioned = Ctl::MainWindow;
  const char* caption = nullptr;
};

// One input of an example: a text for an edit box or the typed text of an editable combo
// box, the entry to choose in a drop-down list, or "on"/"off" for a radio button or check box.
struct ExampleInput {
  Ctl control = Ctl::MainWindow;  // MainWindow: no input
  const char* value = "";
};
inline constexpr const char* kOn = "on";
inline constexpr const char* kOff = "off";

// A file named `name`, alone in its folder, becomes `newName` (empty: it keeps its name).
struct Example {
  const char* name;
  std::array<ExampleInput, 6> inputs;
  const char* newName;
};

// The record of a run from the panel's inputs and the program's state.
using RecordBuilder = RenameOperation (*)(const PanelInputs& inputs, const AppState& app);

struct OperationUnit {
  const char* name;  // the caption of its button, for test names and reports
  std::span<const PanelControl> panel;
  RecordBuilder build;
  std::span<const Example> examples;
  // Milliseconds since start-up that the examples run with (operations with random parts).
  uint32_t exampleTicks = 0;
};

// Reads the panel's inputs from the window's controls.
class ControlInputs : public PanelInputs {
 public:
  explicit ControlInputs(const FormControls& controls) : controls_(controls) {}
  std::string Text(Ctl control) const override { return controls_.Text(control); }
  bool Checked(Ctl control) const override { return controls_.Checked(control); }
  int Selection(Ctl control) const override { return controls_.Selection(control); }
  std::vector<std::string> Items(Ctl control) const override { return controls_.Items(control); }

 private:
  const FormControls& controls_;
};

// Shorthands for declaring layout rows.
namespace panel {
using K = ControlKind;
// A control on a tab page, inside `parent`.
constexpr LayoutRow Row(Ctl name, const char* layoutName, ControlKind kind, const char* text,
                        Rect place, int fontHeight, Ctl parent, int page) {
  return {name, layoutName, kind, text, place, fontHeight, false, parent, page, false};
}
}  // namespace panel

// The occurrence chosen by a pair of options ("首次出现" / "最后出现").
inline Occurrence ReadOccurrence(const PanelInputs& inputs, Ctl first, Ctl last) {
  if (inputs.Checked(first)) return Occurrence::First;
  if (inputs.Checked(last)) return Occurrence::Last;
  return Occurrence::None;
}
