// Record reassembly: each record is taken off the queue before it is handled, so a
// handler that re-enters (a nested event loop reading more bytes) never sees it twice.
#include "net/RecordAssembler.h"

int AssembleRecords(CByteQueue& queue, const char* bytes, int n,
                    const std::function<void(const NetRecord&)>& handle) {
  queue.Push(bytes, n);
  int handled = 0;
  char record[NET_RECORD_SIZE];
  while (queue.Size() >= NET_RECORD_SIZE) {
    queue.Pop(record, NET_RECORD_SIZE);
    handle(DecodeRecord(reinterpret_cast<const std::uint8_t*>(record)));
    ++handled;
  }
  return handled;
}
