#!/bin/sh
# Stands in for a program in the tests of the check scripts themselves. It writes the file
# DEMOS_STAND_IN_OUTPUT, a whole run's output, and ends with exit code 0. It can also stand in for a
# program built with MSVC's run time, whose quiet abort names no exception and ends with exit code
# 3: with the argument "once", as the terminate check's program, it writes the mark and aborts;
# with DEMOS_FAIL_ALLOCATION=1, as a program whose first allocation fails, it reports the failure
# and aborts.
if [ "${1:-}" = once ]; then
  printf 'written before the throw'
  exit 3
fi
if [ "${DEMOS_FAIL_ALLOCATION:-}" = 1 ]; then
  echo "allocation failed here after 0 bytes of standard output" >&2
  exit 3
fi
cat "$DEMOS_STAND_IN_OUTPUT"
