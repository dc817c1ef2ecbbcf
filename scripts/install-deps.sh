#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Quillmere need.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libgl-dev libbz2-dev bzip2
  libgtest-dev libbenchmark-dev
  fonts-dejavu-core
)
# Only what the checks in .ci/run add: a virtual X server, sanitizer and fuzzer runtimes.
if [ "${QUILLMERE_CI_PACKAGES:-0}" = 1 ]; then
  packages+=(xvfb xauth clang libclang-rt-14-dev python3)
fi

sudo=""
if [ "$(id -u)" != 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${packages[@]}" >/dev/null
