// The one place through which every rename goes. It keeps items inside their folder: a new
// name that could address another place, or that Windows never accepts as a name, is refused
// like a rename the file system refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class FileSystem;

// The most UTF-16 units a name may have: Windows refuses a longer one.
constexpr size_t kMaxNameUnits = 255;

// Whether `name` may be given to an item: valid GB18030 of at most 255 UTF-16 units, not
// empty, not made of dots and blanks only ("." and ".."), not ending in "." or " " (Windows
// would drop them, so the item would get another name than the one shown), free of "\" and
// "/" (at character boundaries: a trail byte 0x5C is part of its character), of the characters
// Windows forbids in names (< > : " | ? *) and of control characters, and not a device name
// (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$, CONOUT$, also with an extension:
// "nul.txt"), to which Windows before 11 would copy the file's data before deleting it.
bool IsPlainName(std::string_view name);
// Whether `name` may stand for an item that exists: valid GB18030, not empty, not "." or "..",
// free of "\" and "/" (which would address another folder) and of the other characters that
// Windows never holds in a name (< > : " | ? *: a "?" stands for a character that did not
// convert, ":" would address a data stream). Other systems write names that Windows would not
// give (ending in "." or " ", for one); such an item is still renamed as itself.
bool IsExistingName(std::string_view name);
// Renames `folder` + `oldName` (an existing name) to `folder` + `newName` (a plain name)
// without overwriting. False when a name is refused or the file system refuses.
bool RenameInFolder(FileSystem& files, const std::string& folder, const std::string& oldName,
                    const std::string& newName);
// Renames `folder` + `name` back to `recordedName`, the name it had before a recorded rename:
// both are existing names, so a recorded name that Windows would not give is restored too.
bool RenameBackInFolder(FileSystem& files, const std::string& folder, const std::string& name,
                        const std::string& recordedName);
