// Title arrays counted through the test-only global new and delete: each new[] meets one delete[].
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "allocation_hooks.h"
#include "stdout_capture.h"
#include "titled_logger.h"

namespace {

using test_support::allocation_counts;
using test_support::StdoutCapture;

struct ArrayTally {
  long news;
  long deletes;
};

// How many arrays `steps` allocated and released.
template <typename Steps>
ArrayTally arrays_used_by(Steps steps) {
  const auto before = allocation_counts();
  steps();
  const auto after = allocation_counts();
  return {after.array_news - before.array_news, after.array_deletes - before.array_deletes};
}

TEST(TitledLoggerAllocationTest, EveryTitleArrayIsReleasedOnce) {
  struct Case {
    const char* what;
    void (*steps)();
    long arrays;
  };
  const Case cases[] = {
      {"one logger", [] { const TitledLogger logger("Silde - title"); }, 1},
      {"a copy",
       [] {
         const TitledLogger logger("t");
         const TitledLogger copy(logger);
       },
       2},
      {"an insertion copies once",
       [] {
         const TitledLogger logger("Silde - title");
         const StdoutCapture capture;
         std::cout << logger;
       },
       2},
      {"an assignment",
       [] {
         TitledLogger target("a");
         const TitledLogger source("b");
         target = source;
       },
       3},
      {"Silde's steps",
       [] {
         const StdoutCapture capture;
         const TitledLogger logger("Silde - title");
         std::cout << logger;
       },
       2},
      {"Sildeb's steps",
       [] {
         const StdoutCapture capture;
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
    EXPECT_EQ(tally.news, c.arrays);
    EXPECT_EQ(tally.deletes, c.arrays);
    EXPECT_EQ(allocation_counts().array_live, live_before);
  }
}

}  // namespace
