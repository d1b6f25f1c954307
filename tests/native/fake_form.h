// An in-memory window: control states, the name list, a record of message boxes answered
// from a script, the clipboard, the thanks windows asked for and a count of message pumps.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/form.h"

class FakeForm : public Form {
 public:
  struct Control {
    std::string text;
    bool checked = false;
    std::vector<std::string> items;
    int selection = -1;
    int colour = -1;
    Rect place;
    bool visible = true;
  };

  FakeForm();

  std::string Text(Ctl c) const override { return At(c).text; }
  void SetText(Ctl c, const std::string& text) override { At(c).text = text; }
  std::string TypedText(Ctl c) const override { return At(c).text; }
  bool Checked(Ctl c) const override { return At(c).checked; }
  void SetChecked(Ctl c, bool checked) override { At(c).checked = checked; }
  std::vector<std::string> Items(Ctl c) const override { return At(c).items; }
  void SetItems(Ctl c, const std::vector<std::string>& items) override;
  int Selection(Ctl c) const override { return At(c).selection; }
  void SetSelection(Ctl c, int index) override;
  void SetCaretToEnd(Ctl) override {}
  void SetTextColour(Ctl c, int colour) override { At(c).colour = colour; }
  int TextColour(Ctl c) const override { return At(c).colour; }
  Rect Place(Ctl c) const override { return At(c).place; }
  void Move(Ctl c, const Rect& place) override { At(c).place = place; }
  bool Visible(Ctl c) const override { return At(c).visible; }
  void SetVisible(Ctl c, bool visible) override { At(c).visible = visible; }
  bool TopMost() const override { return topMost; }
  void SetTopMost(bool on) override { topMost = on; }

  int RowCount() const override { return static_cast<int>(rows.size()); }
  void AddRow(const std::string& column0) override;
  void ClearRows() override {
    rows.clear();
    marked.clear();
    checked.clear();
    tips.clear();
    selectedRows.clear();
  }
  void SetRowMarked(int row, bool on) override {
    if (row < 0 || row >= RowCount()) return;
    if (on) {
      marked.insert(row);
    } else {
      marked.erase(row);
    }
  }
  bool RowMarked(int row) const override { return marked.count(row) > 0; }
  std::string Cell(int row, int column) const override;
  void SetCell(int row, int column, const std::string& text) override;
  int SelectedRow() const override { return selectedRow; }
  int ColumnCount() const override { return static_cast<int>(columns.size()); }
  std::string ColumnTitle(int column) const override;
  int ColumnWidth(int column) const override;
  void InsertColumn(int column, const std::string& title, int width) override;
  void DeleteColumn(int column) override;
  void SetColumnTitle(int column, const std::string& title) override;

  void SetRowChoosing(bool on) override { rowChoosing = on; }
  bool RowChoosing() const override { return rowChoosing; }
  bool RowChecked(int row) const override { return Exists(row) && checked[row]; }
  void SetRowChecked(int row, bool on) override {
    if (Exists(row)) checked[row] = on;
  }
  void SetRowTip(int row, const std::string& text) override {
    if (Exists(row)) tips[row] = text;
  }
  std::vector<int> SelectedRows() const override { return selectedRows; }
  void SetSelectedRows(const std::vector<int>& rows) override;

  // Records the box and answers with the next scripted answer (OK when none is left).
  Answer Show(const Message& message) override;
  std::optional<std::string> BrowseForFolder(const std::string& title) override {
    browseTitles.push_back(title);
    return browseResult;
  }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  void ShowThanksWindow() override { ++thanksWindowsShown; }
  void PumpMessages() override;
  // Records the progress; when it reaches `stopAt` done, the user asks `stopRequest`.
  void ShowProgress(int done, int total) override;
  StopRequest TakeStopRequest() override;
  void EndRun(bool close) override;

  // Column 0 of every row.
  std::vector<std::string> Column(int column) const;
  // Fills the name list's column 0.
  void SetRows(const std::vector<std::string>& names);

  std::vector<Message> shown;
  std::deque<Answer> answers;
  // Called with each box before it is answered (a test can act "while it is open").
  std::function<void(const Message&)> onShow;
  std::string clipboard;
  int thanksWindowsShown = 0;
  std::optional<std::string> browseResult;  // what the folder dialog returns
  std::vector<std::string> browseTitles;
  int pumps = 0;
  std::vector<std::pair<int, int>> progress;  // every (done, total) shown
  std::optional<int> stopAt;                  // the done count at which the user asks
  StopRequest stopRequest = StopRequest::Stop;
  StopRequest pendingRequest = StopRequest::None;
  std::vector<bool> runsEnded;  // the `close` of every EndRun
  std::function<void()> onPump;
  bool topMost = true;
  int selectedRow = -1;
  std::vector<std::vector<std::string>> rows;
  std::set<int> marked;  // the marked rows
  bool rowChoosing = false;
  std::vector<char> checked;      // one per row
  std::vector<std::string> tips;  // one per row
  std::vector<int> selectedRows;  // SelectedRows; SetSelectedRows also sets selectedRow
  struct ListColumn {
    std::string title;
    int width;
  };
  std::vector<ListColumn> columns;

 private:
  bool Exists(int row) const { return row >= 0 && row < RowCount(); }
  Control& At(Ctl c) { return controls_[static_cast<size_t>(c)]; }
  const Control& At(Ctl c) const { return controls_[static_cast<size_t>(c)]; }
  std::array<Control, static_cast<size_t>(Ctl::Count)> controls_;
};
