// Writing a whole text to a file descriptor: short writes continued, interrupted ones
// retried. Used for the answer file and for the protocol's standard output.
#pragma once

#include <string_view>

// False, with errno set, when a write fails before everything is written.
bool WriteAll(int fd, std::string_view text);
