/*
 * Implements the in-memory file system. Nodes are held in a vector in insertion order, and
 * `index_` maps each folded path, stripped of trailing backslashes, to its node's position. Every
 * lookup goes through Fold and Trimmed, so a path matches whatever its letter case and trailing
 * "\". Listings walk `nodes_` in order and compare folded parents. A rename rewrites the node and,
 * for a folder, every descendant's path and index entry. The hooks `refuseRename`, `refuseWrite`
 * and `onStep` let a test make operations fail or throw at chosen steps, while the counters record
 * what was asked.
 */
#include "fake_file_system.h"

#include <algorithm>

#include "text/gb18030.h"
#include "text/name_case.h"

namespace {

// Paths compare as the file system compares them: letter case over all of Unicode.
std::string Fold(const std::string& text) {
  // Every key and pattern goes through this one function, so lookup, listing, wildcard matching
  // and rename all agree on which names are equal.
  return NameOnDiskKey(text);
}

std::string Trimmed(std::string path) {
  while (!path.empty() && path.back() == '\\') path.pop_back();
  return path;
}

std::string ParentOf(const std::string& path) {
  // The parent is everything before the last backslash, e.g. "D:\f\a.txt" gives "D:\f", and a path
  // without a backslash has the empty parent.
  size_t slash = path.rfind('\\');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string WithSlash(const std::string& folder) {
  return Trimmed(folder) + "\\";
}

// A star matches zero or more characters by trying to skip the star, or else to consume one name
// character and keep the star; "?" matches exactly one character. For "*.txt" against "a.txt" the
// star consumes "a", and ".txt" then matches character by character.
bool Match(const char* p, const char* n) {
  if (*p == '\0') return *n == '\0';
  if (*p == '*') return Match(p + 1, n) || (*n != '\0' && Match(p, n + 1));
  if (*n == '\0') return false;
  if (*p == '?' || *p == *n) return Match(p + 1, n + 1);
  return false;
}

}  // namespace

bool WildcardMatch(const std::string& pattern, const std::string& name) {
  // Taken literally, "*.*" would require a dot, so it is special-cased to match names like "x" as
  // well.
  if (pattern == "*.*") return true;
  return Match(Fold(pattern).c_str(), Fold(name).c_str());
}

const FakeFileSystem::Node* FakeFileSystem::Find(const std::string& path) const {
  auto it = index_.find(Fold(Trimmed(path)));
  return it == index_.end() ? nullptr : &nodes_[it->second];
}

bool FakeFileSystem::Exists(const std::string& path) const {
  return Find(path) != nullptr;
}

std::string FakeFileSystem::Content(const std::string& path) const {
  const Node* node = Find(path);
  return node ? node->content : std::string();
}

void FakeFileSystem::Insert(Node node) {
  node.path = Trimmed(node.path);
  // The recorded position is the one the node takes after the push_back below.
  index_[Fold(node.path)] = nodes_.size();
  nodes_.push_back(std::move(node));
}

void FakeFileSystem::AddFile(const std::string& path, const std::string& content) {
  Insert({path, false, content});
}

void FakeFileSystem::AddFolder(const std::string& path) {
  Insert({path, true, ""});
}

void FakeFileSystem::SetModified(const std::string& path, int64_t modified) {
  auto it = index_.find(Fold(Trimmed(path)));
  // A path that is not present is silently ignored.
  if (it != index_.end()) nodes_[it->second].modified = modified;
}

void FakeFileSystem::ListWithDetails(
    const std::string& folder, const std::string& pattern, bool folders,
    const std::function<void(const std::string&, const ItemDetails&)>& found) {
  auto each = [&](const std::string& name) {
    // No node stands for "." or "..", so they are reported as folders with zero time and size.
    if (name == "." || name == "..") {
      found(name, {true, 0, 0});
      return;
    }
    // Each name comes from listing this folder, so its node exists and the dereference relies on
    // that.
    const Node& node = *Find(WithSlash(folder) + name);
    found(name, {node.folder, node.modified, node.folder ? 0 : node.content.size()});
  };
  if (folders) {
    ListFolders(folder, each);
  } else {
    ListFiles(folder, pattern, each);
  }
}

void FakeFileSystem::ForEachChild(const std::string& folder, bool folders,
                                  const std::function<void(const std::string&)>& found) const {
  const std::string parent = Fold(Trimmed(folder));
  for (const Node& node : nodes_) {
    // Nodes with an empty path are the ones ReplaceFileDurably removed. They stay in `nodes_` so
    // that positions in `index_` remain valid, and they are skipped here.
    if (node.path.empty() || node.folder != folders) continue;
    // The reported name is the part after the last backslash, in its stored letter case.
    if (Fold(ParentOf(node.path)) == parent) found(node.path.substr(node.path.rfind('\\') + 1));
  }
}

std::vector<std::string> FakeFileSystem::Names(const std::string& folder) const {
  std::vector<std::string> names;
  auto add = [&](const std::string& name) { names.push_back(name); };
  // Files come first and folders after, each group in insertion order.
  ForEachChild(folder, false, add);
  ForEachChild(folder, true, add);
  return names;
}

void FakeFileSystem::ListFiles(const std::string& folder, const std::string& pattern,
                               const std::function<void(const std::string&)>& found) {
  ForEachChild(folder, false, [&](const std::string& name) {
    if (WildcardMatch(pattern, name)) found(name);
  });
}

void FakeFileSystem::ListFolders(const std::string& folder,
                                 const std::function<void(const std::string&)>& found) {
  // "." and ".." are reported for any folder that exists or has a non-empty trimmed path; only the
  // empty path gets neither.
  if (Find(folder) || !Trimmed(folder).empty()) {
    found(".");
    found("..");
  }
  ForEachChild(folder, true, found);
}

bool FakeFileSystem::Rename(const std::string& from, const std::string& to) {
  // The call is recorded before any check, so refused and failed renames are listed too.
  renameCalls.emplace_back(from, to);
  if (refuseRename && refuseRename(from, to)) return false;
  auto it = index_.find(Fold(Trimmed(from)));
  if (it == index_.end()) return false;
  const std::string target = Trimmed(to);
  // A new name must be one that Windows can store: whole UTF-16, at most 255 units.
  const std::string newName = target.substr(target.rfind('\\') + 1);
  if (!Utf16FromGb18030(newName) || Utf16Length(newName) > 255) return false;
  auto existing = index_.find(Fold(target));
  // The target may already be indexed only as this same node, which is a change of letter case
  // alone (e.g. "ä.txt" to "Ä.txt"); any other existing node refuses the rename.
  if (existing != index_.end() && existing->second != it->second) return false;
  // Parents are implied, so a rename within the source's own folder succeeds even when that folder
  // was never added as a node.
  if (!Find(ParentOf(target)) && Fold(ParentOf(target)) != Fold(ParentOf(Trimmed(from)))) {
    return false;  // the target folder does not exist
  }
  size_t at = it->second;
  const std::string oldPath = nodes_[at].path;
  // The old key is erased before the new one is set, because a case-only rename gives both the
  // same key.
  index_.erase(it);
  nodes_[at].path = target;
  index_[Fold(target)] = at;
  if (nodes_[at].folder) {  // children move along
    // The trailing backslash keeps "D:\ab" from counting as a child of "D:\a".
    const std::string prefix = Fold(oldPath) + "\\";
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (Fold(nodes_[i].path).rfind(prefix, 0) != 0) continue;
      index_.erase(Fold(nodes_[i].path));
      // The old prefix is replaced and the stored tail kept, e.g. old "D:\a", target "D:\b" and
      // child "D:\a\x.txt" give "D:\b\x.txt".
      nodes_[i].path = target + nodes_[i].path.substr(oldPath.size());
      index_[Fold(nodes_[i].path)] = i;
    }
  }
  // This runs only after a successful rename, so a throwing callback ends the run with the rename
  // already done.
  if (onStep) onStep(Step::Renamed);
  return true;
}

