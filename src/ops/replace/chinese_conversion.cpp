#include "ops/replace/chinese_conversion.h"

#include <algorithm>
#include <span>

#include "ops/operation_unit.h"
#include "ops/replace/chinese_table.h"
#include "pipeline/messages.h"
#include "text/text.h"

namespace {

// Texts that every working mapping converts, one for each direction.
std::string Probe(ConversionDirection direction) {
  return direction == ConversionDirection::ToSimplified ? "電腦" : "电脑";
}

std::span<const CharPair> PairsFor(ConversionDirection direction) {
  return direction == ConversionDirection::ToSimplified ? TraditionalToSimplifiedPairs()
                                                        : SimplifiedToTraditionalPairs();
}

// The bytes of the character of `length` bytes at `index`, read as one big-endian number.
uint32_t CodeAt(std::string_view text, size_t index, size_t length) {
  uint32_t code = 0;
  for (size_t k = 0; k < length; ++k)
    code = code << 8 | static_cast<unsigned char>(text[index + k]);
  return code;
}

void AppendCode(std::string& out, uint32_t code) {
  if (code > 0xFFFF) {
    out += static_cast<char>(code >> 24);
    out += static_cast<char>(code >> 16 & 0xFF);
  }
  out += static_cast<char>(code >> 8 & 0xFF);
  out += static_cast<char>(code & 0xFF);
}

// Whether the multi-byte character of `length` bytes at `index` is one that GB18030 has: a
// two-byte character needs a trail byte of 0x40-0xFE but 0x7F (CharLength checks the shape of
// a four-byte one).
bool IsWholeCharacter(std::string_view text, size_t index, size_t length) {
  if (length != 2) return true;
  const auto trail = static_cast<unsigned char>(text[index + 1]);
  return trail >= 0x40 && trail <= 0xFE && trail != 0x7F;
}

// The platform's result when it is usable for this text.
std::optional<std::string> MapWithPlatform(const PlatformChineseMapping& platform,
                                           const std::string& text, ConversionDirection direction) {
  if (!platform) return std::nullopt;
  std::optional<std::string> mapped =
      platform(text, direction == ConversionDirection::ToSimplified);
  if (!mapped || !KeepsCharacterLayout(text, *mapped)) return std::nullopt;
  return mapped;
}

}  // namespace

std::string ConvertWithTable(std::string_view text, ConversionDirection direction) {
  const std::span<const CharPair> pairs = PairsFor(direction);
  std::string converted;
  converted.reserve(text.size());
  bool afterCutShort = false;  // after a four-byte sequence cut short ([81-FE][30-39])
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharLength(text, i);
    const uint32_t code = length == 1 ? 0 : CodeAt(text, i, length);
    auto found = std::lower_bound(pairs.begin(), pairs.end(), code,
                                  [](const CharPair& pair, uint32_t c) { return pair.from < c; });
    // A four-byte counterpart there would join the broken sequence before it into one
    // character and shift every character after it.
    if (length > 1 && found != pairs.end() && found->from == code &&
        !(afterCutShort && found->to > 0xFFFF)) {
      AppendCode(converted, found->to);
    } else {
      converted.append(text.substr(i, length));
    }
    afterCutShort = length == 2 && IsFourByteDigit(text[i + 1]);
    i += length;
  }
  return converted;
}

bool KeepsCharacterLayout(std::string_view original, std::string_view converted) {
  size_t i = 0, j = 0;
  for (; i < original.size() && j < converted.size();
       i += CharLength(original, i), j += CharLength(converted, j)) {
    const size_t length = CharLength(original, i);
    const size_t convertedLength = CharLength(converted, j);
    if ((length == 1) != (convertedLength == 1)) return false;
    if (length == 1 && original[i] != converted[j]) return false;
    const bool kept = original.substr(i, length) == converted.substr(j, convertedLength);
    if (length > 1 && !kept && !IsWholeCharacter(converted, j, convertedLength)) return false;
  }
  return i == original.size() && j == converted.size();
}

ChineseConverter::ChineseConverter(ConversionDirection direction,
                                   const PlatformChineseMapping& platform)
    : direction_(direction), platform_(platform) {
  // Some systems accept the request and change nothing: trust the platform only when it
  // converts a text that certainly has counterparts.
  const std::string probe = Probe(direction);
  const std::optional<std::string> mapped = MapWithPlatform(platform, probe, direction);
  usePlatform_ = mapped && *mapped != probe;
}

std::string ChineseConverter::operator()(const std::string& text) const {
  if (usePlatform_) {
    if (std::optional<std::string> mapped = MapWithPlatform(platform_, text, direction_)) {
      return *mapped;
    }
  }
  return ConvertWithTable(text, direction_);
}

std::string ConvertChineseName(const RenameItem& item, const ChineseConverter& convert) {
  const std::string converted = convert(item.name);
  return converted == item.name ? std::string() : converted;
}

RenameOperation ConvertChineseOperation(ConversionDirection direction,
                                        const PlatformChineseMapping& platform) {
  RenameOperation op;
  op.rule = [convert = ChineseConverter(direction, platform)](const RenameItem& item) {
    return ConvertChineseName(item, convert);
  };
  op.report = ReportRenamedCount(Icon::None, "个文件被改名");
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::ChineseConversionGroup, "分组框16", K::GroupBox, "繁简体之间的转换", {11, 169, 248, 64}, 0, false, Ctl::PageTabs, 1, false}},
    {.row = {Ctl::ToSimplifiedRadio, "单选框15", K::Radio, "繁转简", {32, 16, 64, 20}, 12, false, Ctl::ChineseConversionGroup, 1, false}, .checkedAtStart = true, .click = ClickRole::CaptionedRadio, .partner = Ctl::ToTraditionalRadio, .captioned = Ctl::ConvertChineseButton, .caption = "繁转简"},
    {.row = {Ctl::ToTraditionalRadio, "单选框16", K::Radio, "简转繁", {32, 39, 56, 20}, 12, false, Ctl::ChineseConversionGroup, 1, false}, .click = ClickRole::CaptionedRadio, .partner = Ctl::ToSimplifiedRadio, .captioned = Ctl::ConvertChineseButton, .caption = "简转繁"},
    {.row = {Ctl::ConvertChineseButton, "按钮5", K::Button, "繁转简", {113, 21, 88, 30}, 13, false, Ctl::ChineseConversionGroup, 1, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState& app) {
  const ConversionDirection direction = in.Checked(Ctl::ToSimplifiedRadio)
                                            ? ConversionDirection::ToSimplified
                                            : ConversionDirection::ToTraditional;
  return ConvertChineseOperation(direction, app.chineseMapping);
}

constexpr Example kExamples[] = {
    {"電腦課.txt", {}, "电脑课.txt"},
    {"电脑课.txt", {{{Ctl::ToTraditionalRadio, kOn}}}, "電腦課.txt"},
};

}  // namespace

const OperationUnit kConvertChineseUnit = {"繁转简", kPanel, Build, kExamples};
