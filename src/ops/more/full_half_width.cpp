/*
 * Converts names between the full-width forms of ASCII and ASCII itself. MapUnits decodes GB18030
 * into UTF-16, passes each unit through HalfWidthOf or FullWidthOf, and encodes the result back;
 * it returns empty when no unit changed or either conversion fails. The half-width rule works on
 * the whole name, while the full-width rule works on the stem and appends the extension unchanged.
 * Build reads one radio button to choose between the two rules.
 */
#include "ops/more/full_half_width.h"

#include <optional>

#include "ops/name_part.h"
#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "text/gb18030.h"

namespace {

constexpr char16_t kIdeographicSpace = u'\u3000';
constexpr char16_t kFirstFullWidth = u'\uFF01';  // the form of "!"
constexpr char16_t kLastFullWidth = u'\uFF5E';   // the form of "~"
// U+FF01 minus U+0021 is 0xFEE0; adding it to 'A' (0x41) gives 0xFF21, the full-width A.
constexpr char16_t kFullWidthOffset = kFirstFullWidth - u'!';

// The characters that no Windows name holds: their full-width forms are the stand-ins.
bool IsForbiddenInNames(char16_t c) {
  return std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
}

char16_t HalfWidthOf(char16_t c) {
  if (c == kIdeographicSpace) return u' ';
  // The ideographic space has already been handled, so everything outside FF01..FF5E passes
  // through, surrogates included.
  if (c < kFirstFullWidth || c > kLastFullWidth) return c;
  const char16_t half = c - kFullWidthOffset;
  // A full-width colon (U+FF1A) would become ':', which a name cannot hold, so it stays
  // full-width, as in the first example "：第１集" → "：第1集".
  return IsForbiddenInNames(half) ? c : half;
}

char16_t FullWidthOf(char16_t c) {
  if (c == u' ') return kIdeographicSpace;
  // Control characters, DEL and anything above '~' are unchanged; the blank was mapped just above.
  if (c < u'!' || c > u'~') return c;
  return c + kFullWidthOffset;
}

// `text` with every UTF-16 unit mapped (surrogates map to themselves); empty when nothing
// changes or the bytes are not valid GB18030.
template <typename Map>
std::string MapUnits(std::string_view text, Map map) {
  std::optional<std::u16string> units = Utf16FromGb18030(text);
  if (!units) return {};
  bool changed = false;
  for (char16_t& c : *units) {
    const char16_t mapped = map(c);
    // The change is recorded per unit, so a name that is already in the target form yields empty
    // rather than an identical name.
    changed = changed || mapped != c;
    c = mapped;
  }
  if (!changed) return {};
  // If re-encoding fails, the result is empty, so the item keeps its name.
  return Gb18030FromUtf16(*units).value_or(std::string());
}

}  // namespace

std::string ToHalfWidth(std::string_view name) {
  return MapUnits(name, HalfWidthOf);
}

std::string ToFullWidth(std::string_view text) {
  return MapUnits(text, FullWidthOf);
}

std::string FullWidthName(const RenameItem& item) {
  // The extension is copied as it is, so it must be whole characters too.
  if (!Utf16FromGb18030(item.extension)) return {};
  return WithExtension(item, ToFullWidth(item.stem));
}

RenameOperation WidthOperation(bool toHalf) {
  RenameOperation op;
  if (toHalf) {
    // The whole name is mapped here, so a full-width extension such as "．ＭＰ４" becomes ".MP4" as
    // well.
    op.rule = [](const RenameItem& item) { return ToHalfWidth(item.name); };
  } else {
    op.rule = FullWidthName;
  }
  op.report = ReportRenamedCount(Icon::Information);
  return op;
}

namespace {

using K = ControlKind;
using panel::Row;
constexpr int kPage = 3;
constexpr Ctl kGroup = Ctl::WidthGroup;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = Row(kGroup, "分组框23", K::GroupBox, "全角半角", {11, 37, 256, 64}, 0, Ctl::PageTabs, kPage)},
    {.row = Row(Ctl::ToHalfWidthRadio, "单选框17", K::Radio, "全角转半角", {16, 16, 88, 20}, 12, kGroup, kPage), .checkedAtStart = true, .click = ClickRole::CaptionedRadio, .partner = Ctl::ToFullWidthRadio, .captioned = Ctl::ConvertWidthButton, .caption = "全角转半角"},
    {.row = Row(Ctl::ToFullWidthRadio, "单选框18", K::Radio, "半角转全角", {16, 39, 88, 20}, 12, kGroup, kPage), .click = ClickRole::CaptionedRadio, .partner = Ctl::ToHalfWidthRadio, .captioned = Ctl::ConvertWidthButton, .caption = "半角转全角"},
    {.row = Row(Ctl::ConvertWidthButton, "按钮19", K::Button, "全角转半角", {128, 20, 96, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  // Only the half-width radio button is read; when it is unchecked the run converts to full width.
  return WidthOperation(in.Checked(Ctl::ToHalfWidthRadio));
}

constexpr Example kExamples[] = {
    {"ＡＢＣ１２３：第１集．ＭＰ４", {}, "ABC123：第1集.MP4"},
    {"Vol 1.mp4", {{{Ctl::ToFullWidthRadio, kOn}}}, "Ｖｏｌ　１.mp4"},
};

}  // namespace

const OperationUnit kConvertWidthUnit = {"全角转半角", kPanel, Build, kExamples};
