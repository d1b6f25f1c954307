#include "text/name_case.h"

#include "text/text.h"

// Placeholder over ASCII letters until the generated upcase table lands.
std::string NameOnDiskKey(std::string_view name) {
  return FoldAsciiLetters(name);
}

bool SameNameOnDisk(std::string_view a, std::string_view b) {
  return NameOnDiskKey(a) == NameOnDiskKey(b);
}
