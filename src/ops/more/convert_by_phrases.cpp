#include "ops/more/convert_by_phrases.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "ops/more/chinese_phrases_table.h"
#include "ops/operation_unit.h"
#include "pipeline/messages.h"
#include "text/gb18030.h"
#include "text/text.h"

namespace {

struct Entry {
  std::string_view key;
  std::string_view value;  // "=" stands for the key's character at the same place
};

// The entry of the line that holds byte `at`; `from` is the start of a line at or before it.
// Returns the entry and the start of the next line.
std::pair<Entry, size_t> LineAround(std::string_view table, size_t from, size_t at) {
  size_t start = at;
  while (start > from && table[start - 1] != '\n') --start;
  const size_t tab = table.find('\t', start);
  const size_t end = table.find('\n', tab);
  return {{table.substr(start, tab - start), table.substr(tab + 1, end - tab - 1)}, end + 1};
}

// The entry with the greatest key not above `text` (bytes compared unsigned), by bisection over
// the bytes of the table: each probe reads the line around the middle byte.
std::optional<Entry> GreatestKeyNotAbove(std::string_view table, std::string_view text) {
  std::optional<Entry> found;
  size_t low = 0, high = table.size();  // `low` is always the start of a line
  while (low < high) {
    const auto [entry, next] = LineAround(table, low, low + (high - low) / 2);
    if (entry.key <= text) {
      found = entry;
      low = next;
    } else {
      high = static_cast<size_t>(entry.key.data() - table.data());
    }
  }
  return found;
}

// The entry with the longest key that `text` begins with. Every such key sorts at or below
// `text`. When the greatest key not above `text` does not begin it, no key longer than their
// common beginning does either (it would sort between the two), so the search goes on with that
// beginning, shorter each time.
std::optional<Entry> LongestKeyAtStart(std::string_view table, std::string_view text) {
  while (!text.empty()) {
    const std::optional<Entry> entry = GreatestKeyNotAbove(table, text);
    if (!entry) return std::nullopt;
    if (text.starts_with(entry->key)) return entry;
    const auto common =
        std::mismatch(entry->key.begin(), entry->key.end(), text.begin(), text.end()).second;
    text = text.substr(0, static_cast<size_t>(common - text.begin()));
  }
  return std::nullopt;
}

void AppendValue(std::string& out, const Entry& entry) {
  size_t k = 0;
  for (size_t v = 0; v < entry.value.size();) {
    const size_t length = CharLength(entry.value, v);
    const size_t keyLength = k < entry.key.size() ? CharLength(entry.key, k) : 0;
    if (entry.value[v] == '=')
      out.append(entry.key.substr(k, keyLength));
    else
      out.append(entry.value.substr(v, length));
    v += length;
    k += keyLength;
  }
}

}  // namespace

std::string ConvertByPhrases(std::string_view name, ConversionDirection direction) {
  // Keys and values are whole characters, so over a valid name every match ends on a character
  // boundary and the result is valid too.
  if (!Utf16FromGb18030(name)) return {};
  const PhraseTables tables = direction == ConversionDirection::ToSimplified
                                  ? TraditionalToSimplifiedTables()
                                  : SimplifiedToTraditionalTables();
  std::string converted;
  converted.reserve(name.size() + name.size() / 2);
  for (size_t i = 0; i < name.size();) {
    const std::string_view rest = name.substr(i);
    // No key holds a one-byte character: ASCII needs no search.
    const bool multiByte = CharLength(name, i) > 1;
    std::optional<Entry> entry;
    if (multiByte) entry = LongestKeyAtStart(tables.phrases, rest);
    if (multiByte && !entry) entry = LongestKeyAtStart(tables.characters, rest);
    if (entry) {
      AppendValue(converted, *entry);
      i += entry->key.size();
    } else {
      const size_t length = CharLength(name, i);
      converted.append(name.substr(i, length));
      i += length;
    }
  }
  return converted == name ? std::string() : converted;
}

RenameOperation ConvertByPhrasesOperation(ConversionDirection direction) {
  RenameOperation op;
  op.rule = [direction](const RenameItem& item) { return ConvertByPhrases(item.name, direction); };
  op.report = ReportRenamedCount(Icon::Information);
  return op;
}

namespace {

using K = ControlKind;
using panel::Row;
constexpr int kPage = 3;
constexpr Ctl kGroup = Ctl::PhrasesGroup;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = Row(kGroup, "分组框26", K::GroupBox, "繁简（按词组）", {11, 381, 256, 64}, 0, Ctl::PageTabs, kPage)},
    {.row = Row(Ctl::PhrasesToSimplifiedRadio, "单选框19", K::Radio, "繁转简", {16, 16, 64, 20}, 12, kGroup, kPage), .checkedAtStart = true, .click = ClickRole::Radio, .partner = Ctl::PhrasesToTraditionalRadio},
    {.row = Row(Ctl::PhrasesToTraditionalRadio, "单选框20", K::Radio, "简转繁", {16, 39, 64, 20}, 12, kGroup, kPage), .click = ClickRole::Radio, .partner = Ctl::PhrasesToSimplifiedRadio},
    {.row = Row(Ctl::ConvertByPhrasesButton, "按钮24", K::Button, "按词组转换", {128, 20, 96, 30}, 13, kGroup, kPage), .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs& in, const AppState&) {
  return ConvertByPhrasesOperation(in.Checked(Ctl::PhrasesToSimplifiedRadio)
                                       ? ConversionDirection::ToSimplified
                                       : ConversionDirection::ToTraditional);
}

constexpr Example kExamples[] = {
    {"頭髮與發育.txt", {}, "头发与发育.txt"},
    {"发育和细面.txt", {{{Ctl::PhrasesToTraditionalRadio, kOn}}}, "發育和細麪.txt"},
};

}  // namespace

const OperationUnit kConvertByPhrasesUnit = {"按词组转换", kPanel, Build, kExamples};
