#!/usr/bin/env bash
# Renders the main window offscreen into docs/main-window.png (the README's picture).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release --target render_main_window -j "$(nproc)"
mkdir -p docs
QT_QPA_PLATFORM=offscreen build/release/tools/render_main_window docs/main-window.png "$@"
echo "wrote docs/main-window.png"
