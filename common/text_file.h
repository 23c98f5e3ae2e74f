// Reading a text file's lines: UTF-8, or Windows-1250 (the 8-bit code page
// of Polish text files from older systems) when the file is not valid UTF-8.
#pragma once

#include <string>
#include <vector>

#include "common/real.h"

namespace r717 {

// The file could not be opened or read.
class FileError : public CalcError {
public:
    using CalcError::CalcError;
};

// Converts Windows-1250 bytes to UTF-8.
std::string Cp1250ToUtf8(const std::string& bytes);
bool IsValidUtf8(const std::string& bytes);

// The lines of a text file, without their end-of-line marks ("\n", "\r\n"
// or "\r"), as UTF-8. A missing file throws FileError("File not found"),
// an unreadable one FileError with the reason.
std::vector<std::string> ReadTextLines(const std::string& path);

bool FileExists(const std::string& path);

}  // namespace r717
