#!/usr/bin/env bash
# Installs what building and running need (no test tools), builds Dorvantel
# and starts the calculator in the build directory, its data folder.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDORVANTEL_BUILD_TESTS=OFF
cmake --build build -j "$(nproc)" --target dorvantel dorvantel-report dorvantel_help
cd build
exec ./dorvantel
