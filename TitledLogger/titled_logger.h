// A log text that carries a title of its own.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// The logger's text is the string itself, changed with the string's own operations (assigning a
// text among them); the title is a separate NUL-terminated array that this logger alone owns. The
// string's operations never replace it; the logger's own do: assigning another logger to it,
// move-assigning it to another (which swaps the two titles), and swapping two loggers. Converted
// to a plain std::string, a logger gives its text without its title. std::string has no virtual
// destructor, so deleting a logger through a pointer to its base, a std::unique_ptr<std::string>
// among them, is undefined behaviour.
//
// What the string gives sees the text alone: loggers with one text and different titles compare
// equal, so a std::set keeps one of them. This class defines no std::hash or std::formatter of its
// own: hash or format its text, the std::string that it is.
// NOLINTNEXTLINE(cppcoreguidelines-special-member-functions): no move constructor, on purpose
class TitledLogger : public std::string {
 public:
  // An empty text under a copy of `title`. The title reads back up to its first NUL.
  explicit TitledLogger(const std::string& title);

  // The same text and title, the title in an array of the copy's own.
  TitledLogger(const TitledLogger& other);

  // Takes the other's text and title. If the copy cannot be made, this logger is left unchanged.
  // The string's `assign(other)` takes the text alone and keeps this logger's title.
  TitledLogger& operator=(const TitledLogger& other);

  // Swaps the two loggers' texts and titles, allocating nothing: `other` is left with this
  // logger's old text and title. That is a departure from the rule that a logger's title never
  // changes, a rule that leaves assignment open: this logger takes the other's title, as every
  // assignment of a logger does, and `other` takes this one's old array, so that the move neither
  // allocates nor throws (leaving `other` its own title would cost this logger a new array). Only
  // the titles need swapping for that; the texts are swapped as well, a choice, so that `other` is
  // left a whole logger whose text and title are known, not a moved-from text under an old title.
  TitledLogger& operator=(TitledLogger&& other) noexcept;

  // Swaps the two loggers' texts and titles, allocating nothing; `using std::swap; swap(a, b);`
  // finds it. The string's `a.swap(b)` swaps the texts alone and leaves the titles where they
  // were. std::swap(a, b), called by that name, does not find this one: its generic form makes a
  // logger from `a`, which is a copy (there is no move constructor), so it allocates a title and
  // can throw, and then move-assigns twice.
  friend void swap(TitledLogger& a, TitledLogger& b) noexcept;

  // No move constructor: one logger more is one title array more, so making a logger allocates,
  // and can throw, however it is made. A logger made from an rvalue logger copies it, and the
  // source keeps its text and title.

  // Assigning a text (`logger = "text"`) replaces the text as the string's own assignment does,
  // and keeps the title. Without this, the declarations above would hide the string's assignments.
  // They return the std::string&, not a TitledLogger&, so in `d = c = "text"` the logger `d` is
  // assigned a string: it takes the text and keeps its own title. The string's assignment of one
  // char comes with them: `logger = 65` makes the text "A", and `logger = 3.5` compiles too.
  using std::string::operator=;

  // The string's assignment of a C string takes nullptr too, and reads through it (C++23 deletes
  // that form of the string's own). Refused here, in every standard.
  TitledLogger& operator=(std::nullptr_t) = delete;

  ~TitledLogger();

  // The title's characters before its first NUL.
  [[nodiscard]] std::string title() const;

 private:
  char* title_;
};

// Writes the logger's title, one space and its text up to the text's first NUL; no newline and no
// flush. The logger is taken by value, so each insertion works on a copy of its own.
std::ostream& operator<<(std::ostream& out, TitledLogger logger);
