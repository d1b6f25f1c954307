// The rules that change a name's characters one for another, over any bytes: "全角转半角",
// "半角转全角", "按词组转换" both ways, and "全部大写", "全部小写", "首字母大写" with or
// without the extension, picked by the last input byte. Whatever the bytes, a rule declines
// (empty) or gives a valid GB18030 name different from the old one, in bounded time; and each
// keeps its shape: the width rules change no character count and never make a forbidden
// character, "半角转全角" keeps a file's extension, the case rules give the same name on disk
// with as many UTF-16 units, keep the extension unless asked and change nothing the second
// time, and bytes that are no GB18030 text are always declined.
#include <string>

#include "fuzz_support.h"
#include "listing/names.h"
#include "ops/more/convert_by_phrases.h"
#include "ops/more/full_half_width.h"
#include "ops/more/letter_case.h"
#include "text/gb18030.h"
#include "text/name_case.h"

namespace {

size_t CountForbidden(const std::u16string& units) {
  size_t count = 0;
  for (char16_t c : units)
    count += std::u16string_view(u"\\/:*?\"<>|").find(c) != std::u16string_view::npos;
  return count;
}

bool IsAsciiOrBlank(char16_t c) {
  return c >= u' ' && c <= u'~';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  FuzzedDataProvider data(bytes, size);
  const int which = data.ConsumeIntegralInRange(0, 6);
  const bool folder = data.ConsumeBool();
  const bool extensionToo = data.ConsumeBool();
  const std::string name = data.ConsumeRemainingBytesAsString();
  const std::optional<std::u16string> before = Utf16FromGb18030(name);

  RenameItem item;
  item.name = name;
  item.folder = folder;
  item.extension = folder ? std::string() : ExtensionOf(name);
  item.stem = name.substr(0, name.size() - item.extension.size());

  std::string result;
  switch (which) {
    case 0:
      result = ToHalfWidth(name);
      break;
    case 1:
      result = FullWidthName(item);
      break;
    case 2:
    case 3:
      result = ConvertByPhrases(name, which == 2 ? ConversionDirection::ToSimplified
                                                 : ConversionDirection::ToTraditional);
      break;
    default:
      result = ChangeLetterCase(item, static_cast<LetterCase>(which - 4), extensionToo);
      break;
  }
  if (result.empty()) return 0;

  FUZZ_CHECK(before.has_value());
  FUZZ_CHECK(result != name);
  const std::optional<std::u16string> after = Utf16FromGb18030(result);
  FUZZ_CHECK(after.has_value());
  if (which == 0 || which == 1) {
    FUZZ_CHECK(after->size() == before->size());
    FUZZ_CHECK(CountForbidden(*after) <= CountForbidden(*before));
  }
  if (which == 1) {
    FUZZ_CHECK(result.size() >= item.extension.size() &&
               result.compare(result.size() - item.extension.size(), std::string::npos,
                              item.extension) == 0);
    const std::optional<std::u16string> stem =
        Utf16FromGb18030(result.substr(0, result.size() - item.extension.size()));
    FUZZ_CHECK(stem.has_value());
    for (char16_t c : *stem) FUZZ_CHECK(!IsAsciiOrBlank(c));
  }
  if (which >= 4) {
    FUZZ_CHECK(SameNameOnDisk(result, name));
    FUZZ_CHECK(after->size() == before->size());
    if (!extensionToo) {
      FUZZ_CHECK(result.size() >= item.extension.size() &&
                 result.compare(result.size() - item.extension.size(), std::string::npos,
                                item.extension) == 0);
    }
    RenameItem again = item;
    again.name = result;
    again.extension = folder ? std::string() : ExtensionOf(result);
    again.stem = result.substr(0, result.size() - again.extension.size());
    FUZZ_CHECK(ChangeLetterCase(again, static_cast<LetterCase>(which - 4), extensionToo).empty());
  }
  return 0;
}
