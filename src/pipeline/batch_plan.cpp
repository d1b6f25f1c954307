#include "pipeline/batch_plan.h"

#include <cstdint>
#include <functional>
#include <string_view>

#include "pipeline/safe_rename.h"
#include "text/gb18030.h"
#include "text/name_case.h"

namespace {

constexpr size_t kNone = static_cast<size_t>(-1);
constexpr uint32_t kNoEntry = UINT32_MAX;

// The names of a plan by their key on disk, in one open-addressed table over one buffer of
// keys: the plan looks up every name a few times, and node-based maps of strings spend most of
// its time allocating and waiting for memory.
class NameTable {
 public:
  NameTable(size_t names, size_t bytes) {
    entries_.reserve(names);
    buffer_.reserve(bytes);
    Resize(Capacity(names));
  }
  // The entry (0, 1, 2, ... in the order of adding) of the name with this key, if any.
  uint32_t Find(std::string_view key) const { return slots_[SlotOf(key, Hash(key))].entry; }
  // The entry of the key, added when it is new.
  uint32_t Add(std::string_view key) {
    const size_t hash = Hash(key);
    Slot& slot = slots_[SlotOf(key, hash)];
    if (slot.entry != kNoEntry) return slot.entry;
    const auto entry = static_cast<uint32_t>(entries_.size());
    slot = {static_cast<uint32_t>(hash), entry};
    entries_.push_back({buffer_.size(), key.size()});
    buffer_.append(key);
    if (entries_.size() * 2 > slots_.size()) Resize(slots_.size() * 2);  // `slot` moves
    return entry;
  }
  size_t size() const { return entries_.size(); }

 private:
  struct Slot {
    uint32_t hash = 0;
    uint32_t entry = kNoEntry;
  };
  struct Entry {
    size_t offset;
    size_t length;
  };
  static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  static size_t Capacity(size_t names) {
    size_t capacity = 16;
    while (capacity < names * 2) capacity *= 2;
    return capacity;
  }
  std::string_view KeyOf(uint32_t entry) const {
    return std::string_view(buffer_).substr(entries_[entry].offset, entries_[entry].length);
  }
  // The slot holding `key`, or the empty slot where it belongs.
  size_t SlotOf(std::string_view key, size_t hash) const {
    for (size_t at = hash & mask_;; at = (at + 1) & mask_) {
      const Slot& slot = slots_[at];
      if (slot.entry == kNoEntry) return at;
      if (slot.hash == static_cast<uint32_t>(hash) && KeyOf(slot.entry) == key) return at;
    }
  }
  void Resize(size_t capacity) {
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    for (uint32_t entry = 0; entry < entries_.size(); ++entry) {
      const size_t hash = Hash(KeyOf(entry));
      size_t at = hash & mask_;
      while (slots_[at].entry != kNoEntry) at = (at + 1) & mask_;
      slots_[at] = {static_cast<uint32_t>(hash), entry};
    }
  }
  std::string buffer_;
  std::vector<Entry> entries_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

// Where the walk over the rows stands for one row.
enum class State { Unknown, Visiting, Decided };

// Why a row fails on its own, without looking at the other rows; `Goes` when it does not.
Verdict AloneVerdict(const PlanRow& row, bool itemThere) {
  if (!itemThere) return Verdict::ItemGone;
  if (row.proposal == row.name) return Verdict::Unchanged;
  // Before the guard, which refuses a long name too: the row says which of the two it is.
  // A UTF-16 name never has more units than its GB18030 form has bytes.
  if (row.proposal.size() > kMaxNameUnits && Utf16Length(row.proposal) > kMaxNameUnits) {
    return Verdict::TooLong;
  }
  if (!NewNameAllowed(row.proposal)) return Verdict::Illegal;
  return Verdict::Goes;
}

// A name in the folder for a cycle's temporary step: "~vr-<n>-<the row's name>" when that is a
// legal name within the limit, else "~vr-<n>"; no item has it and no row proposes it.
std::string TemporaryName(std::string_view original, unsigned& counter, NameTable& names) {
  for (;;) {
    const std::string tag = "~vr-" + std::to_string(++counter);
    std::string name = tag + "-";
    name += original;
    if (!NewNameAllowed(name) ||
        (name.size() > kMaxNameUnits && Utf16Length(name) > kMaxNameUnits)) {
      name = tag;
    }
    const size_t before = names.size();
    names.Add(NameOnDiskKey(name));
    if (names.size() > before) return name;
  }
}

}  // namespace

bool NewNameAllowed(std::string_view name) {
  return IsPlainName(name);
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

namespace {

BatchPlan Plan(const std::vector<PlanRow>& rows, const std::vector<std::string>& folderItems,
               bool rowItemsThere, bool withSteps) {
  const size_t n = rows.size();
  BatchPlan plan;
  plan.verdicts.resize(n);

  // Every name by its key: the items first, then the proposals. Per entry: whether an item has
  // it, the row holding it (the first row naming an item that is there; a later row naming the
  // same item fails as gone, the item being the first's), and the first two rows proposing it,
  // for "新名字和第N行的相同".
  size_t bytes = 0;
  for (const std::string& item : folderItems) bytes += item.size();
  for (const PlanRow& row : rows)
    bytes += row.proposal.size() + (rowItemsThere ? row.name.size() : 0);
  NameTable names(folderItems.size() + n * (rowItemsThere ? 2 : 1), bytes);
  for (const std::string& item : folderItems) names.Add(NameOnDiskKey(item));
  std::vector<uint32_t> nameEntry(n), proposalEntry(n);
  for (size_t i = 0; i < n; ++i) {
    const std::string key = NameOnDiskKey(rows[i].name);
    nameEntry[i] = rowItemsThere ? names.Add(key) : names.Find(key);
  }
  const size_t items = names.size();
  for (size_t i = 0; i < n; ++i) proposalEntry[i] = names.Add(NameOnDiskKey(rows[i].proposal));
  std::vector<size_t> holder(names.size(), kNone), firstProposer(names.size(), kNone),
      secondProposer(names.size(), kNone);
  std::vector<Verdict> alone(n);
  for (size_t i = 0; i < n; ++i) {
    const uint32_t entry = nameEntry[i];
    const bool itemThere = entry != kNoEntry && entry < items && holder[entry] == kNone;
    if (itemThere) holder[entry] = i;
    alone[i] = AloneVerdict(rows[i], itemThere);
    // Only a row that could go otherwise proposes its name: a row keeping its name or refused
    // never blocks another's proposal.
    if (alone[i] != Verdict::Goes) continue;
    size_t& proposer = firstProposer[proposalEntry[i]] == kNone ? firstProposer[proposalEntry[i]]
                                                                : secondProposer[proposalEntry[i]];
    if (proposer == kNone) proposer = i;
  }

  // A row that does not fail alone waits on at most one row: the one holding its new name. No
  // two such rows propose the same name, so at most one row waits on each: the rows form paths
  // and simple cycles, and each is walked once.
  std::vector<State> state(n, State::Unknown);
  std::vector<size_t> waitsOn(n, kNone);
  std::vector<bool> hasWaiter(n), inCycle(n);
  std::vector<size_t> cycleRows, cycleEnds;  // the cycles one after another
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
        cycleRows.insert(cycleRows.end(), walk.begin(), walk.end());
        cycleEnds.push_back(cycleRows.size());
        for (size_t row : walk) inCycle[row] = true;
        break;
      }
      state[at] = State::Visiting;
      walk.push_back(at);
      const uint32_t target = proposalEntry[at];
      if (alone[at] != Verdict::Goes || secondProposer[target] != kNone) {
        RowVerdict& decided = plan.verdicts[at];
        decided.verdict = alone[at] != Verdict::Goes ? alone[at] : Verdict::SameAsRow;
        if (decided.verdict == Verdict::SameAsRow) {
          const size_t other =
              firstProposer[target] == at ? secondProposer[target] : firstProposer[target];
          decided.otherListRow = rows[other].listRow;
        }
        state[at] = State::Decided;
        walk.pop_back();
        verdict = Verdict::Taken;  // the rows before it wait on the name it keeps
        break;
      }
      if (holder[target] != kNone && holder[target] != at) {
        waitsOn[at] = holder[target];
        hasWaiter[holder[target]] = true;
        at = holder[target];
        continue;
      }
      // Free, or the row's own item (a case-only rename), or held by an item that stays.
      if (holder[target] == kNone && target < items) verdict = Verdict::Taken;
      break;
    }
    for (size_t row : walk) {
      plan.verdicts[row].verdict = verdict;
      state[row] = State::Decided;
    }
  }

