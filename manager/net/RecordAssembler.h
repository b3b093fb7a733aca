// The receiving side of the record stream: bytes arrive in pieces of any size, whole
// records leave in order. At most one record's worth of bytes is ever held back.
// Plain C++, no Qt.
#pragma once

#include <functional>

#include "net/CByteQueue.h"
#include "net/NetRecord.h"

// Appends n received bytes to queue, then hands every complete record in it to handle,
// in order. A shorter remainder stays queued for the next call. Returns the number of
// records handled.
int AssembleRecords(CByteQueue& queue, const char* bytes, int n,
                    const std::function<void(const NetRecord&)>& handle);
