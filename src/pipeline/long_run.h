// One run over many items as the window follows it: how far it is, a window that keeps
// answering, and the user's way to stop it between two items.
#pragma once

#include "pipeline/app_state.h"

class LongRun {
 public:
  LongRun(AppState& app, int total) : app_(app), total_(total) {}
  LongRun(const LongRun&) = delete;
  LongRun& operator=(const LongRun&) = delete;

  // Before each item, with the number of items done so far: shows the progress, lets the
  // window handle what is pending and, when the user asked to stop (Esc or closing the
  // window), asks "停止吗？". True once the user has confirmed: the run stops here.
  bool StopBefore(int done);
  bool stopped() const { return stopped_; }

 private:
  AppState& app_;
  int total_;
  bool stopped_ = false;
};
