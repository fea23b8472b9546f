#!/usr/bin/env bash
# Command lines a person may mistype: each is refused with exit status 2 and a one-line reason,
# --help lists every option the README lists, and a screenshot that cannot be written says why.
# Usage: command_line_test.sh SIM [DESKTOP [XVFB_RUN]] README
set -u
sim="$1"; desktop="${2:-}"; xvfb="${3:-}"; readme="${4:-}"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# refused PROGRAM ARGS...: exit 2, exactly one line on stderr naming the option's trouble.
refused() {
  local prog="$1"; shift
  local err rc
  err="$(timeout 20 "$prog" "$@" 2>&1 >/dev/null)"; rc=$?
  if [ "$rc" -ne 2 ]; then fail "$(basename "$prog") $* exited $rc, expected 2"; return; fi
  if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || [ -z "$err" ]; then
    fail "$(basename "$prog") $*: expected one line of reason, got: $err"
  fi
}

dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT

refused "$sim" --script "$dir"
refused "$sim" --script "$dir/missing.txt"
refused "$sim" --seconds nan
refused "$sim" --seconds -1
refused "$sim" --seconds inf
refused "$sim" --screen 10x10x10
refused "$sim" --screen 0x10
refused "$sim" --screen 1920x
refused "$sim" --seed -1
refused "$sim" --seed 4294967296
refused "$sim" --seed 18446744073709551617
refused "$sim" --dt 0
refused "$sim" --scene

# The edges that are fine still run.
timeout 60 "$sim" --seed 4294967295 --seconds 0 --screen 16384x1 >/dev/null 2>&1 || fail "tarnwick-sim with edge values failed"

help_lists_readme() {  # every option in the README's usage block for PROGRAM appears in its --help, and back
  local prog="$1" name="$2" help readme_opts help_opts
  help="$(timeout 20 "$prog" --help)" || { fail "$name --help exited non-zero"; return; }
  readme_opts="$(awk -v p="build/default/$name " 'index($0, p) {on=1} on && /^$/ {exit} on' "$readme" |
                 grep -o -- '--[a-z-]*' | sort -u)"
  help_opts="$(printf '%s\n' "$help" | grep -o -- '--[a-z-]*' | sort -u)"
  [ -n "$readme_opts" ] || fail "no usage block for $name in the README"
  [ "$readme_opts" = "$help_opts" ] || fail "$name: README lists [$(echo $readme_opts)], --help lists [$(echo $help_opts)]"
}
if [ -n "$readme" ]; then
  help_lists_readme "$sim" tarnwick-sim
  [ -n "$desktop" ] && help_lists_readme "$desktop" tarnwick
fi

if [ -n "$desktop" ]; then
  # Refused before any window opens, so no display is needed.
  refused "$desktop" --after nan
  refused "$desktop" --after inf
  refused "$desktop" --after 1e30
  refused "$desktop" --after -1
  refused "$desktop" --screenshot ""
  refused "$desktop" --bench-frames -5
  refused "$desktop" --bench-frames 0
  refused "$desktop" --screenshot
  if [ -n "$xvfb" ]; then
    out="$(timeout 120 bash "$(dirname "$0")/../support/under_xvfb.sh" "$xvfb" "$desktop" --screenshot "$dir/no/such/folder/shot.png" --after 0.1 2>/dev/null)"; rc=$?
    [ "$rc" -eq 1 ] || fail "unwritable screenshot exited $rc, expected 1"
    printf '%s\n' "$out" | grep -q "FAILED: No such file or directory" || fail "unwritable screenshot gave: $out"
  fi
fi

[ "$failures" -eq 0 ] && echo "all command lines behaved"
exit $(( failures > 0 ))
