#include "pipeline/desktop_refusal.h"

#include "pipeline/messages.h"
#include "pipeline/window_state.h"
#include "platform/form.h"
#include "text/text.h"

bool RefuseDesktopFolder(Form& form) {
  if (!MentionsDesktop(TargetFolder(form))) return false;
  form.Show(messages::DesktopRefusal());
  SetTargetFolder(form, "");
  return true;
}
