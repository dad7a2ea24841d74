#!/usr/bin/env bash
# Builds the game for the web browser and serves it on this machine.
#
#   ./scripts/web.sh            install what is missing, build, serve (Ctrl-C stops)
#   ./scripts/web.sh --build    install and build only
#
# The page is served from build/web/game on http://127.0.0.1:${GAME_WEB_PORT:-8080}/.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
port="${GAME_WEB_PORT:-8080}"
serve=1
case "${1:-}" in
  "") ;;
  --build) serve=0 ;;
  *) echo "usage: $0 [--build]" >&2; exit 2 ;;
esac

"$root/scripts/web-deps.sh"

export NODE_PATH=/usr/share/nodejs
cd "$root"
cmake --preset web >/dev/null
cmake --build --preset web -j "${GAME_WEB_JOBS:-4}"

site="$root/build/web/game"
echo "web: $(du -cb "$site"/game.js "$site"/game.wasm "$site"/game.data | tail -n 1 | cut -f 1) bytes to download"
[ "$serve" -eq 1 ] || exit 0

echo "web: the game is at http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
