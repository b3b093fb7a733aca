// The protocol session on two file descriptors: command lines read from one, answers
// written to the other as soon as each is ready.
#pragma once

#include <filesystem>

// Runs until END or the end of input; returns the exit status (0). A write that
// fails (the manager is gone) also ends the run quietly.
int RunProtocol(int in, int out, const std::filesystem::path& folder);

// The folder of the running executable (/proc/self/exe), where its books and
// "LEARN.ini" lie whatever the working folder; "." when it cannot be read.
std::filesystem::path ExecutableFolder();
