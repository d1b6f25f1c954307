/*
 * Changes the letter case of names. ChangeLetterCase first rejects names that are not valid
 * GB18030. It then recases the stem with InCase and appends the extension, either as it stands or
 * recased. It returns empty when the result equals the old name. The three units share one group
 * box and one extension check box, and each Build instance fixes its LetterCase at compile time.
 */
#include "ops/more/letter_case.h"

#include <optional>

#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "text/gb18030.h"
#include "text/name_case.h"
#include "text/title_case.h"

namespace {

std::string InCase(const std::string& text, LetterCase to) {
  switch (to) {
    case LetterCase::Upper:
      return ToUpperCase(text);
    case LetterCase::Lower:
      return ToLowerCase(text);
    case LetterCase::Title:
      break;
  }
  // Title case is handled after the switch; when ToTitleCase yields nothing, the text is returned
  // unchanged.
  return ToTitleCase(text).value_or(text);
}

}  // namespace

std::string ChangeLetterCase(const RenameItem& item, LetterCase to, bool extensionToo) {
  // The whole name is checked, extension included, because even an extension left as it is gets
  // concatenated into the result.
  if (!Utf16FromGb18030(item.name)) return {};
  std::string changed = InCase(item.stem, to);
  if (!extensionToo) {
    changed += item.extension;
  } else {
    // With the box checked, Title writes the extension in lower case instead of title case, so
    // "第1课video 2nd.MP4" ends in ".mp4".
    changed += to == LetterCase::Title ? ToLowerCase(item.extension) : InCase(item.extension, to);
  }
  // A name already in the target case gives empty: "ABC.txt" in upper case without the box stays
  // "ABC.txt", so the item is left alone.
  return changed == item.name ? std::string() : changed;
}

RenameOperation LetterCaseOperation(LetterCase to, bool extensionToo) {
  RenameOperation op;
  // Both settings are captured by value, so the rule stays valid after Build returns.
  op.rule = [to, extensionToo](const RenameItem& item) {
    return ChangeLetterCase(item, to, extensionToo);
  };
  op.report = ReportRenamedCount(Icon::Information);
  return op;
}

namespace {

using K = ControlKind;
using panel::Row;
constexpr int kPage = 3;
constexpr Ctl kGroup = Ctl::LetterCaseGroup;

// clang-format off
constexpr PanelControl kUpperPanel[] = {
    {.row = Row(kGroup, "分组框24", K::GroupBox, "大小写", {11, 109, 256, 96}, 0, Ctl::PageTabs, kPage)},
    {.row = Row(Ctl::UpperCaseButton, "按钮20", K::Button, "全部大写", {12, 22, 67, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
    {.row = Row(Ctl::CaseOfExtensionCheck, "选择框7", K::CheckBox, "扩展名也改", {14, 62, 96, 20}, 12, kGroup, kPage)},
};
constexpr PanelControl kLowerPanel[] = {
    {.row = Row(Ctl::LowerCaseButton, "按钮21", K::Button, "全部小写", {85, 22, 67, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
};
constexpr PanelControl kTitlePanel[] = {
    {.row = Row(Ctl::TitleCaseButton, "按钮22", K::Button, "首字母大写", {158, 22, 82, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
};
// clang-format on

template <LetterCase to>
RenameOperation Build(const PanelInputs& in, const AppState&) {
  // The extension check box sits on kUpperPanel but is read by all three builders, since the
  // controls are shared.
  return LetterCaseOperation(to, in.Checked(Ctl::CaseOfExtensionCheck));
}

constexpr Example kUpperExamples[] = {
    {"Ünïcode σοφία 中文.txt", {}, "ÜNÏCODE ΣΟΦΊΑ 中文.txt"},
    {"жук.txt", {{{Ctl::CaseOfExtensionCheck, kOn}}}, "ЖУК.TXT"},
    {"ABC.txt", {}, ""},
};
constexpr Example kLowerExamples[] = {
    {"ÀÉ ＡＢ.TXT", {}, "àé ａｂ.TXT"},
    {"README.MD", {{{Ctl::CaseOfExtensionCheck, kOn}}}, "readme.md"},
};
constexpr Example kTitleExamples[] = {
    {"the QUICK-brown fox.mp4", {}, "The Quick-Brown Fox.mp4"},
    {"第1课video 2nd.MP4", {{{Ctl::CaseOfExtensionCheck, kOn}}}, "第1课Video 2nd.mp4"},
};

}  // namespace

const OperationUnit kUpperCaseUnit = {"全部大写", kUpperPanel, Build<LetterCase::Upper>,
                                      kUpperExamples};
const OperationUnit kLowerCaseUnit = {"全部小写", kLowerPanel, Build<LetterCase::Lower>,
                                      kLowerExamples};
const OperationUnit kTitleCaseUnit = {"首字母大写", kTitlePanel, Build<LetterCase::Title>,
                                      kTitleExamples};
