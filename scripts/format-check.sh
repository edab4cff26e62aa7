#!/usr/bin/env bash
# Fails when a C++ file of the project is not as .clang-format lays it out, or when a commit
# since the formatter came in has a subject longer than 72 characters.
# Usage: scripts/format-check.sh [--fix]   (--fix formats the files in place instead)
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian 12's formatter; another version may lay out a few lines differently.
formatter=$(command -v clang-format-14 || command -v clang-format || true)
if [ -z "$formatter" ]; then
  echo "format-check: clang-format is not installed (scripts/deps.sh --test installs it)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h' '*.c')
if [ "${1:-}" = "--fix" ]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
  echo "format-check: run scripts/format-check.sh --fix and commit the result" >&2
  exit 1
fi

# Subjects from the formatter's commit on; a shallow clone without it checks nothing.
since=$(sed -n 's/^\([0-9a-f]\{40\}\).*/\1/p' .git-blame-ignore-revs 2>/dev/null | head -n 1 || true)
if [ -n "$since" ] && git cat-file -e "$since^{commit}" 2>/dev/null; then
  long=$(git log --format='%h %s' "$since..HEAD" | awk 'length($0) - index($0, " ") > 72')
  if [ -n "$long" ]; then
    printf 'format-check: commit subjects over 72 characters (put the why in the body):\n%s\n' "$long" >&2
    exit 1
  fi
fi
