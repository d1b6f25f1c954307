// The window in its start-up state for the operations that find, cut and insert texts, over
// an in-memory target folder; events go through the command table as the window sends them.
#pragma once

#include <string>
#include <vector>

#include "handlers/commands.h"
#include "pipeline_fixture.h"

class TextOpsTest : public PipelineTest {
 protected:
  TextOpsTest() {
    for (Ctl selected :
         {Ctl::DeleteLeftFirstRadio, Ctl::DeleteRightLastRadio, Ctl::DeleteOccurrencesFromLeftRadio,
          Ctl::ReplaceAfterNumberRadio, Ctl::ReplaceFromLeftRadio, Ctl::AddAtMarkerFirstRadio,
          Ctl::AddBeforeMarkerRadio, Ctl::DeleteBetweenFromFirstCheck,
          Ctl::DeleteBetweenToFirstCheck, Ctl::DeleteBetweenInclusiveCheck}) {
      form.SetChecked(selected, true);
    }
    form.SetText(Ctl::AddAtMarkerButton, "前面加");
  }
  void Click(Ctl control) { Dispatch(app, control, Event::Clicked); }
  // Chooses `extension` in "跳过扩展名：".
  void SkipExtension(const std::string& extension) {
    form.SetItems(Ctl::SkipExtensionCombo, {"不跳", extension});
    form.SetSelection(Ctl::SkipExtensionCombo, 1);
  }
};
