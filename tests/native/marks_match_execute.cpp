#include "marks_match_execute.h"

#include <string>
#include <vector>

#include "fake_file_system.h"
#include "pipeline/execute_undo.h"
#include "pipeline/preview_marks.h"
#include "text/name_case.h"

namespace {

const std::string kFolder = "D:\\f\\";

// Pieces of names chosen so that names collide often: letters that are the same on disk in
// several scripts, letters that only look alike, dots and blanks that Windows would drop from a
// new name, a character beyond the plane.
const char* const kPieces[] = {
    "a",    "A",  "ä", "Ä", "σ",  "Σ",  "ς",
    "ß",    "SS", "ǅ", "ǆ", "ａ", "Ａ", "中",
    ".",    " ",  "ı", "I", "k",  "K",  "\x94\x39\xFC\x36",
    ".txt",
};

class Bytes {
 public:
  Bytes(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool Empty() const { return at_ >= size_; }
  unsigned Next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

std::string DrawName(Bytes& bytes) {
  const unsigned pieces = 1 + bytes.Next() % 3;
  std::string name;
  for (unsigned i = 0; i < pieces; ++i) name += kPieces[bytes.Next() % std::size(kPieces)];
  return name;
}

std::string Described(const std::vector<NameRow>& rows, const std::vector<std::string>& items,
                      size_t row) {
  std::string text = "row " + std::to_string(row) + "; folder:";
  for (const std::string& item : items) text += " [" + item + "]";
  text += "; rows:";
  for (const NameRow& r : rows) text += " [" + r.name + "]->[" + r.proposal + "]";
  return text;
}

}  // namespace

std::string MarksMatchExecute(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  FakeFileSystem files;
  files.AddFolder("D:\\f");
  const unsigned itemCount = bytes.Next() % 8;
  for (unsigned i = 0; i < itemCount && !bytes.Empty(); ++i) {
    const std::string name = DrawName(bytes);
    if (name.find_first_not_of('.') == std::string::npos || files.Exists(kFolder + name)) continue;
    files.AddFile(kFolder + name);
  }
  const std::vector<std::string> items = files.Names(kFolder);

  // Most items are rows; a row proposes nothing, a new name, another row's name in any case,
  // its own name in another case, or a name too long for the volume.
  std::vector<NameRow> rows;
  for (const std::string& item : items) {
    if (bytes.Next() % 5 == 0) continue;
    rows.push_back({item, ""});
  }
  for (NameRow& row : rows) {
    switch (bytes.Next() % 6) {
      case 0:
        break;
      case 1:
      case 2:
        row.proposal = DrawName(bytes);
        break;
      case 3:
        row.proposal = items[bytes.Next() % items.size()];
        break;
      case 4:
        row.proposal = bytes.Next() % 2 ? ToUpperCase(row.name) : ToLowerCase(row.name);
        break;
      default:
        row.proposal = std::string(250 + bytes.Next() % 10, 'n');
        break;
    }
  }

  const std::vector<bool> marked = UnrenamableRows(rows, items);
  std::vector<NameRow> executed = rows;
  ExecuteRenames(files, kFolder, executed);
  for (size_t i = 0; i < rows.size(); ++i) {
    const bool proposes = !rows[i].name.empty() && !rows[i].proposal.empty();
    const bool renamed =
        proposes && rows[i].proposal != rows[i].name && executed[i].proposal.empty();
    if (marked[i] != (proposes && !renamed)) {
      return (marked[i] ? "marked but renamed: " : "not marked but left: ") +
             Described(rows, items, i);
    }
  }
  return {};
}
