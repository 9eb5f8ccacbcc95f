// A log text that carries a title of its own.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

// The logger's text is the string itself, grown with the string's own operations; the title is a
// separate NUL-terminated array that this logger alone owns and that never changes. std::string
// has no virtual destructor: a logger must not be deleted through a pointer to its base, or its
// title would never be released.
class TitledLogger : public std::string {
 public:
  // An empty text under a copy of `title`. The title reads back up to its first NUL.
  explicit TitledLogger(const std::string& title);

  // The same text and title, the title in an array of the copy's own.
  TitledLogger(const TitledLogger& other);

  // Takes the other's text and title. If the copy cannot be made, this logger is left unchanged.
  TitledLogger& operator=(const TitledLogger& other);

  // No move operations, so rvalues are copied and a source is never left changed. A move could
  // take the text's buffer, but every logger, a moved-from one too, must own a title array, so it
  // would still allocate a title and could throw: no safer than a copy, and neither program moves
  // a logger.

  ~TitledLogger();

  // The title's characters before its first NUL.
  [[nodiscard]] std::string title() const;

 private:
  // A new[] array holding text[0] to text[length], the last of which is the terminating NUL.
  static char* copy_of(const char* text, std::size_t length);

  char* title_;
};

// Writes the logger's title, one space and its text up to the text's first NUL; no newline and no
// flush. The logger is taken by value, so each insertion works on a copy of its own.
std::ostream& operator<<(std::ostream& out, TitledLogger logger);
