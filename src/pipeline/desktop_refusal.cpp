/*
 * If the target folder lies under a desktop folder, shows the refusal and clears the target
 * folder.
 */
#include "pipeline/desktop_refusal.h"

#include "pipeline/messages.h"
#include "pipeline/window_state.h"
#include "platform/form.h"
#include "text/text.h"

bool RefuseDesktopFolder(AppState& app) {
  if (!MentionsDesktop(app.folder)) return false;
  app.dialogs().Show(messages::DesktopRefusal());
  SetTargetFolder(app, "");
  return true;
}
