/*
 * Sends one fixed text to the caller's stream and leaves flushing to the caller.
 */
#include "sixth_line.h"

#include <ostream>

void write_line(std::ostream& out) {
  out << "\n  Sixth - a program added with its folder and one line\n\n";
}
