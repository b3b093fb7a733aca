// The opening book of mirdo: its records with their symmetries, and the book with its
// files and lookup.
#pragma once

#include "book/opening_book.h"
#include "book/opening_records.h"
#include "book/symmetries.h"
