// Stands in for a Windows program that reads the clock and does nothing else: the probe that finds
// out whether Wine runs a program at all at a stopped clock (see cmake/launched_command.cmake).
#include <windows.h>

int main() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return 0;
}
