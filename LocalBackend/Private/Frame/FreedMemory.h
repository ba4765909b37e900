#pragma once

/// Has the heap map a large allocation on its own, and unmap it when it is freed, and give back a free top that grows
/// past the same size. Set once for the process, so that the allocator no longer raises both to the size of the
/// largest block freed: after one body of 8 MiB, every later one was kept in a heap when freed, and each worker's heap
/// kept tens of megabytes free at its top, which trimming does not give back.
void HoldLittleFreedMemory();

/// Gives what this process has freed back to the system: the free pages inside every heap, and the free top of the
/// calling thread's own heap, where the freed nodes of a tree end up once they are merged.
void GiveBackFreedMemory();
