// Until the opening book is built the book step finds nothing.
#include "book/book_step.h"

bool BookStep(TMirdoState&) { return false; }
