// Title arrays counted through the test-only global new and delete: each new[] meets one delete[].
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <utility>

#include "allocation_failure.h"
#include "allocation_hooks.h"
#include "stdout_capture.h"
#include "titled_logger.h"

namespace {

using test_support::allocation_counts;
using test_support::expect_every_allocation_failure_handled;
using test_support::StdoutCapture;
using test_support::StdoutDiscard;

// At 53 characters it makes a text allocate, so the text's allocation can be made to fail as well
// as the title's.
const std::string kLong = "a title long enough that no string can hold it inline";

TitledLogger with_text() {
  TitledLogger logger(kLong);
  logger.append("\n" + kLong);
  // With no move constructor, this return either builds the logger in the caller's place or copies
  // it; the caller gets both text and title either way.
  return logger;
}

// Title and text come back in one string, so comparing two results shows a change in either.
std::string inserted(const TitledLogger& logger) {
  const StdoutCapture capture{};
  std::cout << logger;
  return capture.text();
}

struct ArrayTally {
  long news;
  long deletes;
};

// How many arrays `steps` allocated and released.
template <typename Steps>
ArrayTally arrays_used_by(Steps steps) {
  const auto before = allocation_counts();
  // Loggers made inside the steps are destroyed before the second reading, so an array that is not
  // released shows as a missing delete.
  steps();
  const auto after = allocation_counts();
  return {after.array_news - before.array_news, after.array_deletes - before.array_deletes};
}

TEST(TitledLoggerAllocationTest, EveryTitleArrayIsReleasedOnce) {
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so each case makes the loggers
    // it counts.
    void (*steps)();
    // Expected of new[] and delete[] alike. A text's storage comes through the string's allocator,
    // which uses plain new, so it does not count here.
    long arrays;
  };
  const Case cases[] = {
      {"one logger", [] { const TitledLogger logger("Silde - title"); }, 1},
      {"a copy",
       [] {
         const TitledLogger logger("t");
         // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is under test
         const TitledLogger copy(logger);
       },
       2},
      {"an insertion copies once",
       [] {
         const TitledLogger logger("Silde - title");
         const StdoutCapture capture{};
         // The operator's by-value parameter makes the second array.
         std::cout << logger;
       },
       2},
      {"an assignment",
       [] {
         TitledLogger target("a");
         const TitledLogger source("b");
         // Copy assignment builds a third logger, swaps it into the target, and the target's old
         // title array is released with it.
         target = source;
       },
       3},
      {"a move assignment",
       [] {
         TitledLogger target("a");
         TitledLogger source("b");
         target = std::move(source);
       },
       2},
      {"the logger's own swap",
       [] {
         TitledLogger a("a");
         TitledLogger b("b");
         using std::swap;
         swap(a, b);
       },
       2},
      {"std::swap by that name: a copy and two move assignments",
       [] {
         TitledLogger a("a");
         TitledLogger b("b");
         std::swap(a, b);
       },
       3},
      {"made from an rvalue: a copy",
       [] {
         TitledLogger source("a");
         // That it copies is the point here.
         // NOLINTNEXTLINE(performance-move-const-arg)
         const TitledLogger made(std::move(source));
       },
       2},
      {"a text assigned, whose title stays",
       [] {
         TitledLogger logger("a");
         logger = "a text";
         logger = kLong;
       },
       1},
      {"Silde's steps",
       [] {
         const StdoutCapture capture{};
         const TitledLogger logger("Silde - title");
         std::cout << logger;
       },
       2},
      {"Sildeb's steps",
       [] {
         // Two loggers, and one by-value copy for each of the two insertions, make four arrays.
         const StdoutCapture capture{};
         TitledLogger logger(std::string("Silde - title"));
         logger.append("\na log message");
         std::cout << logger << "\n";
         const TitledLogger copy(logger);
         std::cout << copy;
       },
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const long live_before = allocation_counts().array_live;
    const ArrayTally tally = arrays_used_by(c.steps);
    EXPECT_TRUE(tally.news == c.arrays && tally.deletes == c.arrays)
        << c.what << ": " << c.arrays << " title array(s) must be made and released, but "
        << tally.news << " were made and " << tally.deletes << " released";
    EXPECT_EQ(allocation_counts().array_live, live_before);
  }
}

TEST(TitledLoggerAllocationTest, MoveAssignmentAllocatesNothing) {
  TitledLogger target = with_text();
  TitledLogger source("other title, also long enough");
  source.append("other text, also long enough to live on the heap");
  // Source and target each hold a title and a long text, so copying one of them would raise the
  // count above 0.
  EXPECT_EQ(test_support::allocations_made_by([&] { target = std::move(source); }), 0);
  EXPECT_EQ(inserted(target),
            "other title, also long enough other text, also long enough to live on the heap");
  // What the source is left holding is the point here.
  // cppcheck-suppress accessMoved
  EXPECT_EQ(inserted(source), inserted(with_text()));  // NOLINT(bugprone-use-after-move)
}

TEST(TitledLoggerAllocationTest, OwnSwapAllocatesNothing) {
  TitledLogger a = with_text();
  TitledLogger b("other title, also long enough");
  b.append("other text, also long enough to live on the heap");
  EXPECT_EQ(test_support::allocations_made_by([&] {
              using std::swap;
              // The unqualified call finds the friend through its arguments, and a non-template is
              // preferred to the equally good std::swap template. The generic form would copy a
              // logger, and the count would not be 0.
              swap(a, b);
            }),
            0);
  EXPECT_EQ(inserted(a),
            "other title, also long enough other text, also long enough to live on the heap");
  EXPECT_EQ(inserted(b), inserted(with_text()));
}

TEST(TitledLoggerAllocationTest, FailedConstructionOrCopyLeavesNoTitleArray) {
  // Construction needs no prepared object, so the first function just gives an unused 0.
  expect_every_allocation_failure_handled([] { return 0; },
                                          [](int /*unused*/) { const TitledLogger logger(kLong); });
  // The copy constructor allocates the text first and the title array second. If the second fails,
  // the language destroys the finished string base, while ~TitledLogger does not run, because the
  // logger was never complete.
  expect_every_allocation_failure_handled(with_text, [](const TitledLogger& logger) {
    // The copy is what is under test.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const TitledLogger copy(logger);
  });
}

TEST(TitledLoggerAllocationTest, FailedAssignmentOrInsertionChangesNothing) {
  const TitledLogger source = with_text();
  // A text longer than the source's: an assignment of the text alone reuses its buffer, so what a
  // failure changes shows as a changed logger, not as a block more.
  const auto target_of = [] {
    TitledLogger target("other title, also long enough");
    // This text has 67 characters and the source's 54, so the source's text fits without a new
    // block.
    target.append("other text, long enough to take the source's text in its own buffer");
    return target;
  };
  const std::string target_before = inserted(target_of());
  // The assignment allocates only while making its local copy, before the target is touched, and
  // the swap that follows cannot throw. A failure therefore leaves the target's text and title as
  // they were.
  expect_every_allocation_failure_handled(
      target_of, [&](TitledLogger& target) { target = source; },
      [&](const TitledLogger& target) {
        EXPECT_EQ(inserted(target), target_before)
            << "a logger whose assignment failed must keep its text and title";
      });

  const std::string before = inserted(with_text());
  // An insertion allocates for its copy's text and title array, then for the string that title()
  // returns. The caller's logger is only read, so a failure at one of these steps cannot change
  // it.
  expect_every_allocation_failure_handled(
      with_text,
      [](const TitledLogger& logger) {
        const StdoutDiscard discard;
        std::cout << logger;
      },
      [&](const TitledLogger& logger) { EXPECT_EQ(inserted(logger), before); });
}

}  // namespace
