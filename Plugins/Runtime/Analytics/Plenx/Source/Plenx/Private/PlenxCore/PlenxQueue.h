#pragma once

#include "PlenxCore/PlenxRecord.h"

/// Records wait here for the next upload. The bound is checked before appending, so 201 may wait, never more.
constexpr size_t MaxQueuedRecords = 200;

/// Appends the record, or drops it unreported when the queue is past its bound.
inline void EnqueueRecord(std::vector<FPlenxRecord>& Queue, FPlenxRecord Record) {
    if (Queue.size() > MaxQueuedRecords) return;
    Queue.push_back(std::move(Record));
}
