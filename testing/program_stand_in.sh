#!/bin/sh
# Stands in for a program in the tests of the check scripts themselves, so that each case can break
# exactly one thing that a check looks at. Driven by its environment; every file is written as is.
#   DEMOS_STAND_IN_OUTPUT    a file: what a whole run writes to standard output
#   DEMOS_STAND_IN_ECHO      instead, "1": its arguments, joined by spaces
#   DEMOS_STAND_IN_ERROR     a file: what a whole run writes to standard error
#   DEMOS_STAND_IN_EXIT      the exit code of a whole run (0)
# As a program whose allocations can be made to fail (DEMOS_FAIL_ALLOCATION=N):
#   DEMOS_STAND_IN_ALLOCATIONS  how many allocations a run makes, K (0); allocation N comes after
#                               the first N - 1 bytes of the output
#   DEMOS_STAND_IN_ENDING    how a run with allocation N failing ends, after it has reported the
#                            failure: "named" (the run time names std::bad_alloc on standard
#                            error; exit code 134) or "quiet" (MSVC's abort: exit code 3)
#   DEMOS_STAND_IN_LOG       a file to which every run appends its DEMOS_FAIL_ALLOCATION
# and, to break one promise of such a run:
#   DEMOS_STAND_IN_REPORTED       the byte count that it reports in place of N - 1
#   DEMOS_STAND_IN_FAILURE_EXIT   its exit code
#   DEMOS_STAND_IN_FAILURE_ERROR  a file: what follows the report on standard error
n=${DEMOS_FAIL_ALLOCATION:-0}
[ -n "${DEMOS_STAND_IN_LOG:-}" ] && echo "$n" >>"$DEMOS_STAND_IN_LOG"

arguments="$*"
output() {
  if [ "${DEMOS_STAND_IN_ECHO:-}" = 1 ]; then
    printf '%s' "$arguments"
  elif [ -n "${DEMOS_STAND_IN_OUTPUT:-}" ]; then
    cat "$DEMOS_STAND_IN_OUTPUT"
  fi
}

if [ "$n" -lt 1 ] || [ "$n" -gt "${DEMOS_STAND_IN_ALLOCATIONS:-0}" ]; then
  output
  [ -n "${DEMOS_STAND_IN_ERROR:-}" ] && cat "$DEMOS_STAND_IN_ERROR" >&2
  exit "${DEMOS_STAND_IN_EXIT:-0}"
fi

written=$((n - 1))
output | head -c "$written"
echo "allocation failed here after ${DEMOS_STAND_IN_REPORTED:-$written} bytes of standard output" >&2
case "${DEMOS_STAND_IN_ENDING:-named}" in
  named)
    echo "terminate called after throwing an instance of 'std::bad_alloc'" >&2
    code=134 ;;
  quiet)
    code=3 ;;
esac
[ -n "${DEMOS_STAND_IN_FAILURE_ERROR:-}" ] && cat "$DEMOS_STAND_IN_FAILURE_ERROR" >&2
exit "${DEMOS_STAND_IN_FAILURE_EXIT:-$code}"
