#include "pipeline/safe_rename.h"

#include <string>

#include "platform/file_system.h"
#include "text/gb18030.h"
#include "text/text.h"

namespace {

// Superscript one, two and three as GB18030 four-byte characters; code page 936 has no form
// of them. Windows counts them as digits after "COM" and "LPT".
constexpr std::string_view kSuperscriptDigits[] = {"\x81\x30\x86\x31", "\x81\x30\x85\x35",
                                                   "\x81\x30\x85\x36"};

// Whether Windows (before 11) takes the name for a device: it looks at the part before the
// first dot, without trailing blanks, in any letter case.
bool IsDeviceName(std::string_view name) {
  const int dot = FindText(name, ".");
  std::string_view stem = dot == -1 ? name : name.substr(0, dot - 1);
  while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
  const std::string folded = FoldAsciiLetters(stem);
  for (std::string_view device : {"con", "prn", "aux", "nul", "conin$", "conout$"}) {
    if (folded == device) return true;
  }
  const std::string_view port = std::string_view(folded).substr(0, 3);
  if (port != "com" && port != "lpt") return false;
  const std::string_view number = std::string_view(folded).substr(3);
  if (number.size() == 1 && number[0] >= '1' && number[0] <= '9') return true;
  for (std::string_view digit : kSuperscriptDigits) {
    if (number == digit) return true;
  }
  return false;
}

}  // namespace

bool IsPlainName(std::string_view name) {
  if (!IsExistingName(name) || name.find_first_not_of(". ") == std::string_view::npos) {
    return false;
  }
  // A dot and a blank are never a trail byte, so the last byte is the last character.
  if (name.back() == '.' || name.back() == ' ') return false;
  if (Utf16Length(name) > kMaxNameUnits) return false;
  for (size_t i = 0; i < name.size(); i += CharLength(name, i)) {
    if (CharLength(name, i) == 1 && static_cast<unsigned char>(name[i]) < 0x20) return false;
  }
  return !IsDeviceName(name);
}

bool IsExistingName(std::string_view name) {
  if (name.empty() || name == "." || name == ".." || !Utf16FromGb18030(name)) return false;
  static constexpr std::string_view kForbidden = "\\/<>:\"|?*";
  for (size_t i = 0; i < name.size(); i += CharLength(name, i)) {
    if (CharLength(name, i) != 1) continue;
    if (name[i] == '\0' || kForbidden.find(name[i]) != std::string_view::npos) return false;
  }
  return true;
}

bool RenameInFolder(FileSystem& files, const std::string& folder, const std::string& oldName,
                    const std::string& newName) {
  if (folder.empty() || !IsExistingName(oldName) || !IsPlainName(newName)) return false;
  return files.Rename(folder + oldName, folder + newName);
}

bool RenameBackInFolder(FileSystem& files, const std::string& folder, const std::string& name,
                        const std::string& recordedName) {
  if (folder.empty() || !IsExistingName(name) || !IsExistingName(recordedName)) return false;
  return files.Rename(folder + name, folder + recordedName);
}
