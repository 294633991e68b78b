#!/usr/bin/env bash
# Serves the browser build on this machine only: scripts/web_serve.sh [PORT] (default 8015).
set -euo pipefail
cd "$(dirname "$0")/../build-web/site"
exec python3 -m http.server --bind 127.0.0.1 "${1:-8015}"
