// "繁转简" and "简转繁": converts the Chinese characters of every name between traditional and
// simplified forms, character by character. A character and its counterpart may differ in byte
// length (two bytes inside code page 936, four outside it).
#pragma once

#include <string>
#include <string_view>

#include "pipeline/app_state.h"
#include "pipeline/rename_pipeline.h"

enum class ConversionDirection { ToSimplified, ToTraditional };

// Our own table, one multi-byte character at a time; one-byte characters stay as they are.
std::string ConvertWithTable(std::string_view text, ConversionDirection direction);

// Whether `converted` has the character layout of `original`: as many characters, the same
// one-byte characters in the same order, and wherever `original` has a multi-byte character,
// that character or another whole one.
bool KeepsCharacterLayout(std::string_view original, std::string_view converted);

// Converts with the platform's mapping when it truly converts, with our table otherwise.
class ChineseConverter {
 public:
  ChineseConverter(ConversionDirection direction, const PlatformChineseMapping& platform);
  std::string operator()(const std::string& text) const;
  // Whether the platform's mapping passed the probe and is used.
  bool UsesPlatform() const { return usePlatform_; }

 private:
  ConversionDirection direction_;
  PlatformChineseMapping platform_;
  bool usePlatform_ = false;
};

// The whole name converted, or the empty text when no character changes.
std::string ConvertChineseName(const RenameItem& item, const ChineseConverter& convert);

// The record of "繁转简" / "简转繁", with the system's mapping when it truly converts.
RenameOperation ConvertChineseOperation(ConversionDirection direction,
                                        const PlatformChineseMapping& platform);

// The operation as the window offers it (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kConvertChineseUnit;
