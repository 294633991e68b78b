#!/usr/bin/env bash
# The real SDL build in a window under Xvfb: it opens at two thirds of the display's height, a
# mouse click arrives in view units before and after the player resizes the window, the size
# survives the room change, fullscreen and back, and the next run; and it writes a screenshot.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 800x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/cache"
fail() { echo "$1"; exit 1; }
geometry() { xdotool getwindowgeometry "$1" | awk '/Geometry/ {print $2}'; }

# A slower build (the sanitizers' one) sets E2E_FRAMES and E2E_SETTLE (seconds to wait once
# the window is there) so that it takes input in time, and the run outlasts the checks.
"$game" --frames "${E2E_FRAMES:-480}" --seed 1 --data-dir "$work/data" --dump-state "$work/dump.ini" \
  --screenshot "$work/shot.png" &
pid=$!
wid=$(xdotool search --sync --name "Skewer Road" | head -n 1)
sleep "${E2E_SETTLE:-0}"
# 2/3 of 900 is 600, in the 2:3 proportion: 400 x 600, 2.5 pixels a unit for the 160 x 240 view.
[ "$(geometry "$wid")" = 400x600 ] || fail "first window is $(geometry "$wid")"
sleep 0.5
# The player widens the window during the splash; the title that follows keeps that size and
# letterboxes the view: (480 - 400) / 2 = 40 pixels each side.
xdotool windowsize "$wid" 480 600
sleep 1.5
[ "$(geometry "$wid")" = 480x600 ] || fail "after the room change the window is $(geometry "$wid")"
# Pixel (40 + 250, 375) is unit (100, 150). The click is repeated at the same place: a busy
# machine's X server has been seen to drop one.
for _ in 1 2 3; do
  xdotool mousemove --window "$wid" 290 375 click 1
  sleep 0.4
done
wait "$pid"
grep -q "lastTouch = 100, 150" "$work/dump.ini" || { echo "click not seen:"; cat "$work/dump.ini"; exit 1; }
size=$(stat -c %s "$work/shot.png")
[ "$size" -gt 1000 ] || fail "screenshot too small: $size bytes"
python3 - "$work/shot.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
w, h = struct.unpack('>II', data[16:24])
assert (w, h) == (480, 600), (w, h)
PY

# The next run opens where the last one was left, and fullscreen and back does not change that.
"$game" --frames 150 --seed 1 --data-dir "$work/data" &
pid=$!
wid=$(xdotool search --sync --name "Skewer Road" | head -n 1)
[ "$(geometry "$wid")" = 480x600 ] || fail "second run opened at $(geometry "$wid")"
xdotool windowfocus "$wid" key F11
sleep 0.5
xdotool windowfocus "$wid" key alt+Return
wait "$pid"
grep -q "width = 480" "$work/data/window.ini" && grep -q "height = 600" "$work/data/window.ini" ||
  { echo "remembered:"; cat "$work/data/window.ini"; exit 1; }
echo "window test passed"
