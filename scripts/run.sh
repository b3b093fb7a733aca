#!/usr/bin/env bash
# Builds tolvarine and mirdo, prepares the play folder play/ with mirdo in its "ai"
# folder, and starts the manager there.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target tolvarine mirdo
mkdir -p play/ai
cp build/brain/mirdo play/ai/mirdo
cd play
exec ../build/manager/tolvarine "$@"
