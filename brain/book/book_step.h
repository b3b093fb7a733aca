// The opening book step of the move search: while few stones stand, the book's
// answers to the current position change the candidates' scores.
#pragma once

struct TMirdoState;

// Runs the book step on the evaluated board and the built candidate list of `s`.
// Returns true when the search is to play cand[1] at once.
bool BookStep(TMirdoState& s);