bool FakeFileSystem::CreateFolder(const std::string& path) {
  const std::string folder = Trimmed(path);
  // Unlike Rename, this needs the parent to exist as a node; an implied parent does not count.
  if (Find(folder) || !Find(ParentOf(folder))) return false;
  AddFolder(folder);
  return true;
}

std::optional<std::string> FakeFileSystem::ReadFile(const std::string& path, size_t maxBytes) {
  const Node* node = Find(path);
  if (!node || node->folder) return std::nullopt;
  std::string bytes = node->content.substr(0, maxBytes);
  // The largest truncated size handed back is recorded, so a test can check how many bytes were
  // read.
  largestRead = std::max(largestRead, bytes.size());
  return bytes;
}

bool FakeFileSystem::WriteFile(const std::string& path, const std::string& bytes) {
  if (refuseWrite && refuseWrite(path)) return false;
  auto it = index_.find(Fold(Trimmed(path)));
  if (it != index_.end()) {
    // Writing to a folder's path fails.
    if (nodes_[it->second].folder) return false;
    nodes_[it->second].content = bytes;
    return true;
  }
  // A new file needs its parent as a node.
  if (!Find(ParentOf(Trimmed(path)))) return false;
  AddFile(path, bytes);
  return true;
}

bool FakeFileSystem::ReplaceFileDurably(const std::string& path, const std::string& bytes) {
  if (refuseWrite && refuseWrite(path)) return false;
  // The bytes go first to path + ".new". The main path changes only after the `NewFileWritten`
  // step, so a crash there leaves the old content and a ".new" file.
  const std::string fresh = path + ".new";
  if (!WriteFile(fresh, bytes)) return false;
  ++flushes;
  if (onStep) onStep(Step::NewFileWritten);
  auto existing = index_.find(Fold(Trimmed(path)));
  if (existing != index_.end() && nodes_[existing->second].folder) return false;
  const std::string content = Content(fresh);
  WriteFile(path, content);
  // The new file is gone once it has taken the old one's place.
  const size_t at = index_[Fold(Trimmed(fresh))];
  index_.erase(Fold(Trimmed(fresh)));
  nodes_[at].path.clear();
  if (onStep) onStep(Step::Replaced);
  return true;
}

namespace {

// Adds its name to the shared held list when constructed and removes it when destroyed, so a lock
// lasts as long as the returned pointer. The shared_ptr keeps the list alive even if the lock
// outlives the file system.
class FakeLock : public FileSystem::Lock {
 public:
  FakeLock(std::shared_ptr<std::vector<std::string>> held, std::string name)
      : held_(std::move(held)), name_(std::move(name)) {
    held_->push_back(name_);
  }
  // The name is always present, because the constructor added it and LockExclusive never grants a
  // held name twice.
  ~FakeLock() override { held_->erase(std::find(held_->begin(), held_->end(), name_)); }

 private:
  std::shared_ptr<std::vector<std::string>> held_;
  std::string name_;
};

}  // namespace

std::unique_ptr<FileSystem::Lock> FakeFileSystem::LockExclusive(const std::string& path) {
  const std::string name = Fold(Trimmed(path));
  // A second lock on the same folded path is refused while the first is held, and a lock also
  // needs the path's parent to exist as a node.
  if (std::find(locksHeld_->begin(), locksHeld_->end(), name) != locksHeld_->end()) return nullptr;
  if (!Find(ParentOf(Trimmed(path)))) return nullptr;
  return std::make_unique<FakeLock>(locksHeld_, name);
}
