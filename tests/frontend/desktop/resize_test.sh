#!/usr/bin/env bash
# The desktop window resized as a window manager or a script would: to 32767x32767 (more than any GL
# driver draws: it must be sized back, not abort), then a thousand random sizes and back to 1280x720,
# where the memory must come back to its level before them (within a margin for the allocator).
# Run inside an X server (xvfb-run). Usage: resize_test.sh TARNWICK [--no-memory-check]
set -u
game="$1"; memory_check=1
[ "${2:-}" = "--no-memory-check" ] && memory_check=0
log="$(mktemp)"
trap 'kill "$pid" 2>/dev/null; rm -f "$log"' EXIT
fail() { echo "FAIL: $*"; echo "--- game output:"; tail -20 "$log"; exit 1; }
rss() { awk '/VmRSS/ {print $2}' "/proc/$pid/status"; }  # kB

"$game" --scene main >"$log" 2>&1 &
pid=$!
win=""
for _ in $(seq 100); do
  win="$(xdotool search --pid "$pid" 2>/dev/null | head -1)"
  [ -n "$win" ] && break
  sleep 0.2
done
[ -n "$win" ] || fail "no window appeared"
sleep 4  # the menu drawn, its texts rendered
before="$(rss)"

xdotool windowsize "$win" 32767 32767
sleep 3
kill -0 "$pid" 2>/dev/null || fail "the game died on a 32767x32767 resize"
width="$(xwininfo -id "$win" | awk '/Width:/ {print $2}')"
[ "$width" -lt 32767 ] || fail "the window stayed $width pixels wide"
grep -q "is more than the GL driver draws; sized back to" "$log" || fail "no line saying the window was sized back"

RANDOM=11
for _ in $(seq 1000); do
  xdotool windowsize "$win" $((200 + RANDOM % 2400)) $((150 + RANDOM % 1600))
  sleep 0.01
done
xdotool windowsize "$win" 1280 720
sleep 4  # a few hundred frames at 1280x720: old sizes' texts dropped, the heap handed back
kill -0 "$pid" 2>/dev/null || fail "the game died during the resizes"
after="$(rss)"
echo "resident memory at 1280x720: ${before} kB before the resizes, ${after} kB after"
if [ "$memory_check" -eq 1 ] && [ "$after" -gt $((before + before / 5)) ]; then
  fail "memory grew from ${before} kB to ${after} kB over the resizes"
fi
echo "resizes behaved"
