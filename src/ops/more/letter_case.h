// "全部大写", "全部小写" and "首字母大写": the letter case of every letter of a name, in every
// script that has case; characters without case (Chinese) stay as they are. Unless the
// extension is asked for too, a file's extension keeps its case.
#pragma once

#include <string>

#include "pipeline/rename_pipeline.h"

enum class LetterCase { Upper, Lower, Title };

// The new whole name, or empty when nothing changes or the name is not valid GB18030. With
// `extensionToo`, "首字母大写" writes the extension in lower case, the usual form of an
// extension ("MY NOTES.TXT" → "My Notes.txt"); the other two change it as the rest.
std::string ChangeLetterCase(const RenameItem& item, LetterCase to, bool extensionToo);

RenameOperation LetterCaseOperation(LetterCase to, bool extensionToo);

// The operations as the window offers them (operation_unit.h).
struct OperationUnit;
extern const OperationUnit kUpperCaseUnit;
extern const OperationUnit kLowerCaseUnit;
extern const OperationUnit kTitleCaseUnit;
