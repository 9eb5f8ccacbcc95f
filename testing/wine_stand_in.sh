#!/bin/sh
# Stands in for wine in the tests of cmake/run_under_wine.sh: wine_stand_in.sh <program>
# [<argument>...]. It fails to start the program as Wine now and then does, as many times as
# DEMOS_STAND_IN_START_FAILURES says (0), each written as "unstarted" to DEMOS_STAND_IN_LOG; then
# it runs the program. Like Wine, it reports such a failure on standard error, with the text of the
# file DEMOS_STAND_IN_START_ERROR, only where WINEDEBUG is unset or names err+virtual, and exits
# with 1.
failed=$(grep -c '^unstarted$' "$DEMOS_STAND_IN_LOG" 2>/dev/null)
if [ "${failed:-0}" -lt "${DEMOS_STAND_IN_START_FAILURES:-0}" ]; then
  echo unstarted >>"$DEMOS_STAND_IN_LOG"
  case ",${WINEDEBUG-err+virtual}," in
    *,err+virtual,*)
      cat "$DEMOS_STAND_IN_START_ERROR" >&2 ;;
  esac
  exit 1
fi
exec "$@"
