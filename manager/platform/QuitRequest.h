// Ending the manager after a fatal file or process error: the request to quit is
// posted, the turn in progress is abandoned, and the message loop ends once no
// message box is open any more (so the error text stays readable).
#pragma once

#include <functional>

// Posts the request to quit the message loop and marks it as requested.
void RequestQuit();

// True once RequestQuit was called; callers stop the turn in progress.
bool IsQuitRequested();

// Tests: replace what a request does (an empty function restores the real quit),
// and clear the mark between cases.
void SetQuitHandler(std::function<void()> handler);
void ResetQuitRequest();
