#include "listing/filters.h"

#include "listing/names.h"

namespace {
constexpr char kAllFiles[] = "*.*";
}

std::string PatternFor(const std::string& text, int selection) {
  if (selection >= 0) return text == "所有" ? kAllFiles : "*" + text;
  if (text.empty()) return kAllFiles;
  return text.find('.') == std::string::npos ? "*." + text : "*" + text;
}

bool ListsEveryFile(const std::string& pattern) {
  return pattern == kAllFiles;
}

bool ExtensionSkip::Skips(const std::string& fileName) const {
  return active && ExtensionOf(fileName) == extension;
}

ExtensionSkip SkipFor(const std::string& pattern, const std::string& skipText, int skipSelection,
                      bool anyPattern) {
  ExtensionSkip skip;
  skip.active = (anyPattern || ListsEveryFile(pattern)) && skipSelection >= 0;
  if (skip.active) skip.extension = skipText;
  return skip;
}
