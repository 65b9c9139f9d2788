#!/usr/bin/env bash
# Installs what the build needs, builds Dorvantel and starts the calculator
# in the build directory, where the shipped catalog lies next to it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target dorvantel dorvantel-report dorvantel_help
cd build
exec ./dorvantel
