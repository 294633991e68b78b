#!/usr/bin/env bash
# The real SDL build in a window under Xvfb: it starts, a mouse click arrives in view units,
# and it writes a screenshot of its last frame.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 800x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy
# A slower build (the sanitizers' one) sets E2E_FRAMES and E2E_SETTLE (seconds before the
# click) so the click lands once the window takes input, and before the end.
"$game" --frames "${E2E_FRAMES:-300}" --seed 1 --data-dir "$work/data" --dump-state "$work/dump.ini" \
  --screenshot "$work/shot.png" &
pid=$!
wid=$(xdotool search --sync --name "Skewer Road" | head -n 1)
sleep "${E2E_SETTLE:-1}"
# The window is 320 x 480 pixels for a 160 x 240 view: pixel (200, 300) is unit (100, 150).
xdotool mousemove --window "$wid" 200 300 click 1
wait "$pid"
grep -q "lastTouch = 100, 150" "$work/dump.ini" || { echo "click not seen:"; cat "$work/dump.ini"; exit 1; }
size=$(stat -c %s "$work/shot.png")
[ "$size" -gt 1000 ] || { echo "screenshot too small: $size bytes"; exit 1; }
python3 - "$work/shot.png" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
w, h = struct.unpack('>II', data[16:24])
assert (w, h) == (320, 480), (w, h)
PY
echo "window test passed"
