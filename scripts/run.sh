#!/usr/bin/env bash
# Installs what Quillmere needs, builds it (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
exec build/release/app/quillmere "$@"
