// The preview's rows and the execute planner, with no file system at all: one composed step
// ("最尾部加") with its marks, the plan of an execute of chains and swaps, sorting the rows and
// toggling every check box.
#include <utility>

#include "bench_support.h"
#include "episode_names.h"
#include "ops/add/add_at_ends.h"
#include "pipeline/batch_plan.h"
#include "pipeline/preview_rows.h"

namespace {

PreviewRows Filled(const std::vector<std::string>& names) {
  std::vector<ListedItem> listing;
  listing.reserve(names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    listing.push_back({names[i], false, static_cast<int64_t>((i * 7919) % names.size()),
                       static_cast<uint64_t>((i * 104729) % 1000), true});
  }
  PreviewRows rows;
  rows.Fill(std::move(listing));
  return rows;
}

const RenameRule kAddAtEnd = [](const RenameItem& item) { return AddAtEnd(item, "-完"); };

// One composed step over rows that already show a step, and the marks of its proposals.
void ComposedStepAndMarks(benchmark::State& state) {
  const std::vector<std::string> names = EpisodeNames(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    PreviewRows rows = Filled(names);
    rows.ApplyStep(kAddAtEnd, true);
    state.ResumeTiming();
    rows.ApplyStep(kAddAtEnd, true);
    benchmark::DoNotOptimize(rows.Mark().renamed);
  }
  PerItem(state, state.range(0));
}

// The plan of an execute in which every row's new name is another row's name: chains of ten
// rows and swaps, half of each (the sizes are multiples of 20).
void PlanChainsAndSwaps(benchmark::State& state) {
  const std::vector<std::string> names = EpisodeNames(static_cast<size_t>(state.range(0)));
  std::vector<PlanRow> rows;
  const size_t n = names.size();
  for (size_t i = 0; i < n; ++i) {
    const bool swap = i < n / 2;
    const std::string proposal = swap          ? names[i ^ 1]
                                 : i % 10 == 9 ? "新-" + names[i]
                                               : names[i + 1];
    rows.push_back({names[i], proposal, i});
  }
  for (auto _ : state) {
    const BatchPlan plan = PlanBatch(rows, names);
    benchmark::DoNotOptimize(plan.steps.data());
  }
  PerItem(state, state.range(0));
}

void Sort(benchmark::State& state, SortKey key) {
  const std::vector<std::string> names = EpisodeNames(static_cast<size_t>(state.range(0)));
  PreviewRows rows = Filled(names);
  for (auto _ : state) rows.SortBy(key);  // ascending and descending in turn
  PerItem(state, state.range(0));
}

void ToggleEveryCheckBox(benchmark::State& state) {
  const std::vector<std::string> names = EpisodeNames(static_cast<size_t>(state.range(0)));
  PreviewRows rows = Filled(names);
  for (auto _ : state) {
    rows.InvertChecks();
    benchmark::DoNotOptimize(rows[0].checked);
  }
  PerItem(state, state.range(0));
}

}  // namespace

BENCHMARK(ComposedStepAndMarks)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(PlanChainsAndSwaps)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sort, ByName, SortKey::Name)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Sort, ByTime, SortKey::Time)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ToggleEveryCheckBox)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMillisecond);
