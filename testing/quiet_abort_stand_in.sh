#!/bin/sh
# Stands in for a program built with MSVC's run time, whose quiet abort names no exception and ends
# with exit code 3, in the tests of the check scripts themselves. With the argument "once" it acts
# as the terminate check's program: writes the mark, then aborts. Otherwise it acts as a program
# whose first allocation can fail: with DEMOS_FAIL_ALLOCATION=1 it reports the failure and aborts;
# with any other value it writes the file DEMOS_STAND_IN_OUTPUT, a whole run's output.
if [ "${1:-}" = once ]; then
  printf 'written before the throw'
  exit 3
fi
if [ "${DEMOS_FAIL_ALLOCATION:-}" = 1 ]; then
  echo "allocation failed here after 0 bytes of standard output" >&2
  exit 3
fi
cat "$DEMOS_STAND_IN_OUTPUT"
