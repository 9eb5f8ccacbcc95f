# shellcheck shell=bash
# Checks that .ci/run makes by hand on what it has built, each a function that prints why and
# returns 1 where its input fails it. .ci/checks-test feeds each one the stand-ins in
# .ci/refused/ that it must refuse.

# The lock file pins versions and hashes and names no download address (.ci/workflow-lint/.npmrc).
check_no_download_addresses() { # <package-lock.json>
  if grep -q '"resolved"' "$1"; then
    echo "$1 names download addresses"
    return 1
  fi
}

# GoogleTest built from source reaches the tests as system headers, like an installed one.
check_googletest_headers_are_system() { # <compile_commands.json> <GoogleTest source dir>
  if ! grep -qF -- "-isystem $2/googletest/include" "$1"; then
    echo "$1: GoogleTest's headers are not system headers"
    return 1
  fi
}

# A Release build carries no debug information.
check_no_debug_information() { # <binary>
  # Read whole first: grep -q would stop reading, and with pipefail readelf's closed pipe would
  # make a match look like none.
  local sections
  sections=$(readelf -S "$1")
  if grep -q '\.debug_' <<<"$sections"; then
    echo "$1 carries debug information"
    return 1
  fi
}

# The checks that read `git ls-files` see tracked files only: a file that git does not track yet,
# such as a new program's folder before `git add`, would pass them unread.
check_all_tracked() { # <pathspec>...
  local untracked
  untracked=$(git ls-files --others --exclude-standard -- "$@")
  if [ -n "$untracked" ]; then
    echo "files that git does not track, which the checks would not read (git add them):"
    printf '%s\n' "$untracked" | sed 's/^/  /'
    return 1
  fi
}

# Only the sources that BUILDING.md names choose between platforms or run times.
check_platform_choosers() { # <source>...
  local choosers expected="Perix/local_clock.cpp Perix/local_clock.h \
testing/allocation_failure_from_environment.cpp testing/quiet_abort.h "
  choosers=$(grep -l -E '_WIN32|_MSC_VER|__APPLE__|__linux__|__MINGW' "$@" | tr '\n' ' ') || true
  if [ "$choosers" != "$expected" ]; then
    echo "sources that choose between platforms: $choosers"
    echo "BUILDING.md names: $expected"
    return 1
  fi
}

# Each program output that a Markdown file shows is its expected output, byte for byte. A ```text
# block whose introducing line (the last one before it that is not blank) names a file
# `<folder>/expected_output.txt` is compared with that file, and each file given must be shown so.
# Perix's template is filled for the moment that its first stopped-clock test reads, 5 July 2012
# at 09:04:03 (a 37-byte logger). A block cannot show that a file has no line break at its end;
# the text around it says so.
check_documented_outputs() { # <markdown> <expected output file>...
  local markdown=$1 line introduced="" named="" in_block=no shown="" file actual expected status=0
  shift
  actual=$(mktemp -d)
  while IFS= read -r line || [ -n "$line" ]; do
    if [ "$in_block" = yes ]; then
      if [ "$line" = '```' ]; then
        in_block=no
      else
        printf '%s\n' "$line" >>"$actual/$named"
      fi
    elif [ "$line" = '```text' ] && [[ "$introduced" =~ \`([^\`]*expected_output\.txt(\.in)?)\` ]]; then
      named=${BASH_REMATCH[1]//\//_}
      shown+="${BASH_REMATCH[1]} "
      in_block=yes
      : >"$actual/$named"
    elif [[ "$line" =~ [^[:space:]] ]]; then
      introduced=$line
    fi
  done <"$markdown"
  for file in $shown; do
    named=${file//\//_}
    expected="$actual/$named.expected"
    if [ ! -f "$file" ]; then
      echo "$markdown shows the output of $file, which does not exist"
      status=1
      continue
    fi
    sed -e 's|@STAMP@|07/05/2012 09:04:03 |' -e 's|@SIZE@|37|' "$file" >"$expected"
    # Without a line break at its end, the file must match the block less its last one.
    if [ -n "$(tail -c 1 "$expected")" ]; then
      truncate -s -1 "$actual/$named"
    fi
    if ! cmp -s "$expected" "$actual/$named"; then
      echo "$markdown: the output shown for $file differs from it:"
      diff "$expected" "$actual/$named" | cat -A | sed 's/^/  /'
      status=1
    fi
  done
  for file in "$@"; do
    if [[ " $shown" != *" $file "* ]]; then
      echo "$markdown shows no output of $file"
      status=1
    fi
  done
  rm -rf "$actual"
  return "$status"
}
