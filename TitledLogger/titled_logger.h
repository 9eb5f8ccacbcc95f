// A log text that carries a title of its own.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// The logger's text is the string itself, changed with the string's own operations (assigning a
// text among them); the title is a separate NUL-terminated array that this logger alone owns and
// that only assigning another logger replaces. Converted to a plain std::string, a logger gives
// its text without its title. std::string has no virtual destructor, so deleting a logger through
// a pointer to its base is undefined behaviour.
class TitledLogger : public std::string {
 public:
  // An empty text under a copy of `title`. The title reads back up to its first NUL.
  explicit TitledLogger(const std::string& title);

  // The same text and title, the title in an array of the copy's own.
  TitledLogger(const TitledLogger& other);

  // Takes the other's text and title. If the copy cannot be made, this logger is left unchanged.
  TitledLogger& operator=(const TitledLogger& other);

  // Assigning a text (`logger = "text"`) replaces the text as the string's own assignment does,
  // and keeps the title. Without this, the declaration above would hide the string's assignments.
  using std::string::operator=;

  // No move operations: a logger made or assigned from an rvalue logger copies it, and the source
  // keeps its text and title. A move constructor could take the text's buffer, but the moved-from
  // logger must still own a title array, so it would allocate one and could throw: no safer than
  // a copy. Neither program moves a logger.

  ~TitledLogger();

  // The title's characters before its first NUL.
  [[nodiscard]] std::string title() const;

 private:
  // A new[] array holding text[0] to text[length], the last of which is the terminating NUL.
  [[nodiscard]] static char* copy_of(const char* text, std::size_t length);

  char* title_;
};

// Writes the logger's title, one space and its text up to the text's first NUL; no newline and no
// flush. The logger is taken by value, so each insertion works on a copy of its own.
std::ostream& operator<<(std::ostream& out, TitledLogger logger);
