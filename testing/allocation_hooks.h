// Test-only replacement of the global operator new and delete: counts what is allocated and can
// make one chosen allocation fail. Linked only into test binaries.
#pragma once

namespace test_support {

struct AllocationCounts {
  long made;           // allocations of every form made so far
  long plain_live;     // blocks from the plain forms of new not yet deleted
  long array_live;     // blocks from the array forms of new not yet deleted
  long array_news;     // array allocations made so far
  long array_deletes;  // array blocks released so far
};

[[nodiscard]] AllocationCounts allocation_counts();

// Makes the allocation that comes `skip` allocations from now fail, once: the throwing forms
// throw std::bad_alloc and the nothrow forms return null. Replaces any earlier arming.
void fail_allocation_after(long skip);

// Cancels a failure that has not happened yet.
void disarm_allocation_failure();

// Whether the armed failure happened since the last call to fail_allocation_after.
[[nodiscard]] bool allocation_failure_injected();

// When on, each injected failure also writes "allocation failed here after <n> bytes of standard
// output" and a newline to stderr, so that a harness running a whole program can tell that the
// failure was reached and what the program had written before it. <n> is -1 where standard output
// is not a file.
void report_allocation_failures(bool on);

// Hands `block` to code that the compiler cannot see through, so that the allocation that made it
// is one the program needs. A compiler may leave out a new-expression, and its delete, whose
// result nothing uses (g++ and clang++ do from -O1); a test that counts or fails such an
// allocation would then count nothing in an optimised build.
void keep(const void* block);

}  // namespace test_support
