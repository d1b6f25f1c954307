// "按词组转换": converts a name between traditional and simplified Chinese by phrases, as
// OpenCC's s2t and t2s conversions do, so that a character is converted as its word needs it
// (发育 → 發育, not 髮育).
#pragma once

#include <string>
#include <string_view>

#include "ops/replace/chinese_conversion.h"

// The whole name (extension included) converted by maximum forward matching: at each place the
// longest key of the phrase dictionary that matches, else the longest of the character
// dictionary, else the character itself; an entry gives its first candidate. The result may
// differ in length. Empty when nothing changes or when `name` is not valid GB18030.
std::string ConvertByPhrases(std::string_view name, ConversionDirection direction);

RenameOperation ConvertByPhrasesOperation(ConversionDirection direction);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kConvertByPhrasesUnit;
