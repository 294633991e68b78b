#!/usr/bin/env bash
# SIGTERM and SIGINT end the game cleanly, without a question, in the headless build and in a
# window: the program leaves its frame loop, writes its state dump and exits with status 0.
set -euo pipefail
game="$1"
work=$(mktemp -d)
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$work"' EXIT
display=":$((100 + RANDOM % 800))"
Xvfb "$display" -screen 0 800x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do DISPLAY="$display" xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

for build in headless window; do
  for sig in TERM INT; do
    run="$work/$build-$sig"
    mkdir -p "$run"
    flags=(--seed 1 --data-dir "$run/data" --dump-state "$run/dump.ini")
    [ "$build" = headless ] && flags+=(--headless)
    "$game" "${flags[@]}" >/dev/null 2>&1 &
    pid=$!
    # The title screen writes the settings file on a first run: the game is up and running.
    for _ in $(seq 200); do [ -f "$run/data/settingMst.sav" ] && break; sleep 0.1; done
    [ -f "$run/data/settingMst.sav" ] || { echo "$build: the game never reached the title"; exit 1; }
    kill -s "$sig" "$pid"
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
      kill -9 "$pid"
      echo "$build: SIG$sig did not end the game"
      exit 1
    fi
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || { echo "$build: SIG$sig ended with status $status"; exit 1; }
    [ -s "$run/dump.ini" ] || { echo "$build: SIG$sig cut the program short (no state dump)"; exit 1; }
  done
done
echo "quit signals test passed"
