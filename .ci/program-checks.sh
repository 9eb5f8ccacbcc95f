# shellcheck shell=bash
# The checks of .ci/run that take in every program. They name none: each reads the manifest that
# the build writes (programs.txt, see cmake/DemosPrograms.cmake) or what the tree holds, so a
# program added with its folder and its add_subdirectory line is checked as the others are.
# .ci/new-program-test runs them on a copy of the tree with a program added. Each runs in the tree
# that is the current directory, and returns 1 where a check fails.

# clang-tidy on every source in a folder of the tree that <build>'s compile database holds (those
# that the build itself writes lie deeper, in build/), its findings in <log>.
run_clang_tidy() { # <build> <log>
  run-clang-tidy -quiet -p "$1" "^$PWD/[^/]+/[^/]+\.cpp$" >"$2" 2>&1
}

# Installs <build> under <prefix>, then runs every installed program, its output kept in <work>.
check_installed_programs() { # <build> <prefix> <work>
  cmake --install "$1" --prefix "$2" >/dev/null || return 1
  cmake -DMANIFEST="$1/programs.txt" -DINSTALLED="$2" -DWORK="$3" -P cmake/check_programs.cmake
}

# Every program of a Windows <build> needs only the DLLs that Windows has; the imports of each are
# kept in <work>/<name>.imports.
check_windows_imports() { # <build> <work>
  local name built
  mkdir -p "$2"
  while IFS='|' read -r name _ built _; do
    # Read into a file whole first: grep -q would stop reading, and objdump fail on the closed pipe.
    x86_64-w64-mingw32-objdump -p "$built" >"$2/$name.imports" || return 1
    check_windows_dlls_only "$2/$name.imports" || return 1
  done <"$1/programs.txt"
}

# Every program of a Windows <build> runs under Wine as expected, with CR LF line breaks; its
# output is kept in <work>.
check_windows_runs() { # <build> <work>
  cmake -DMANIFEST="$1/programs.txt" -DEMULATOR="$PWD/cmake/run_under_wine.sh" -DFOLD_CRLF=ON \
    -DWORK="$2" -P cmake/check_programs.cmake
}
