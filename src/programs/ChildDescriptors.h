// Closing, in a child just forked, every descriptor it inherited above
// those it keeps: close_range where the kernel has it (since 5.9), else
// each number one by one up to a limit found before the fork.
#pragma once

// Where closing descriptors one by one stops (the number past the last one
// closed): the process's limit of open files, 65536 at most. Not
// async-signal-safe (getrlimit(2)): called before fork(), its answer
// handed to CloseDescriptorsFrom in the child.
int DescriptorCloseLimit();

// Closes every descriptor from `lowest` up: with close_range(2), else each
// number from `lowest` below `limit` (DescriptorCloseLimit's, taken before
// the fork). Async-signal-safe: for a child forked from a process with
// threads.
void CloseDescriptorsFrom(int lowest, int limit);
