#include "ops/add/video_number.h"

#include <memory>
#include <random>
// The steady clock without <chrono>, whose formatting part holds a text that the GBK
// execution character set cannot encode.
#include <thread>

#include "ops/operation_unit.h"
#include "pipeline/messages.h"

namespace {

constexpr int kDigits = 9;
// The largest multiple of 10 not above 2^32: draws at or beyond it are thrown away so that
// every digit is equally likely.
constexpr uint32_t kDrawLimit = 4294967290u;

uint32_t SystemTicks() {
  const auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

}  // namespace

std::string VideoNumber(uint32_t seed) {
  std::mt19937 generator(seed);
  std::string digits;
  while (static_cast<int>(digits.size()) < kDigits) {
    const auto draw = static_cast<uint32_t>(generator());
    if (draw < kDrawLimit) digits += static_cast<char>('0' + draw % 10);
  }
  return digits;
}

std::string AddVideoNumber(const RenameItem& file, const std::string& digits) {
  return file.stem + "(Av" + digits + ",P" + std::to_string(file.index) + ")" + file.extension;
}

RenameOperation AddVideoNumberOperation(const std::function<uint32_t()>& tickCount) {
  RenameOperation op;
  op.checks = {
      FolderChosenCheck(),
      FoldersRefusedCheck(messages::Info("此功能无法对文件夹进行操作，请选择文件")),
      NotOnDesktopCheck(),
      NotRootCheck(),
  };
  op.confirmation = confirm::DirectOnly(
      messages::Question("不提供预览功能，将直接改名，确定吗？", messages::kHint));
  // Positions follow the file system's order.
  op.naturalOrder = false;
  // Seeded afresh for every file; the growing offset keeps two files of one clock tick apart.
  // Copies of the rule share the count.
  auto seedings = std::make_shared<uint32_t>(0);
  op.rule = [tickCount, seedings](const RenameItem& file) {
    const uint32_t ticks = tickCount ? tickCount() : SystemTicks();
    return AddVideoNumber(file, VideoNumber(ticks + (*seedings)++));
  };
  return op;
}

namespace {

using K = ControlKind;

// clang-format off
constexpr PanelControl kPanel[] = {
    {.row = {Ctl::AddVideoNumberButton, "按钮_加后缀1", K::Button, "加模拟B站AV号", {11, 434, 256, 27}, 13, false, Ctl::PageTabs, 2, false}, .click = ClickRole::Run},
};
// clang-format on

RenameOperation Build(const PanelInputs&, const AppState& app) {
  return AddVideoNumberOperation(app.tickCount);
}

constexpr Example kExamples[] = {
    {"lesson.mp4", {}, "lesson(Av797814677,P1).mp4"},
};

}  // namespace

const OperationUnit kAddVideoNumberUnit = {"加模拟B站AV号", kPanel, Build, kExamples, 1000};
