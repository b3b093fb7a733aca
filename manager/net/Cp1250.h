// Conversion between the UTF-8 texts of the manager and the Windows code page 1250 bytes
// in which player names and chat texts cross the network. Plain C++, no Qt.
#pragma once

#include <string>
#include <string_view>

// Characters without a code page 1250 byte (and broken UTF-8) become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// Bytes that code page 1250 leaves undefined, and control bytes, become U+FFFD, so a
// received text can never carry line breaks or other control codes onto the screen.
std::string Cp1250ToUtf8(std::string_view cp1250);
