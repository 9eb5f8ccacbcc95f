// The line that Sixth writes.
#pragma once

#include <iosfwd>

// Writes the line, with a blank line before and after it, to `out`.
void write_line(std::ostream& out);
