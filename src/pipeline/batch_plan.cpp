#include "pipeline/batch_plan.h"

#include <unordered_map>
#include <unordered_set>

#include "pipeline/safe_rename.h"
#include "text/gb18030.h"
#include "text/name_case.h"

namespace {

constexpr int kMaxNameUnits = 255;
constexpr size_t kNone = static_cast<size_t>(-1);

// Where the walk over the rows stands for one row.
enum class State { Unknown, Visiting, Decided };

// Why a row fails on its own, without looking at the other rows; `Goes` when it does not.
Verdict AloneVerdict(const PlanRow& row, bool itemThere) {
  if (!itemThere) return Verdict::ItemGone;
  if (row.proposal == row.name) return Verdict::Unchanged;
  if (!NewNameAllowed(row.proposal)) return Verdict::Illegal;
  // A UTF-16 name never has more units than its GB18030 form has bytes.
  if (row.proposal.size() > kMaxNameUnits && Utf16Length(row.proposal) > kMaxNameUnits) {
    return Verdict::TooLong;
  }
  return Verdict::Goes;
}

// A name in the folder for a cycle's temporary step: "~vr-<n>-<the row's name>" when that is a
// legal name within the limit, else "~vr-<n>"; no item has it and no row proposes it.
std::string TemporaryName(const std::string& original, unsigned& counter,
                          std::unordered_set<std::string>& used) {
  for (;;) {
    const std::string tag = "~vr-" + std::to_string(++counter);
    std::string name = tag + "-" + original;
    if (!NewNameAllowed(name) ||
        (name.size() > kMaxNameUnits && Utf16Length(name) > kMaxNameUnits)) {
      name = tag;
    }
    if (used.insert(NameOnDiskKey(name)).second) return name;
  }
}

}  // namespace

bool NewNameAllowed(const std::string& name) {
  return IsPlainName(name);
}

int Utf16Length(const std::string& name) {
  const auto wide = Utf16FromGb18030(name);
  return wide ? static_cast<int>(wide->size()) : -1;
}

std::string VerdictText(const RowVerdict& verdict) {
  switch (verdict.verdict) {
    case Verdict::Goes:
      return {};
    case Verdict::SameAsRow:
      return "新名字和第" + std::to_string(verdict.otherListRow + 1) + "行的相同";
    case Verdict::Taken:
      return "新名字已被占用";
    case Verdict::Illegal:
      return "新名字不合法";
    case Verdict::TooLong:
      return "新名字太长";
    case Verdict::Unchanged:
      return "和原名相同";
    case Verdict::ItemGone:
      return "原项目已不存在";
  }
  return {};
}

