#include "titled_logger.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

namespace {

std::string inserted(const TitledLogger& logger) {
  std::ostringstream out;
  out << logger;
  return out.str();
}

const std::string kLongTitle = "a title long enough that no string can hold it inline";
const std::string kLongText = "a text long enough that no string can hold it inline";

// The string's assignments, a text's first: the build stops here, before the tests that use them.
static_assert(std::is_assignable_v<TitledLogger&, const char*>,
              "a text must be assignable to a logger, as to the string that it is");
static_assert(std::is_assignable_v<TitledLogger&, const std::string&>);
// A number is one char to the string, a floating-point one cut to it.
static_assert(std::is_assignable_v<TitledLogger&, char>);
static_assert(std::is_assignable_v<TitledLogger&, int>);
static_assert(std::is_assignable_v<TitledLogger&, double>);
// A null pointer is no text: refused in assignment, where the string of C++17 and C++20 reads
// through it.
static_assert(!std::is_assignable_v<TitledLogger&, std::nullptr_t>);
// Assigning a text is the string's own assignment, and gives back the string; assigning a logger
// gives back the logger.
static_assert(std::is_same_v<decltype(std::declval<TitledLogger&>() = "x"), std::string&>);
static_assert(
    std::is_same_v<decltype(std::declval<TitledLogger&>() = std::declval<const TitledLogger&>()),
                   TitledLogger&>);
// A pointer to the base takes a logger, though deleting it through that pointer is undefined
// behaviour.
static_assert(std::is_convertible_v<std::unique_ptr<TitledLogger>, std::unique_ptr<std::string>>);
static_assert(!std::has_virtual_destructor_v<std::string>);

static_assert(std::is_nothrow_move_assignable_v<TitledLogger>);
// `using std::swap; swap(a, b);` finds the logger's own swap; std::swap by name copies a logger.
static_assert(std::is_nothrow_swappable_v<TitledLogger>);
static_assert(!noexcept(std::swap(std::declval<TitledLogger&>(), std::declval<TitledLogger&>())));
static_assert(!std::is_nothrow_move_constructible_v<TitledLogger>,
              "a logger made from another allocates its title");
// No hash of a logger; its text, the string, has one.
static_assert(!std::is_default_constructible_v<std::hash<TitledLogger>>);
static_assert(std::is_invocable_v<std::hash<std::string>, const TitledLogger&>);

TEST(TitledLoggerTest, AStringBecomesALoggerOnlyWhenAsked) {
  static_assert(!std::is_convertible_v<std::string, TitledLogger>,
                "a string must become a logger only where the logger is named");
  static_assert(std::is_constructible_v<TitledLogger, std::string>);
  EXPECT_EQ(inserted(TitledLogger(std::string("asked"))), "asked ");
}

TEST(TitledLoggerTest, StartsWithAnEmptyTextUnderItsTitle) {
  const TitledLogger logger("Silde - title");
  EXPECT_TRUE(logger.empty());
  EXPECT_EQ(logger.title(), "Silde - title");
  EXPECT_EQ(inserted(logger), "Silde - title ");
}

TEST(TitledLoggerTest, InsertionWritesTitleSpaceAndText) {
  struct Case {
    const char* what{};
    std::string title;
    std::string text;
    std::string written;
  };
  const Case cases[] = {
      {"empty text", "Silde - title", "", "Silde - title "},
      {"empty title", "", "some text", " some text"},
      {"empty title and text", "", "", " "},
      {"text on a line of its own", "Silde - title", "\na log message",
       "Silde - title \na log message"},
      {"title cut at its NUL", std::string("ab\0cd", 5), "x", "ab x"},
      {"text cut at its NUL", "t", std::string("ab\0cd", 5), "t ab"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TitledLogger logger(c.title);
    logger.append(c.text);
    EXPECT_EQ(inserted(logger), c.written);
    EXPECT_EQ(logger, c.text) << "the text keeps every character";
  }
}

TEST(TitledLoggerTest, AssigningATextReplacesTheTextAndKeepsTheTitle) {
  struct Case {
    const char* what{};
    void (*assign)(TitledLogger&){};
    std::string text;
  };
  const Case cases[] = {
      {"a C string", [](TitledLogger& logger) { logger = "a text"; }, "a text"},
      {"a string",
       [](TitledLogger& logger) {
         const std::string text = kLongText;
         logger = text;
       },
       kLongText},
      {"an rvalue string", [](TitledLogger& logger) { logger = std::string(kLongText); },
       kLongText},
      {"an empty text", [](TitledLogger& logger) { logger = ""; }, ""},
      // The string's assignment of one char is the point here.
      // NOLINTNEXTLINE(bugprone-string-integer-assignment)
      {"the number 65, as a char", [](TitledLogger& logger) { logger = 65; }, "A"},
      {"a char", [](TitledLogger& logger) { logger = 'c'; }, "c"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TitledLogger logger(kLongTitle);
    logger.append("old text");
    c.assign(logger);
    EXPECT_EQ(logger, c.text);
    EXPECT_EQ(inserted(logger), kLongTitle + " " + c.text);
  }
}

TEST(TitledLoggerTest, ChainedTextAssignmentKeepsEveryTitle) {
  TitledLogger c("c");
  TitledLogger d("d");
  d = c = "chained";
  EXPECT_EQ(inserted(c), "c chained");
  EXPECT_EQ(inserted(d), "d chained")
      << "`c = \"chained\"` is a std::string&: d takes the text alone";
}

TEST(TitledLoggerTest, PlainStringTakesTheTextWithoutTheTitle) {
  TitledLogger logger(kLongTitle);
  logger.append(kLongText);
  // Leaving the title behind is the point here.
  const std::string plain = logger;  // NOLINT(cppcoreguidelines-slicing)
  EXPECT_EQ(plain, kLongText);
}

TEST(TitledLoggerTest, TitleStopsAtItsFirstNulEverywhere) {
  const TitledLogger logger(std::string("ab\0cd", 5));
  EXPECT_EQ(logger.title(), "ab");
  EXPECT_EQ(TitledLogger(logger).title(), "ab");
}

TEST(TitledLoggerTest, TextWithNulKeepsItsSize) {
  TitledLogger logger("t");
  logger.append(std::string("ab\0cd", 5));
  EXPECT_EQ(logger.size(), 5U);
}

TEST(TitledLoggerTest, InsertionLeavesTheLoggerUnchangedAndChains) {
  TitledLogger logger("Silde - title");
  logger.append("\na log message");
  std::ostringstream out;
  out << logger << "\n" << logger;
  EXPECT_EQ(out.str(), "Silde - title \na log message\nSilde - title \na log message");
  EXPECT_EQ(logger, "\na log message");
  EXPECT_EQ(logger.title(), "Silde - title");
}

TEST(TitledLoggerTest, TitleIsIndependentOfTheCallersString) {
  std::string title = kLongTitle;
  const TitledLogger logger(title);
  // The constructor takes a reference to constant; this holds it to that.
  // cppcheck-suppress knownConditionTrueFalse
  EXPECT_EQ(title, kLongTitle);
  title.assign("changed");
  EXPECT_EQ(logger.title(), kLongTitle);
}

TEST(TitledLoggerTest, CopyIsIndependentOfItsSource) {
  auto source = std::make_unique<TitledLogger>(kLongTitle);
  source->append("\na log message");
  const TitledLogger copy(*source);
  EXPECT_EQ(copy.title(), kLongTitle);
  EXPECT_EQ(copy, "\na log message");

  source->append(" and more");
  EXPECT_EQ(copy, "\na log message");
  source.reset();
  EXPECT_EQ(inserted(copy), kLongTitle + " \na log message");
}

TEST(TitledLoggerTest, SourceOutlivesItsCopy) {
  TitledLogger source(kLongTitle);
  {
    // The copy is what is under test.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const TitledLogger copy(source);
  }
  EXPECT_EQ(source.title(), kLongTitle);
  EXPECT_EQ(inserted(source), kLongTitle + " ");
}

// What an rvalue source is left holding is the point here, so the checks against moving from it
// and using it afterwards are off in these tests.
// NOLINTBEGIN(performance-move-const-arg,bugprone-use-after-move)
TEST(TitledLoggerTest, MadeFromAnRvalueTheLoggerIsACopy) {
  const std::string text = "a text long enough that a move would take its buffer";
  TitledLogger source(kLongTitle);
  source.append(text);
  const TitledLogger made(std::move(source));
  // cppcheck-suppress accessMoved
  EXPECT_EQ(source, text) << "a logger made from an rvalue must leave its source's text as it was";
  EXPECT_EQ(source.title(), kLongTitle);
  EXPECT_EQ(inserted(made), kLongTitle + " " + text);
}

TEST(TitledLoggerTest, MoveAssignmentSwapsTextsAndTitles) {
  TitledLogger source(kLongTitle);
  source.append(kLongText);
  TitledLogger target("other");
  target.append("old text");
  target = std::move(source);
  EXPECT_EQ(inserted(target), kLongTitle + " " + kLongText);
  // cppcheck-suppress accessMoved
  EXPECT_EQ(source, "old text");
  EXPECT_EQ(source.title(), "other");
}
// NOLINTEND(performance-move-const-arg,bugprone-use-after-move)

TEST(TitledLoggerTest, StringOperationsSeeTheTextAlone) {
  TitledLogger a("title a");
  a.append("text a");
  TitledLogger b("title b");
  b.append("text b");
  TitledLogger same_text("another title");
  same_text.append("text a");

  EXPECT_TRUE(a == same_text)
      << "loggers with one text and different titles must compare equal, as their texts do";
  EXPECT_FALSE(a < same_text || same_text < a);
  EXPECT_EQ(std::set<TitledLogger>({a, same_text}).size(), 1U);

  a.swap(b);
  EXPECT_EQ(inserted(a), "title a text b");
  EXPECT_EQ(inserted(b), "title b text a");
  std::swap(a, b);
  EXPECT_EQ(inserted(a), "title b text a");
  EXPECT_EQ(inserted(b), "title a text b");
  {
    using std::swap;
    swap(a, b);
    EXPECT_EQ(inserted(a), "title a text b");
    EXPECT_EQ(inserted(b), "title b text a");
    swap(a, b);
  }

  TitledLogger target("title c");
  target.assign(a);
  EXPECT_EQ(inserted(target), "title c text a");
  target = a;
  EXPECT_EQ(inserted(target), "title b text a");
}

TEST(TitledLoggerTest, AssignmentIsDeep) {
  auto source = std::make_unique<TitledLogger>(kLongTitle);
  source->append("text");
  TitledLogger target("other");
  target.append("old text");
  target = *source;
  EXPECT_EQ(target.title(), kLongTitle);
  EXPECT_EQ(target, "text");

  source->append(" more");
  source.reset();
  EXPECT_EQ(inserted(target), kLongTitle + " text");
}

TEST(TitledLoggerTest, SelfAssignmentChangesNothing) {
  TitledLogger logger(kLongTitle);
  logger.append("text");
  TitledLogger& same = logger;
  logger = same;
  EXPECT_EQ(inserted(logger), kLongTitle + " text");
  logger = std::move(same);
  EXPECT_EQ(inserted(logger), kLongTitle + " text");
}

}  // namespace
