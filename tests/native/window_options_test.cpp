/*
 * Tests the window's option handlers. ApplyDefaultState resets the check boxes, the item kind, the
 * skip selection and the hint colours without running any click handler. The topmost box is
 * mirrored into the window on each click, and the clear button empties exactly fifteen edit boxes
 * and the target folder. Each test first puts controls into non-default states, so a handler that
 * left them alone would fail.
 */
#include "handlers/window_options.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "handlers/commands.h"
#include "handlers/default_state.h"
#include "pipeline_fixture.h"

TEST(DefaultState, ChecksExactlyTheDefaultOptionsWithoutRunningHandlers) {
  FakeForm form;
  FakeFileSystem fs;
  AppState app{form, fs};
  // Each of these is set away from its default so that ApplyDefaultState has to change it.
  app.kind = ItemKind::Neither;
  form.SetChecked(Ctl::FilesCheck, false);
  form.topMost = false;  // only a click on "窗口置顶" may change it
  form.SetItems(Ctl::SkipExtensionCombo, {"不跳", ".mp4"});
  form.SetSelection(Ctl::SkipExtensionCombo, 1);
  ApplyDefaultState(app);
  EXPECT_EQ(app.kind, ItemKind::Files);

  const Ctl checked[] = {Ctl::TopMostCheck,
                         Ctl::DeleteBetweenInclusiveCheck,
                         Ctl::FilesCheck,
                         Ctl::DeleteRightLastRadio,
                         Ctl::ReplaceAfterNumberRadio,
                         Ctl::ReplaceFromLeftRadio,
                         Ctl::AddAtMarkerFirstRadio,
                         Ctl::AddBeforeMarkerRadio,
                         Ctl::DeleteLeftFirstRadio,
                         Ctl::DeleteOccurrencesFromLeftRadio,
                         Ctl::ToSimplifiedRadio,
                         Ctl::ToHalfWidthRadio,
                         Ctl::PhrasesToSimplifiedRadio};
  // Walks every control from 0 up to Ctl::Count, so a control checked but missing from the list
  // fails as well as one left unchecked.
  for (int i = 0; i < static_cast<int>(Ctl::Count); ++i) {
    const Ctl control = static_cast<Ctl>(i);
    const bool expected =
        std::find(std::begin(checked), std::end(checked), control) != std::end(checked);
    EXPECT_EQ(form.Checked(control), expected) << "control " << i;
  }
  // Both test-item edits get the colour value 8421504.
  EXPECT_EQ(form.TextColour(Ctl::TestItemFolderEdit), 8421504);
  EXPECT_EQ(form.TextColour(Ctl::TestItemExtensionEdit), 8421504);
  // A selection of -1 means nothing is selected, not the "不跳" entry at 0.
  EXPECT_EQ(form.Selection(Ctl::SkipExtensionCombo), -1);
  // The topmost box is checked, but the window is not made topmost because its click handler was
  // not run.
  EXPECT_FALSE(form.TopMost());
  EXPECT_EQ(form.Text(Ctl::AddAfterMarkerRadio),
            "");  // the caption of "前面加" is not touched either
}

class WindowOptionsTest : public PipelineTest {};

TEST_F(WindowOptionsTest, TopMostFollowsTheBoxOnEveryClick) {
  // The box starts checked, so the first pass, with false, is a real change.
  form.SetChecked(Ctl::TopMostCheck, true);
  for (bool checked : {false, true, false}) {
    form.SetChecked(Ctl::TopMostCheck, checked);  // the box toggles itself before the click arrives
    Dispatch(app, Ctl::TopMostCheck, Event::Clicked);
    EXPECT_EQ(form.TopMost(), checked);
  }
}

TEST_F(WindowOptionsTest, ClearInputsEmptiesTheFifteenBoxesAndThePathOnly) {
  const Ctl cleared[] = {Ctl::DeleteOccurrencesTextEdit,
                         Ctl::DeleteBetweenFromEdit,
                         Ctl::DeleteBetweenToEdit,
                         Ctl::ReplaceSoughtEdit,
                         Ctl::ReplaceReplacementEdit,
                         Ctl::AddAtFrontEdit,
                         Ctl::AddAtEndEdit,
                         Ctl::DeleteLeftMarkerEdit,
                         Ctl::DeleteRightMarkerEdit,
                         Ctl::DeleteOccurrencesCountEdit,
                         Ctl::AddAtMarkerMarkerEdit,
                         Ctl::AddAtMarkerTextEdit,
                         Ctl::AddAfterNumberEdit,
                         Ctl::TestItemFolderEdit,
                         Ctl::TestItemExtensionEdit};
  for (Ctl box : cleared) form.SetText(box, "text");
  // These controls are outside the cleared list and are given values to show that they are kept.
  form.SetText(Ctl::ReplaceCountEdit, "3");
  form.SetText(Ctl::AddAfterExtensionEdit, ".bak");
  form.SetText(Ctl::IncludeExtensionCombo, ".txt");
  form.SetTextColour(Ctl::TestItemFolderEdit, 8421504);
  form.SetChecked(Ctl::DeleteOccurrencesFromRightRadio, true);
  form.SetRows({"a.txt"});

  Dispatch(app, Ctl::ClearInputsButton, Event::Clicked);

  for (Ctl box : cleared) EXPECT_EQ(form.Text(box), "");
  EXPECT_EQ(form.Text(Ctl::TargetFolderLabel), "");
  EXPECT_EQ(app.folder, "");
  EXPECT_EQ(form.Text(Ctl::ReplaceCountEdit), "3");
  EXPECT_EQ(form.Text(Ctl::AddAfterExtensionEdit), ".bak");
  EXPECT_EQ(form.Text(Ctl::IncludeExtensionCombo), ".txt");
  // Clearing the text does not reset the colour of the edit.
  EXPECT_EQ(form.TextColour(Ctl::TestItemFolderEdit), 8421504);  // the hint does not come back
  EXPECT_TRUE(form.Checked(Ctl::DeleteOccurrencesFromRightRadio));
  // The listed rows stay even though the folder is cleared.
  EXPECT_EQ(form.RowCount(), 1);
  EXPECT_TRUE(form.shown.empty());
}
