# shellcheck shell=bash
# The hand-made checks, each a function that prints why and returns 1 where its input fails it,
# and what it examined where it passes; each refuses an empty input. The tests of the `checks` preset
# (cmake/DemosProjectChecks.cmake) run them from the top of the tree, as
# `.ci/checks.sh <function> <argument>...`, the `tracked_*` ones taking their files from
# `git ls-files`.

# The lock file pins versions and hashes and names no download address (.ci/workflow-lint/.npmrc).
check_no_download_addresses() { # <package-lock.json>
  if [ ! -s "$1" ]; then
    echo "$1 is missing or empty"
    return 1
  fi
  if grep -q '"resolved"' "$1"; then
    echo "$1 names download addresses"
    return 1
  fi
}

# Only the sources that BUILDING.md names choose between platforms or run times.
check_platform_choosers() { # <source>...
  local choosers expected="Perix/local_clock.cpp Perix/local_clock.h \
testing/allocation_failure_from_environment.cpp testing/quiet_abort.h "
  if [ $# -eq 0 ]; then
    echo "no source given to read"
    return 1
  fi
  choosers=$(grep -l -E '_WIN32|_MSC_VER|__APPLE__|__linux__|__MINGW' "$@" | tr '\n' ' ') || true
  if [ "$choosers" != "$expected" ]; then
    echo "sources that choose between platforms: $choosers"
    echo "BUILDING.md names: $expected"
    return 1
  fi
  echo "of $# sources, only those that BUILDING.md names choose between platforms: $choosers"
}

# Each program output that a Markdown file shows is its expected output, byte for byte. A ```text
# block whose introducing line (the last one before it that is not blank) names a file
# `<folder>/expected_output.txt` is compared with that file, and each file given must be shown so
# in one of the files at least. Perix's template is filled for the moment that its first
# stopped-clock test reads, 5 July 2012 at 09:04:03 (a 37-byte logger). A block cannot show that a
# file has no line break at its end; the text around it says so.
check_documented_outputs() { # <markdown>... -- <expected output file>...
  local markdowns=() markdown line introduced in_block shown="" file actual status=0
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    markdowns+=("$1")
    shift
  done
  shift || true
  if [ ${#markdowns[@]} -eq 0 ] || [ $# -eq 0 ]; then
    echo "no Markdown file or no expected output given: ${markdowns[*]} -- $*"
    return 1
  fi
  actual=$(mktemp -d)
  for markdown in "${markdowns[@]}"; do
    introduced=""
    in_block=no
    # shellcheck disable=SC2094 # the file that it reads is only named in what the loop says
    while IFS= read -r line || [ -n "$line" ]; do
      if [ "$in_block" = yes ]; then
        if [ "$line" = '```' ]; then
          in_block=no
          documented_output_matches "$markdown" "$file" "$actual/shown" || status=1
        else
          printf '%s\n' "$line" >>"$actual/shown"
        fi
      elif [ "$line" = '```text' ] && [[ "$introduced" =~ \`([^\`]*expected_output\.txt(\.in)?)\` ]]; then
        file=${BASH_REMATCH[1]}
        shown+="$file "
        in_block=yes
        : >"$actual/shown"
      elif [[ "$line" =~ [^[:space:]] ]]; then
        introduced=$line
      fi
    done <"$markdown"
  done
  for file in "$@"; do
    if [[ " $shown" != *" $file "* ]]; then
      echo "${markdowns[*]} show no output of $file"
      status=1
    fi
  done
  rm -rf "$actual"
  [ "$status" = 0 ] && echo "${markdowns[*]} show the whole of each of $# expected outputs: $*"
  return "$status"
}

# Whether the block that <markdown> shows for <expected output file>, in <shown>, is that file.
documented_output_matches() { # <markdown> <expected output file> <shown>
  local expected
  if [ ! -f "$2" ]; then
    echo "$1 shows the output of $2, which does not exist"
    return 1
  fi
  expected=$(mktemp)
  sed -e 's|@STAMP@|07/05/2012 09:04:03 |' -e 's|@SIZE@|37|' "$2" >"$expected"
  # Without a line break at its end, the file must match the block less its last one.
  if [ -n "$(tail -c 1 "$expected")" ]; then
    truncate -s -1 "$3"
  fi
  if ! cmp -s "$expected" "$3"; then
    echo "$1: the output shown for $2 differs from it:"
    diff "$expected" "$3" | cat -A | sed 's/^/  /'
    rm -f "$expected"
    return 1
  fi
  rm -f "$expected"
}

# The checks of the tree as git tracks it, each a test of the `checks` preset: run from the top of
# the tree, each takes its files from `git ls-files` and fails where it finds none. A new file is
# read once it is added (`git add`); CI reads a fresh clone, which holds only what git tracks.

# Prints the tracked files that match the pathspecs, one a line; fails where there is none.
tracked() { # <pathspec>...
  local files
  files=$(git ls-files -- "$@") || return 1
  if [ -z "$files" ]; then
    echo "git tracks no file that matches $*" >&2
    return 1
  fi
  printf '%s\n' "$files"
}

tracked_format() { # <clang-format>
  local files
  files=$(tracked '*.cpp' '*.h') || return 1
  mapfile -t files <<<"$files"
  "$1" --dry-run --Werror "${files[@]}" || return 1
  echo "clang-format: ${#files[@]} files, each formatted"
}

# The shell scripts: those named *.sh, and every tracked file whose first line starts a shell.
tracked_shellcheck() { # <shellcheck>
  local file first scripts=()
  while IFS= read -r file; do
    first=""
    IFS= read -r first <"$file" || true
    if [[ "$file" == *.sh || "$first" =~ ^#!.*[/\ ](ba)?sh([[:space:]]|$) ]]; then
      scripts+=("$file")
    fi
  done < <(git ls-files)
  if [ ${#scripts[@]} -eq 0 ]; then
    echo "git tracks no shell script here"
    return 1
  fi
  "$1" -x "${scripts[@]}" || return 1
  echo "shellcheck: ${#scripts[@]} scripts, no findings: ${scripts[*]}"
}

tracked_platform_choosers() {
  local sources
  sources=$(tracked '*.cpp' '*.h') || return 1
  mapfile -t sources <<<"$sources"
  check_platform_choosers "${sources[@]}"
}

tracked_documented_outputs() {
  local outputs markdowns
  outputs=$(tracked '*/expected_output.txt' '*/expected_output.txt.in' ':!.ci/') || return 1
  mapfile -t outputs <<<"$outputs"
  markdowns=$(tracked README.md '*/README.md') || return 1
  mapfile -t markdowns <<<"$markdowns"
  check_documented_outputs "${markdowns[@]}" -- "${outputs[@]}"
}

# The packages of the workflow linter, from a lock file that names no download address.
workflow_lint_packages() { # <npm>
  check_no_download_addresses .ci/workflow-lint/package-lock.json || return 1
  "$1" ci --prefix .ci/workflow-lint --no-audit --no-fund --loglevel=error || return 1
  echo "the workflow linter's packages are installed from .ci/workflow-lint/package-lock.json"
}

tracked_workflow_lint() { # <node>
  local workflows
  workflows=$(tracked '.github/workflows/*.yml') || return 1
  mapfile -t workflows <<<"$workflows"
  "$1" .ci/workflow-lint/check.mjs "${workflows[@]}"
}

# Run as a script, it runs the function that its first argument names with the others.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -uo pipefail
  "$@"
fi