BatchPlan PlanBatch(const std::vector<PlanRow>& rows, const std::vector<std::string>& folderItems) {
  const size_t n = rows.size();
  BatchPlan plan;
  plan.verdicts.resize(n);

  std::vector<std::string> nameKeys(n), proposalKeys(n);
  for (size_t i = 0; i < n; ++i) {
    nameKeys[i] = NameOnDiskKey(rows[i].name);
    proposalKeys[i] = NameOnDiskKey(rows[i].proposal);
  }
  std::unordered_set<std::string> items;
  items.reserve(folderItems.size());
  for (const std::string& item : folderItems) items.insert(NameOnDiskKey(item));

  // The row that holds each name on disk: the first row naming an item that is there. A later
  // row naming the same item finds it held already and fails as gone: the item is the first's.
  std::unordered_map<std::string_view, size_t> holders;
  holders.reserve(n);
  std::vector<bool> itemThere(n);
  for (size_t i = 0; i < n; ++i) {
    itemThere[i] = items.count(nameKeys[i]) && holders.emplace(nameKeys[i], i).second;
  }
  std::vector<Verdict> alone(n);
  for (size_t i = 0; i < n; ++i) alone[i] = AloneVerdict(rows[i], itemThere[i]);
  // The first two rows proposing each name, for "新名字和第N行的相同": only rows that could
  // go otherwise, so that a row keeping its name or refused never blocks another's proposal.
  struct Proposers {
    size_t first = kNone, second = kNone;
  };
  std::unordered_map<std::string_view, Proposers> proposers;
  proposers.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    if (alone[i] != Verdict::Goes) continue;
    Proposers& p = proposers[proposalKeys[i]];
    if (p.first == kNone) {
      p.first = i;
    } else if (p.second == kNone) {
      p.second = i;
    }
  }

  // A row that does not fail alone waits on at most one row: the one holding its new name. No
  // two such rows propose the same name, so at most one row waits on each: the rows form paths
  // and simple cycles, and each is walked once.
  std::vector<State> state(n, State::Unknown);
  std::vector<size_t> waitsOn(n, kNone);
  std::vector<bool> hasWaiter(n), inCycle(n);
  std::vector<std::vector<size_t>> cycles;
  std::vector<size_t> walk;
  for (size_t start = 0; start < n; ++start) {
    if (state[start] != State::Unknown) continue;
    walk.clear();
    size_t at = start;
    Verdict verdict = Verdict::Goes;
    for (;;) {
      if (state[at] == State::Decided) {
        verdict = plan.verdicts[at].verdict == Verdict::Goes ? Verdict::Goes : Verdict::Taken;
        break;
      }
      if (state[at] == State::Visiting) {  // back at the start: a cycle, which goes
        cycles.push_back(walk);
        for (size_t row : walk) inCycle[row] = true;
        break;
      }
      state[at] = State::Visiting;
      walk.push_back(at);
      const Proposers* p = alone[at] == Verdict::Goes ? &proposers[proposalKeys[at]] : nullptr;
      if (!p || p->second != kNone) {
        plan.verdicts[at].verdict = p ? Verdict::SameAsRow : alone[at];
        if (p) plan.verdicts[at].otherListRow = rows[p->first == at ? p->second : p->first].listRow;
        state[at] = State::Decided;
        walk.pop_back();
        verdict = Verdict::Taken;  // the rows before it wait on the name it keeps
        break;
      }
      const auto holder = holders.find(proposalKeys[at]);
      if (holder != holders.end() && holder->second != at) {
        waitsOn[at] = holder->second;
        hasWaiter[holder->second] = true;
        at = holder->second;
        continue;
      }
      // Free, or the row's own item (a case-only rename), or held by an item that stays.
      if (holder == holders.end() && items.count(proposalKeys[at])) verdict = Verdict::Taken;
      break;
    }
    for (size_t row : walk) {
      plan.verdicts[row].verdict = verdict;
      state[row] = State::Decided;
    }
  }

  // Every path, from the row whose new name is free back to the row nobody waits on.
  plan.steps.reserve(n + cycles.size());
  for (size_t head = 0; head < n; ++head) {
    if (hasWaiter[head] || inCycle[head] || plan.verdicts[head].verdict != Verdict::Goes) continue;
    walk.clear();
    for (size_t at = head; at != kNone; at = waitsOn[at]) walk.push_back(at);
    for (auto row = walk.rbegin(); row != walk.rend(); ++row) {
      plan.steps.push_back({rows[*row].name, rows[*row].proposal, *row, true});
    }
  }
  // Every cycle: its first row steps aside to a temporary name, the others follow it round,
  // and the first row takes its new name last.
  if (!cycles.empty()) {
    std::unordered_set<std::string> used = std::move(items);
    for (const std::string& key : proposalKeys) used.insert(key);
    unsigned counter = 0;
    for (const std::vector<size_t>& cycle : cycles) {
      const size_t first = cycle.front();
      const std::string temporary = TemporaryName(rows[first].name, counter, used);
      plan.steps.push_back({rows[first].name, temporary, first, false});
      for (auto row = cycle.rbegin(); row + 1 != cycle.rend(); ++row) {
        plan.steps.push_back({rows[*row].name, rows[*row].proposal, *row, true});
      }
      plan.steps.push_back({temporary, rows[first].proposal, first, true});
    }
  }
  return plan;
}
