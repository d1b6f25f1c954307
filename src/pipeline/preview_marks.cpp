#include "pipeline/preview_marks.h"

#include <unordered_map>
#include <unordered_set>

#include "pipeline/safe_rename.h"
#include "pipeline/window_state.h"
#include "platform/file_system.h"
#include "text/name_case.h"

namespace {

enum class State { Unknown, Visiting, Goes, Fails };

bool Proposes(const NameRow& row) {
  return !row.name.empty() && !row.proposal.empty();
}

}  // namespace

std::vector<bool> UnrenamableRows(const std::vector<NameRow>& rows,
                                  const std::vector<std::string>& folderItems) {
  const size_t n = rows.size();
  std::vector<std::string> target(n);  // each proposal as the disk tells it apart
  std::unordered_map<std::string, std::vector<size_t>> proposers;  // target -> its rows, in order
  std::unordered_map<std::string, size_t> holders;  // name, by NameOnDiskKey -> its row
  for (size_t i = 0; i < n; ++i) {
    if (!Proposes(rows[i])) continue;
    target[i] = NameOnDiskKey(rows[i].proposal);
    proposers[target[i]].push_back(i);
    holders.emplace(NameOnDiskKey(rows[i].name), i);
  }
  std::unordered_set<std::string> items;
  for (const std::string& item : folderItems) items.insert(NameOnDiskKey(item));
  for (const NameRow& row : rows) {  // a row that is not renamed keeps its item there
    if (!row.name.empty() && row.proposal.empty()) items.insert(NameOnDiskKey(row.name));
  }

  // The rename guard refuses the row, or there is nothing to rename.
  auto refused = [&](size_t i) {
    const NameRow& row = rows[i];
    return row.proposal == row.name || !IsExistingName(row.name) || !IsPlainName(row.proposal);
  };
  // Of the rows that propose one name, execute renames only one: the row whose own item has
  // that name (a change of letter case only), else the first row that the guard lets through,
  // whenever the name is free; the others keep their names.
  std::vector<bool> loses(n);
  for (const auto& [name, group] : proposers) {
    if (group.size() < 2) continue;
    const auto holder = holders.find(name);
    size_t winner = n;
    if (holder != holders.end() && target[holder->second] == name) {
      winner = holder->second;
    } else {
      for (size_t row : group) {
        if (!refused(row)) {
          winner = row;
          break;
        }
      }
    }
    for (size_t row : group) loses[row] = row != winner;
  }

  std::vector<State> state(n, State::Unknown);
  // Fails on its own, without looking at the row that holds the proposed name.
  auto failsAlone = [&](size_t i) { return refused(i) || loses[i]; };
  for (size_t start = 0; start < n; ++start) {
    if (!Proposes(rows[start]) || state[start] != State::Unknown) continue;
    // Follow the chain of rows whose proposed name the next row holds, until its end decides
    // for the whole chain: a free name, an item that stays, a failing row or a cycle.
    std::vector<size_t> chain;
    size_t at = start;
    State verdict = State::Goes;
    for (;;) {
      if (state[at] == State::Goes || state[at] == State::Fails) {
        verdict = state[at];
        break;
      }
      if (state[at] == State::Visiting) {  // a cycle: a swap never goes through
        verdict = State::Fails;
        break;
      }
      state[at] = State::Visiting;
      chain.push_back(at);
      if (failsAlone(at)) {
        verdict = State::Fails;
        break;
      }
      const auto holder = holders.find(target[at]);
      if (holder != holders.end() && holder->second != at) {
        at = holder->second;
        continue;
      }
      if (holder == holders.end() && items.count(target[at])) verdict = State::Fails;
      break;
    }
    for (size_t row : chain) state[row] = verdict;
  }
  std::vector<bool> marked(n);
  for (size_t i = 0; i < n; ++i) marked[i] = state[i] == State::Fails;
  return marked;
}
