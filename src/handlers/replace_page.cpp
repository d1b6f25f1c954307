#include "handlers/replace_page.h"

#include "handlers/option_pairs.h"
#include "ops/replace/change_extension.h"
#include "ops/replace/chinese_conversion.h"
#include "ops/replace/chinese_numerals.h"
#include "ops/replace/pad_number.h"
#include "ops/replace/replace_text.h"
#include "pipeline/rename_pipeline.h"
#include "platform/form.h"
#include "text/text.h"

void ReplaceAllClicked(AppState& app) {
  const Form& form = app.form;
  const std::string countText = form.Text(Ctl::ReplaceCountEdit);
  TextReplacement replacement;
  replacement.sought = form.Text(Ctl::ReplaceSoughtEdit);
  replacement.replacement = form.Text(Ctl::ReplaceReplacementEdit);
  replacement.count = countText.empty() ? 1 : ReadInteger(countText);
  replacement.afterNumberOnly = !form.Checked(Ctl::ReplaceAnywhereRadio);
  replacement.fromRight = form.Checked(Ctl::ReplaceFromRightRadio);
  RunRenamePipeline(app, ReplaceTextOperation(replacement, !countText.empty()));
}

void ToSimplifiedChosen(AppState& app) {
  SelectOneOf(app.form, Ctl::ToSimplifiedRadio, Ctl::ToTraditionalRadio);
  app.form.SetText(Ctl::ConvertChineseButton, "繁转简");
}

void ToTraditionalChosen(AppState& app) {
  SelectOneOf(app.form, Ctl::ToTraditionalRadio, Ctl::ToSimplifiedRadio);
  app.form.SetText(Ctl::ConvertChineseButton, "简转繁");
}

void ConvertChineseClicked(AppState& app) {
  const ConversionDirection direction = app.form.Checked(Ctl::ToSimplifiedRadio)
                                            ? ConversionDirection::ToSimplified
                                            : ConversionDirection::ToTraditional;
  RunRenamePipeline(app, ConvertChineseOperation(direction, app.chineseMapping));
}

void PadNumberClicked(AppState& app) {
  RunRenamePipeline(app, PadNumberOperation());
}

void ChangeExtensionClicked(AppState& app) {
  Form& form = app.form;
  const Ctl box = Ctl::NewExtensionCombo;
  const ExtensionBox access{
      [&form, box] { return form.Selection(box) >= 0; },
      [&form, box](const std::string& extension) { form.SetText(box, extension); },
  };
  RunRenamePipeline(app, ChangeExtensionOperation(form.Text(box), access));
}

void ChineseNumeralsClicked(AppState& app) {
  RunRenamePipeline(app, ChineseNumeralsOperation());
}
