// Every rule over a listing of episode names, one benchmark per rule, grouped by family.
#include <functional>

#include "bench_support.h"
#include "episode_names.h"
#include "ops/add/add_after_extension.h"
#include "ops/add/add_after_number.h"
#include "ops/add/add_at_ends.h"
#include "ops/add/add_at_marker.h"
#include "ops/add/sequence_number.h"
#include "ops/add/video_number.h"
#include "ops/delete/delete_at_marker.h"
#include "ops/delete/delete_between.h"
#include "ops/delete/delete_occurrences.h"
#include "ops/more/convert_by_phrases.h"
#include "ops/more/full_half_width.h"
#include "ops/name_part.h"
#include "ops/replace/change_extension.h"
#include "ops/replace/chinese_conversion.h"
#include "ops/replace/chinese_numerals.h"
#include "ops/replace/pad_number.h"
#include "ops/replace/replace_text.h"

namespace {

// A default-constructed platform mapping, built once at namespace scope with the converter below,
// so no conversion setup falls inside any timed loop.
const PlatformChineseMapping kNoPlatformMapping;
const ChineseConverter kToTraditional(ConversionDirection::ToTraditional, kNoPlatformMapping);

// One benchmark per case: `name` follows "Rule/" in the benchmark's name, and `rule` is called
// once per item in every iteration.
struct RuleCase {
  const char* name;
  RenameRule rule;
};

// Each rule with inputs that match a good share of the names, as a user would choose them.
const RuleCase kRules[] = {
    {"delete/between",
     [](const RenameItem& item) {
       // The rules that work on `item.stem` hand their result to WithExtension together with the
       // item, unlike the rules below that take `item.name` whole.
       return WithExtension(
           item, DeleteBetween(item.stem, {"[", "]", Occurrence::First, Occurrence::First, true}));
     }},
    {"delete/left_of_marker",
     [](const RenameItem& item) {
       return WithExtension(item, DeleteLeft(item.stem, {" ", Occurrence::First, true}));
     }},
    {"delete/right_of_marker",
     [](const RenameItem& item) {
       // The left deletion keys on the first space and the right deletion on the last, so on a
       // name with several spaces the two cut at different places.
       return WithExtension(item, DeleteRight(item.stem, {" ", Occurrence::Last, false}));
     }},
    {"delete/occurrences",
     [](const RenameItem& item) {
       return WithExtension(item, DeleteOccurrences(item.stem, {"第", 1, false}));
     }},
    {"replace/text",
     [](const RenameItem& item) {
       return WithExtension(item, ReplaceInName(item.stem, {"集", "话", 1, false, false}));
     }},
    {"replace/chinese_conversion",
     [](const RenameItem& item) { return ConvertChineseName(item, kToTraditional); }},
    {"replace/chinese_numerals", [](const RenameItem& item) { return NumeralToDigits(item.name); }},
    {"replace/pad_number",
     [](const RenameItem& item) { return PadLeadingNumber(item.name, PadWidthFor(item.count)); }},
    {"replace/change_extension",
     [](const RenameItem& item) { return ChangeExtension(item.stem, ".mp4"); }},
    {"add/at_front", [](const RenameItem& item) { return AddAtFront(item, "新_"); }},
    {"add/at_end", [](const RenameItem& item) { return AddAtEnd(item, "-完"); }},
    {"add/at_marker",
     [](const RenameItem& item) {
       return WithExtension(item, AddAtMarker(item.stem, {"第", "新", Occurrence::First, true}));
     }},
    {"add/after_extension",
     [](const RenameItem& item) { return AppendAfterExtension(item.name, ".bak"); }},
    {"add/after_number", [](const RenameItem& item) { return AddAfterNumber(item.name, "."); }},
    {"add/sequence_number",
     [](const RenameItem& item) {
       // The item's index and the listing's count are passed along, so each name's sequence number
       // depends on its place in the listing.
       return AddSequenceNumber(item.name, item.index, item.count, "_");
     }},
    {"add/video_number", [](const RenameItem& item) { return AddVideoNumber(item, "012345678"); }},
    // The names are simplified Chinese: to traditional converts most of them, to simplified
    // searches the tables as often and converts none.
    {"more/by_phrases_to_traditional",
     [](const RenameItem& item) {
       return ConvertByPhrases(item.name, ConversionDirection::ToTraditional);
     }},
    {"more/by_phrases_to_simplified",
     [](const RenameItem& item) {
       // The same tables are searched as for the traditional direction, so the difference between
       // the two timings shows the cost of converting.
       return ConvertByPhrases(item.name, ConversionDirection::ToSimplified);
     }},
    {"more/half_width", [](const RenameItem& item) { return ToHalfWidth(item.name); }},
    {"more/full_width", [](const RenameItem& item) { return FullWidthName(item); }},
};

// The names and items are made once, outside the timed loop; each iteration applies the rule to
// every item of the listing.
void RunRule(benchmark::State& state, const RenameRule& rule) {
  const std::vector<RenameItem> items =
      FileItems(EpisodeNames(static_cast<size_t>(state.range(0))));
  for (auto _ : state) {
    // DoNotOptimize keeps each result alive, so the compiler cannot drop a call whose value goes
    // unused.
    for (const RenameItem& item : items) benchmark::DoNotOptimize(rule(item));
  }
  PerItem(state, state.range(0));
}

// Runs at static initialization, before the benchmark library's main, and registers each case of
// kRules; the flag itself is never read.
const bool kRegistered = [] {
  for (const RuleCase& rule : kRules) {
    // For example, "add/at_end" becomes "Rule/add/at_end", run at the small and large sizes.
    benchmark::RegisterBenchmark((std::string("Rule/") + rule.name).c_str(), RunRule, rule.rule)
        ->Arg(kSmall)
        ->Arg(kLarge)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
