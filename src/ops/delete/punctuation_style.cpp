/*
 * Converts the six full-width marks ，。（）【】 to and from their ASCII pairs; only
 * PunctuationStyle::Chinese converts to the full-width forms, and either other style converts to
 * ASCII.
 */
#include "ops/delete/punctuation_style.h"

#include "text/text.h"

namespace {

struct PunctuationPair {
  const char* chinese;
  const char* english;
};
constexpr PunctuationPair kPunctuation[] = {
    {"，", ","}, {"。", "."}, {"（", "("}, {"）", ")"}, {"【", "["}, {"】", "]"},
};

}  // namespace

std::string ConvertPunctuation(std::string_view text, PunctuationStyle style) {
  std::string result(text);
  const bool toChinese = style == PunctuationStyle::Chinese;
  for (const PunctuationPair& pair : kPunctuation) {
    result = toChinese ? ReplaceText(result, pair.english, pair.chinese, 1, -1)
                       : ReplaceText(result, pair.chinese, pair.english, 1, -1);
  }
  return result;
}
