/*
 * Builds the name file's path in the program's folder and its text, which is each non-empty name
 * followed by CR LF.
 */
#include "pipeline/name_file.h"

#include "listing/names.h"

std::string NameFilePath(const std::string& programFolder) {
  return WithTrailingSlash(programFolder) + "原文件名保存.txt";
}

std::string NameFileText(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!name.empty()) text += name + "\r\n";
  }
  return text;
}
