#!/bin/sh
# Stands in for a program in the cases of cmake/run_under_wine.sh, run by wine_stand_in.sh, so that
# a case can give each run the output and exit code that it needs. Driven by its environment;
# every file is written as is.
#   DEMOS_STAND_IN_OUTPUT    a file: what a run writes to standard output
#   DEMOS_STAND_IN_ERROR     a file: what a run writes to standard error
#   DEMOS_STAND_IN_EXIT      the exit code of a run (0)
#   DEMOS_STAND_IN_LOG       a file to which every run appends its DEMOS_FAIL_ALLOCATION (0)
[ -n "${DEMOS_STAND_IN_LOG:-}" ] && echo "${DEMOS_FAIL_ALLOCATION:-0}" >>"$DEMOS_STAND_IN_LOG"
[ -n "${DEMOS_STAND_IN_OUTPUT:-}" ] && cat "$DEMOS_STAND_IN_OUTPUT"
[ -n "${DEMOS_STAND_IN_ERROR:-}" ] && cat "$DEMOS_STAND_IN_ERROR" >&2
exit "${DEMOS_STAND_IN_EXIT:-0}"
