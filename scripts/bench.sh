#!/usr/bin/env bash
# Runs every performance benchmark and prints each figure beside its target. The window figures
# run under Xvfb; each game figure is measured against a raw SDL2 program from bench/raw in the
# same run, in turn, so a shared machine's drift hits both alike. Medians of several runs.
#   scripts/bench.sh            everything (the autoplayed day in a window takes about 75 s)
#   scripts/bench.sh --quick    fewer repeats, no autoplayed day
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build}"
quick=0
[ "${1:-}" = "--quick" ] && quick=1
repeats=$([ $quick = 1 ] && echo 2 || echo 5)

cmake --build "$build" -j4 --target skewer-road skewer-bench skewer-window-bench raw-idle-loop \
  raw-first-frame process-pair >/dev/null

work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy XDG_CACHE_HOME="$work/cache"
mkdir -p "$work/data"
# The game's window opens at the raw programs' 320 x 480.
printf '[Window]\nx = 0\ny = 0\nwidth = 320\nheight = 480\n' >"$work/data/window.ini"

# value NAME < output: the number after NAME.
value() { awk -v k="$1" '$1 == k {print $2; exit}'; }
median() { python3 -c 'import sys,statistics; print(statistics.median(float(x) for x in sys.argv[1:]))' "$@"; }
results="$work/results"
: >"$results"
# row FIGURE MEASURED REFERENCE RATIO TARGET: one line of the table.
row() { printf '%s\t%s\t%s\t%s\t%s\n' "$@" >>"$results"; }

idle() {
    local room=$1 label=$2 game=() raw=() ratio=()
    for _ in $(seq "$repeats"); do
        local g r
        g=$("$build/skewer-window-bench" idle "$room" 8 2>/dev/null | value cpu_percent)
        r=$("$build/raw-idle-loop" 8 | value cpu_percent)
        game+=("$g") raw+=("$r") ratio+=("$(python3 -c "print($g / $r)")")
    done
    row "idle CPU, $label (% of a core)" "$(median "${game[@]}")" "$(median "${raw[@]}")" \
        "$(median "${ratio[@]}")" "<= 1.5x"
}
idle roomIntro "title"
idle roomMain "world map"

launch() {
    local label=$1 target=$2 out
    shift 2
    out=$("$build/process-pair" $((repeats * 2)) "$@")
    row "launch to first frame, $label (ms)" "$(echo "$out" | value a_wall_ms)" \
        "$(echo "$out" | value b_wall_ms)" "$(echo "$out" | value wall_ratio)" "$target"
}
launch "window" "<= 1.3x" "$build/skewer-road" --frames 1 --data-dir "$work/data" \
    --vs "$build/raw-first-frame" window
launch "headless" "<= 2x" "$build/skewer-road" --headless --frames 1 --data-dir "$work/data" \
    --vs "$build/raw-first-frame" dummy

worst=() after=()
for _ in $(seq "$repeats"); do
    out=$("$build/skewer-window-bench" resize 2 2>/dev/null)
    worst+=("$(echo "$out" | value resize_frame_max_ms)")
    after+=("$(echo "$out" | value after_resize_frame_max_ms)")
done
row "worst frame, window resized for 2 s (ms)" "$(median "${worst[@]}")" "-" "-" "<= 33 ms"
row "worst frame, the second after (ms)" "$(median "${after[@]}")" "-" "-" "(no target)"

p99=() max=() p50=() drawRatio=()
for _ in $(seq "$repeats"); do
    "$build/skewer-bench" --benchmark_filter='BM_BusiestFrame|BM_BusiestDrawing' \
        --benchmark_format=json >"$work/busiest.json" 2>/dev/null
    read -r a b c d < <(python3 - "$work/busiest.json" <<'PY'
import json, sys
runs = {b["name"].split("/")[0]: b for b in json.load(open(sys.argv[1]))["benchmarks"]}
f = runs["BM_BusiestFrame"]
d = runs.get("BM_BusiestDrawing", {})
print(f["p50_ms"], f["p99_ms"], f["max_ms"], d.get("game_over_raw", "nan"))
PY
)
    p50+=("$a") p99+=("$b") max+=("$c") drawRatio+=("$d")
done
row "busiest day frame, headless 320x480: p50 (ms)" "$(median "${p50[@]}")" "-" "-" "(no target)"
row "busiest day frame, headless 320x480: p99 (ms)" "$(median "${p99[@]}")" "-" "-" "<= 4 ms"
row "busiest day frame, headless 320x480: max (ms)" "$(median "${max[@]}")" "-" "-" "<= 4 ms"
row "busiest frame's drawing vs raw SDL, same quads" "-" "-" "$(median "${drawRatio[@]}")" "<= 1.1x"

if [ $quick = 0 ]; then
    out=$("$build/skewer-window-bench" day 2>/dev/null)
    raw=$("$build/raw-idle-loop" 5 | value peak_MiB)
    peak=$(echo "$out" | value peak_MiB)
    row "peak memory, autoplayed day in a window (MiB)" "$peak" "$raw" \
        "$(python3 -c "print($peak / $raw)")" "<= 1.5x"
    row "day frame in a window: p50 / p99 / max (ms)" \
        "$(echo "$out" | value day_frame_p50_ms) / $(echo "$out" | value day_frame_p99_ms) / $(echo "$out" | value day_frame_max_ms)" \
        "-" "-" "(no target)"
fi

python3 - "$results" <<'PY'
import sys
rows = [line.rstrip("\n").split("\t") for line in open(sys.argv[1])]
def fmt(v):
    try:
        return f"{float(v):.3g}"
    except ValueError:
        return v
head = ["figure", "game", "raw", "ratio", "target"]
table = [head] + [[r[0]] + [fmt(v) for v in r[1:4]] + [r[4]] for r in rows]
widths = [max(len(r[i]) for r in table) for i in range(5)]
for r in table:
    print("  ".join(c.ljust(w) for c, w in zip(r, widths)))
PY