  if (!withSteps) return plan;
  // Every path, from the row whose new name is free back to the row nobody waits on.
  plan.steps.reserve(n + cycleEnds.size());
  for (size_t head = 0; head < n; ++head) {
    if (hasWaiter[head] || inCycle[head] || plan.verdicts[head].verdict != Verdict::Goes) continue;
    walk.clear();
    for (size_t at = head; at != kNone; at = waitsOn[at]) walk.push_back(at);
    for (auto row = walk.rbegin(); row != walk.rend(); ++row) {
      plan.steps.push_back(
          {std::string(rows[*row].name), std::string(rows[*row].proposal), *row, true});
    }
  }
  // Every cycle: its first row steps aside to a temporary name, the others follow it round,
  // and the first row takes its new name last.
  unsigned counter = 0;
  for (size_t c = 0, begin = 0; c < cycleEnds.size(); begin = cycleEnds[c++]) {
    const size_t first = cycleRows[begin];
    const std::string temporary = TemporaryName(rows[first].name, counter, names);
    plan.steps.push_back({std::string(rows[first].name), temporary, first, false});
    for (size_t k = cycleEnds[c] - 1; k > begin; --k) {
      const size_t row = cycleRows[k];
      plan.steps.push_back(
          {std::string(rows[row].name), std::string(rows[row].proposal), row, true});
    }
    plan.steps.push_back({temporary, std::string(rows[first].proposal), first, true});
  }
  return plan;
}

}  // namespace

BatchPlan PlanBatch(const std::vector<PlanRow>& rows, const std::vector<std::string>& folderItems) {
  return Plan(rows, folderItems, false, true);
}

std::vector<RowVerdict> BatchVerdicts(const std::vector<PlanRow>& rows,
                                      const std::vector<std::string>& folderItems,
                                      bool rowItemsThere) {
  return Plan(rows, folderItems, rowItemsThere, false).verdicts;
}
