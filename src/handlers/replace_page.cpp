#include "handlers/replace_page.h"

#include "handlers/operation_clicks.h"
#include "ops/replace/change_extension.h"
#include "ops/replace/chinese_conversion.h"
#include "ops/replace/chinese_numerals.h"
#include "ops/replace/pad_number.h"
#include "ops/replace/replace_text.h"

void ReplaceAllClicked(AppState& app) {
  RunOperation(app, kReplaceTextUnit);
}

void ToSimplifiedChosen(AppState& app) {
  OperationControlClicked(app, Ctl::ToSimplifiedRadio);
}

void ToTraditionalChosen(AppState& app) {
  OperationControlClicked(app, Ctl::ToTraditionalRadio);
}

void ConvertChineseClicked(AppState& app) {
  RunOperation(app, kConvertChineseUnit);
}

void PadNumberClicked(AppState& app) {
  RunOperation(app, kPadNumberUnit);
}

void ChangeExtensionClicked(AppState& app) {
  RunOperation(app, kChangeExtensionUnit);
}

void ChineseNumeralsClicked(AppState& app) {
  RunOperation(app, kChineseNumeralsUnit);
}
