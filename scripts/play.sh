#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the game
# (for example: ./scripts/play.sh --lang fr). Until the splash and the menus are built it
# opens the chapter-1 play scene; a --scene given here takes precedence.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target game -j "$(nproc)"
first_scene=(--scene GamePlay)
for argument in "$@"; do
  [[ "$argument" == --scene* ]] && first_scene=()
done
exec ./build/default/game/game "${first_scene[@]}" "$@"
