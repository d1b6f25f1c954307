#include "listing/extension_lists.h"

#include "text/text.h"

namespace {

std::vector<std::string> SplitEntries(const std::string& joined) {
  std::vector<std::string> entries;
  for (size_t start = 0;;) {
    const size_t end = joined.find("--", start);
    entries.push_back(joined.substr(start, end - start));
    if (end == std::string::npos) return entries;
    start = end + 2;
  }
}

std::string WithoutDots(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c != '.') out += c;
  }
  return out;
}

}  // namespace

const std::vector<std::string>& BuiltInExtensions() {
  static const std::vector<std::string> extensions = SplitEntries(
      "mp4--txt--mp3--exe--xlsx--docx--pptx--jpg--png--pdf--zip--rar--7z--ico--psd--bmp--html--"
      "htm--js--css--avi--tmp--doc--xls--ppt--rtf--wps--arj--gz--gif--pic--tif--wav--aif--au--"
      "ram--wma--mmf--aac--flac--mpg--mov--swf--dll--ini--asm--obj--bas--java--bak--bat--cmd--"
      "dat--icn--iff--mpeg--chm--cpp");
  return extensions;
}

std::vector<std::string> FullExtensionList(const std::string& first) {
  return ExtensionListFor(".", first);
}

std::vector<std::string> ExtensionListFor(const std::string& typed, const std::string& first) {
  if (typed.empty()) return {};
  const std::string sought = WithoutDots(typed);
  std::vector<std::string> matching, others;
  for (const auto& extension : BuiltInExtensions()) {
    const bool matches = sought.empty() || FindTextIgnoreCase(extension, sought) != -1;
    (matches ? matching : others).push_back("." + extension);
  }
  std::vector<std::string> list;
  if (!first.empty()) list.push_back(first);
  list.insert(list.end(), matching.begin(), matching.end());
  list.insert(list.end(), others.begin(), others.end());
  return list;
}
