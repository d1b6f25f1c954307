#include "marks_match_execute.h"

#include <string>
#include <vector>

#include "fake_file_system.h"
#include "fake_form.h"
#include "handlers/commands.h"
#include "pipeline/name_list.h"
#include "pipeline/window_state.h"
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

std::string Described(const PreviewRows& rows, const std::vector<std::string>& items, size_t row) {
  std::string text = "row " + std::to_string(row) + "; folder:";
  for (const std::string& item : items) text += " [" + item + "]";
  text += "; rows:";
  for (const PreviewRow& r : rows.rows()) {
    text += std::string(" ") + (r.checked ? "" : "unchecked ") + "[" + r.name + "]->[" +
            r.proposal + "]";
  }
  return text;
}

// A proposal for a row: nothing, a new name, another item's name in any case, its own name in
// another case, or a name too long for the volume.
std::string DrawProposal(Bytes& bytes, const std::string& name,
                         const std::vector<std::string>& items) {
  switch (bytes.Next() % 6) {
    case 0:
      return {};
    case 1:
    case 2:
      return DrawName(bytes);
    case 3:
      return items[bytes.Next() % items.size()];
    case 4:
      return bytes.Next() % 2 ? ToUpperCase(name) : ToLowerCase(name);
    default:
      return std::string(250 + bytes.Next() % 10, 'n');
  }
}

}  // namespace

std::string MarksMatchExecute(const uint8_t* data, size_t size) {
  Bytes bytes(data, size);
  FakeFileSystem files;
  FakeForm form;
  AppState app{form, files};
  files.AddFolder("D:\\f");
  const unsigned itemCount = bytes.Next() % 8;
  for (unsigned i = 0; i < itemCount && !bytes.Empty(); ++i) {
    const std::string name = DrawName(bytes);
    if (name.find_first_not_of('.') == std::string::npos || files.Exists(kFolder + name)) continue;
    files.AddFile(kFolder + name);
  }
  const std::vector<std::string> items = files.Names(kFolder);
  if (items.empty()) return {};

  // The preview as the user builds it: the rows filled, one or two steps (the second composed
  // on the first), rows unchecked, the rows reordered.
  SetTargetFolder(app, kFolder);
  SetPreviewMode(app, true);
  form.InsertColumn(1, "", 380);
  form.SetRowChoosing(true);
  FillNameList(app);
  const unsigned steps = 1 + bytes.Next() % 2;
  for (unsigned step = 0; step < steps; ++step) {
    app.rows.ApplyStep(
        [&](const RenameItem& item) { return DrawProposal(bytes, item.name, items); }, step > 0);
  }
  for (size_t row = 0; row < app.rows.size(); ++row) {
    if (bytes.Next() % 5 == 0) app.rows.SetChecked(row, false);
  }
  switch (bytes.Next() % 4) {
    case 0:
      app.rows.SortBy(SortKey::Name);
      break;
    case 1:
      app.rows.MoveDown({0});
      break;
    default:
      break;
  }
  // Execute refuses a batch in which a checked row has no proposal; those rows are unchecked.
  for (size_t row = 0; row < app.rows.size(); ++row) {
    if (app.rows[row].proposal.empty()) app.rows.SetChecked(row, false);
  }
  MarkAndShowRows(app);
  const PreviewRows before = app.rows;
  Dispatch(app, Ctl::ExecuteButton, Event::Clicked);
  for (size_t i = 0; i < before.size(); ++i) {
    const PreviewRow& row = before[i];
    if (!row.checked) {
      if (form.RowMarked(static_cast<int>(i)))
        return "an unchecked row marked: " + Described(before, items, i);
      continue;
    }
    const bool renamed = app.rows[i].name != row.name;
    if (renamed && app.rows[i].name != row.proposal)
      return "renamed to another name: " + Described(before, items, i);
    if (renamed && !files.Exists(kFolder + row.proposal))
      return "renamed in the list only: " + Described(before, items, i);
    const bool marked = before[i].verdict.verdict != Verdict::Goes;
    if (marked == renamed) {
      return (marked ? "marked but renamed: " : "not marked but left: ") +
             Described(before, items, i);
    }
  }
  if (files.Names(kFolder).size() != items.size()) return "an item lost or added";
  return {};
}
