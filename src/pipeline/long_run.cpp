#include "pipeline/long_run.h"

#include "pipeline/messages.h"
#include "platform/form.h"

bool LongRun::StopBefore(int done) {
  if (stopped_) return true;
  Form& form = app_.form;
  form.ShowProgress(done, total_);
  form.PumpMessages();
  const StopRequest request = form.TakeStopRequest();
  if (request == StopRequest::None) return false;
  if (form.Show(messages::ConfirmStop()) != Answer::Ok) return false;
  // A confirmed close is carried out once the handler has ended, never under it.
  if (request == StopRequest::Close) app_.run.closePending = true;
  stopped_ = true;
  return true;
}
