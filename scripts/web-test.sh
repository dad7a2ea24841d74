#!/usr/bin/env bash
# The browser tests of the web build, kept out of ctest: Debian's chromium, headless,
# driven by playwright-core from the npm registry (no browser download), with a phone's
# screen and touch.
#
#   ./scripts/web-test.sh            install what is missing, build the web build, test it
#   GAME_WEB_BUILD=DIR ./scripts/web-test.sh
#                                    test the program already built in DIR (game.js,
#                                    game.wasm, game.data), skipping the build
#   ./scripts/web-test.sh -- ARGS    ARGS go to `node --test` (e.g. --test-name-pattern=pinch)
#
# The page under test is web/ with the built program beside it, gathered in
# build/web-test/site. Exit code 0 when every test passes.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
site="$root/build/web-test/site"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

# Node and npm may come from another package than Debian's (some bundle npm with node):
# what counts is that the commands are there.
install_packages() {
  local missing=()
  dpkg-query -W -f='${Status}' chromium 2>/dev/null | grep -q "install ok installed" || missing+=(chromium)
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# playwright-core as package-lock.json pins it; it downloads no browser.
install_node_modules() {
  if [ -f node_modules/playwright-core/package.json ] &&
     [ "$(node -p "require('./node_modules/playwright-core/package.json').version")" = \
       "$(node -p "require('./package-lock.json').packages['node_modules/playwright-core'].version")" ]; then
    return
  fi
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund
}

build_web() {
  if [ -n "${GAME_WEB_BUILD:-}" ]; then
    echo "$GAME_WEB_BUILD"
    return
  fi
  [ -x ./scripts/web.sh ] || { echo "web-test: scripts/web.sh (the web build) is missing" >&2; exit 1; }
  ./scripts/web.sh --build >&2
  echo "$root/build/web/game"
}

gather_site() {
  local program="$1"
  for f in game.js game.wasm game.data; do
    [ -f "$program/$f" ] || { echo "web-test: $program/$f is missing: build the web build first" >&2; exit 1; }
  done
  rm -rf "$site"
  mkdir -p "$site"
  cp "$root"/web/index.html "$root"/web/shell.js "$root"/web/shell.css "$site"/
  cp "$program"/game.js "$program"/game.wasm "$program"/game.data "$site"/
}

node_args=()
if [ "${1:-}" = "--" ]; then shift; node_args=("$@"); fi

install_packages
install_node_modules
program="$(build_web)"
gather_site "$program"
GAME_WEB_ROOT="$site" node --test --test-concurrency=1 "${node_args[@]}" tests/web/
