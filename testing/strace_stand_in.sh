#!/bin/sh
# Stands in for strace in the tests of the single-write check itself. DEMOS_STRACE_STAND_IN says
# how it behaves: "forbidden", as strace where tracing is not permitted; "failing", a trace of one
# write but a failed run; "silent", a run that leaves no trace at all; "writes:F:P", a run that
# writes F times to standard output where that is a file and P times where it is a pipe.
while [ "$#" -gt 0 ] && [ "$1" != "-o" ]; do shift; done
trace=$2
case "$DEMOS_STRACE_STAND_IN" in
  forbidden)
    echo "strace: ptrace(PTRACE_TRACEME, ...): Operation not permitted" >&2
    exit 1 ;;
  failing)
    echo 'write(1, "x", 1) = 1' >"$trace"
    exit 1 ;;
  silent)
    exit 0 ;;
  writes:*)
    counts=${DEMOS_STRACE_STAND_IN#writes:}
    count=${counts%%:*}
    [ -p /dev/stdout ] && count=${counts#*:}
    : >"$trace"
    while [ "$count" -gt 0 ]; do
      echo 'write(1, "x", 1) = 1' >>"$trace"
      count=$((count - 1))
    done
    exit 0 ;;
esac
exit 2
