#!/usr/bin/env bash
# Installs what Quillmere needs, builds it (Release) and runs its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh release
# The long soak runs in CI only (.ci/run), under the sanitizers.
ctest --test-dir build/release --output-on-failure -j "$(nproc)" --label-exclude soak
