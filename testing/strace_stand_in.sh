#!/bin/sh
# Stands in for strace in the tests of the single-write check itself. DEMOS_STRACE_STAND_IN says
# how it behaves: "forbidden", as strace where tracing is not permitted; "silent", a run that
# leaves no trace at all.
case "$DEMOS_STRACE_STAND_IN" in
  forbidden)
    echo "strace: ptrace(PTRACE_TRACEME, ...): Operation not permitted" >&2
    exit 1 ;;
  silent)
    exit 0 ;;
esac
exit 2
