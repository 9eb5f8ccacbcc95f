#!/bin/sh
# Runs a Windows program under Wine (WINE, or wine on the PATH): run_under_wine.sh <program.exe>
# [<argument>...], ending with the program's exit code, standard output and standard error.
#
# Now and then Wine fails before the program starts: it cannot map the "shared user data" that
# every Windows process has, reports it on its virtual memory channel and exits with 1. On the
# project's CI machines that was about one run in five thousand, enough to fail a whole test run
# once in forty. Nothing of the program has run then, so the run is made again, up to three runs
# in all. Every other run is the program's own, an exit code of 1 with empty standard error among
# them, and is passed on as it is. Standard error reaches the caller when the run has ended.
wine=${WINE:-wine}
start_failure='^err:virtual:virtual_alloc_first_teb '
# Wine's own errors of that channel are shown whatever else WINEDEBUG hides.
WINEDEBUG=${WINEDEBUG:+$WINEDEBUG,}err+virtual
export WINEDEBUG

errors=$(mktemp) || exit 125
trap 'rm -f "$errors"' EXIT
runs=1
while :; do
  "$wine" "$@" 2>"$errors"
  code=$?
  # A start failure is exit code 1 with nothing but that channel's start error on standard error.
  if [ "$code" -ne 1 ] || [ ! -s "$errors" ] || grep -qv -- "$start_failure" "$errors" ||
    [ "$runs" -ge 3 ]; then
    break
  fi
  runs=$((runs + 1))
done
cat "$errors" >&2
exit "$code"
