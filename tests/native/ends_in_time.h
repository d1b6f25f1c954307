// A deadline for work that must end quickly: a rule that loops for the whole of a typed count
// then fails its test at once instead of holding up the run for minutes.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <thread>

// Whether `work` ends within `seconds`. Work that overruns is left to spin on its own thread
// while the tests go on, so it must own everything it touches.
inline bool EndsWithin(int seconds, std::function<void()> work) {
  auto ended = std::make_shared<std::promise<void>>();
  std::future<void> done = ended->get_future();
  std::thread([work = std::move(work), ended] {
    work();
    ended->set_value();
  }).detach();
  return done.wait_for(std::chrono::seconds(seconds)) == std::future_status::ready;
}
