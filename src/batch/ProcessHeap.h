// Heap set-up for a process that builds a whole document at once and ends.
#pragma once

#include <cstddef>

// Makes room on the heap for about `bytes` of allocations in one step and
// asks the system to back that room with large pages. On a virtual machine
// the first touch of every 4 KB page traps to the host, and a batch run that
// loads a large document spent more time in those traps than in its own
// code; one large page costs about what a dozen small ones do. Memory freed
// afterwards stays with the process, which suits a run that ends soon.
// Does nothing where the C library or the kernel offers no such control
// (another allocator, a sanitizer's, or a system without large pages).
void ReserveHeap(std::size_t bytes);

// The heap a batch run wants for a resource file of `fileBytes` bytes.
std::size_t BatchHeapFor(unsigned long long fileBytes);
