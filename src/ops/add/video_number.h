// "加模拟B站AV号": a made-up video number behind every file stem, as Bilibili downloads carry
// them: lesson.mp4 -> lesson(Av012345678,P1).mp4. Renames at once; there is no preview.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "pipeline/rename_pipeline.h"

// Nine random decimal digits from a generator seeded with `seed`; a leading 0 stays.
std::string VideoNumber(uint32_t seed);
// stem + "(Av" + digits + ",P" + position + ")" + extension.
std::string AddVideoNumber(const RenameItem& file, const std::string& digits);

// The record of "加模拟B站AV号". `tickCount` gives the milliseconds that seed each file's
// number; the system's clock when empty.
RenameOperation AddVideoNumberOperation(const std::function<uint32_t()>& tickCount);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kAddVideoNumberUnit;
