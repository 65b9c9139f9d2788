#!/usr/bin/env bash
# Waits up to ten seconds for a visible X11 window whose name matches REGEX
# and prints its id; fails with a message when none appears.
# Usage: scripts/wait-for-window.sh REGEX
set -euo pipefail
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1) || true
  if [ -n "$window" ]; then
    echo "$window"
    exit 0
  fi
  sleep 0.1
done
echo "no window named $1 appeared" >&2
exit 1
