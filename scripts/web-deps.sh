#!/usr/bin/env bash
# Builds the libraries of the web build from Debian's own source packages.
# libunibreak is not among them: its Debian source (1.1) is not served by the mirror
# (the .dsc is, the tarball is not), so the web build breaks lines with the engine's
# own SimpleLineBreaks.
#
#   ./scripts/web-deps.sh [PREFIX]
#
# Installs emscripten (and the tools below) with apt, writes a deb-src entry beside the
# system's deb entry, fetches each library with `apt-get source` and builds it as a static
# WebAssembly library into PREFIX (default build/web-deps/prefix). Every library leaves a
# stamp in PREFIX/stamps: a second run rebuilds nothing.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
prefix="${1:-$root/build/web-deps/prefix}"
work="$(dirname "$prefix")"
sources="$work/sources"
jobs="${GAME_WEB_JOBS:-4}"
mkdir -p "$prefix/lib" "$prefix/include" "$prefix/stamps" "$sources"

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive

# emscripten's JS optimiser (-O2 and above) needs node to find Debian's acorn module.
export NODE_PATH=/usr/share/nodejs

install_tools() {
  local packages=(emscripten node-acorn dpkg-dev xz-utils python3 python3-fonttools cmake make tcl
                  nlohmann-json3-dev libtweeny-dev fonts-noto-core fonts-noto-cjk
                  fonts-noto-color-emoji chromium brotli)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The deb-src entry repeats the system's main deb entry (same mirror, suites and key);
# the security mirror serves no sources here, and the libraries need no fix of it.
write_source_entry() {
  local system=/etc/apt/sources.list.d/debian.sources
  local entry=/etc/apt/sources.list.d/debian-src.sources
  [ -f "$entry" ] && return
  [ -f "$system" ] || { echo "web-deps: $system not found: cannot write the deb-src entry" >&2; exit 1; }
  awk 'BEGIN { RS = ""; ORS = "\n" } NR == 1 { sub(/^Types: deb\n/, "Types: deb-src\n"); print }' "$system" |
    "${sudo_cmd[@]}" tee "$entry" >/dev/null
  "${sudo_cmd[@]}" apt-get update -qq
}

# Unpacks Debian source package $1 once; prints its directory.
fetch() {
  local package="$1"
  local dir
  dir="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
  if [ -z "$dir" ]; then
    (cd "$sources" && apt-get source -qq "$package" >"$sources/$package.log" 2>&1) ||
      { tail -n 5 "$sources/$package.log" >&2; echo "web-deps: apt-get source $package failed" >&2; exit 1; }
    dir="$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$package-[0-9]*" | head -n 1)"
  fi
  echo "$dir"
}

done_already() { [ -f "$prefix/stamps/$1" ]; }
mark_done() { touch "$prefix/stamps/$1"; echo "web-deps: $1 built"; }

# A CMake project of a source package, built static for the web.
cmake_build() {
  local dir="$1"; shift
  local build="$dir/build-web"
  emcmake cmake -S "$dir" -B "$build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
    { tail -n 30 "$build.log" >&2; exit 1; }
  cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
  cmake --install "$build" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
}

# Compiles C files into one static library, for sources whose own build cannot
# cross-compile (generators run at build time, autotools without a web host).
archive() {
  local name="$1" objdir="$2"; shift 2
  mkdir -p "$objdir"
  local objects=() file
  for file in "$@"; do
    case "$file" in -*) continue ;; esac
    objects+=("$objdir/$(basename "${file%.*}").o")
  done
  local flags=()
  for file in "$@"; do case "$file" in -*) flags+=("$file") ;; esac; done
  for file in "$@"; do
    case "$file" in -*) continue ;; esac
    emcc -O2 "${flags[@]}" -c "$file" -o "$objdir/$(basename "${file%.*}").o"
  done
  rm -f "$prefix/lib/$name"
  emar rcs "$prefix/lib/$name" "${objects[@]}"
}

build_zlib() {
  done_already zlib && return
  local dir; dir="$(fetch zlib)"
  # Debian's zlib source leaves out the Windows files its CMake project names: the
  # library's C files are compiled as they are (zconf.h.in is zconf.h as shipped).
  cp "$dir/zlib.h" "$prefix/include/"
  cp "$dir/zconf.h.in" "$prefix/include/zconf.h"
  local files=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees \
           trees uncompr zutil; do files+=("$dir/$f.c"); done
  archive libz.a "$work/zlib-objects" -DHAVE_UNISTD_H -I"$prefix/include" "${files[@]}"
  mark_done zlib
}

build_libpng() {
  done_already libpng && return
  local dir; dir="$(fetch libpng1.6)"
  cmake_build "$dir" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  mark_done libpng
}

build_freetype() {
  done_already freetype && return
  local dir; dir="$(fetch freetype)"
  # The colour emoji are PNG pictures inside the font: FreeType reads them with libpng.
  cmake_build "$dir" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DPNG_PNG_INCLUDE_DIR="$prefix/include"
  mark_done freetype
}

build_harfbuzz() {
  done_already harfbuzz && return
  local dir; dir="$(fetch harfbuzz)"
  # The single-file build of HarfBuzz, with its FreeType functions.
  em++ -O2 -std=c++17 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
    -I"$prefix/include/freetype2" -c "$dir/src/harfbuzz.cc" -o "$work/harfbuzz.o"
  rm -f "$prefix/lib/libharfbuzz.a"
  emar rcs "$prefix/lib/libharfbuzz.a" "$work/harfbuzz.o"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$dir"/src/hb.h "$dir"/src/hb-*.h "$prefix/include/harfbuzz/"
  local version; version="$(sed -n 's/^#define HB_VERSION_STRING "\(.*\)"/\1/p' "$dir/src/hb-version.h")"
  write_pc harfbuzz "$version" "-lharfbuzz" "-I\${includedir}/harfbuzz" "freetype2"
  mark_done harfbuzz
}

# Writes a pkg-config file for a library built without its own build system.
write_pc() {
  local name="$1" version="$2" libs="$3" cflags="$4" requires="${5:-}"
  mkdir -p "$prefix/lib/pkgconfig"
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name for the web
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: $cflags
EOF
}

build_sdl2() {
  done_already sdl2 && return
  local dir; dir="$(fetch libsdl2)"
  cmake_build "$dir" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  mark_done sdl2
}

build_sdl2_image() {
  done_already sdl2_image && return
  local dir; dir="$(fetch libsdl2-image)"
  # PNG is the only picture format of the game: stb_image reads it and the built-in
  # miniz writes screenshots, so no further picture library is needed.
  cmake_build "$dir" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  # The installed package asks for libpng even when stb_image reads the PNG files.
  sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
    "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
  mark_done sdl2_image
}

build_sdl2_ttf() {
  done_already sdl2_ttf && return
  local dir; dir="$(fetch libsdl2-ttf)"
  cmake_build "$dir" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -Dharfbuzz_LIBRARY="$prefix/lib/libharfbuzz.a" -Dharfbuzz_INCLUDE_PATH="$prefix/include/harfbuzz"
  # The installed package looks for HarfBuzz with the find module it was built with.
  cp "$dir/cmake/Findharfbuzz.cmake" "$prefix/lib/cmake/SDL2_ttf/"
  mark_done sdl2_ttf
}

build_sdl2_mixer() {
  done_already sdl2_mixer && return
  local dir; dir="$(fetch libsdl2-mixer)"
  # The game's sounds are WAV clips and tunes synthesised as WAV: no decoder library.
  cmake_build "$dir" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  mark_done sdl2_mixer
}

build_box2d() {
  done_already box2d && return
  local dir; dir="$(fetch box2d)"
  cmake_build "$dir" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  mark_done box2d
}

build_sqlite() {
  done_already sqlite && return
  local dir; dir="$(fetch sqlite3)"
  # Debian's package holds SQLite's full tree; its amalgamation is generated by host tools.
  if [ ! -f "$dir/host/sqlite3.c" ]; then
    mkdir -p "$dir/host"
    (cd "$dir/host" && ../configure --disable-tcl >/dev/null && make -j "$jobs" sqlite3.c >/dev/null)
  fi
  archive libsqlite3.a "$work/sqlite-objects" -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
    -DSQLITE_DEFAULT_MEMSTATUS=0 "$dir/host/sqlite3.c"
  cp "$dir/host/sqlite3.h" "$prefix/include/"
  mark_done sqlite
}

build_fribidi() {
  done_already fribidi && return
  local dir; dir="$(fetch fribidi)"
  # FriBidi's tables are generated by programs of its own, so they are generated on
  # the host first and only the library is compiled for the web.
  if [ ! -f "$dir/host/lib/fribidi-config.h" ]; then
    (cd "$dir" && mkdir -p host && cd host && ../configure --disable-docs >/dev/null && make -j "$jobs" >/dev/null)
  fi
  local files=()
  for f in "$dir"/lib/*.c; do files+=("$f"); done
  archive libfribidi.a "$work/fribidi-objects" -DHAVE_CONFIG_H -DFRIBIDI_LIB_STATIC -I"$dir/host" \
    -I"$dir/host/lib" -I"$dir/lib" "${files[@]}"
  mkdir -p "$prefix/include/fribidi"
  cp "$dir"/lib/fribidi*.h "$dir"/host/lib/fribidi-config.h "$dir"/host/lib/fribidi-unicode-version.h "$prefix/include/fribidi/" 2>/dev/null ||
    cp "$dir"/lib/fribidi*.h "$dir"/host/lib/fribidi-*.h "$prefix/include/fribidi/"
  local version; version="$(sed -n 's/^#define FRIBIDI_VERSION "\(.*\)"/\1/p' "$dir/host/lib/fribidi-config.h")"
  write_pc fribidi "${version:-1.0}" "-lfribidi" "-I\${includedir}/fribidi -DFRIBIDI_LIB_STATIC"
  mark_done fribidi
}

# Header-only libraries come from the system's own Debian packages, copied so the web
# build never reads the host's /usr/include.
copy_headers() {
  done_already headers && return
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/include/tweeny "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/" 2>/dev/null || true
  mark_done headers
}

install_tools
write_source_entry
# SDL and its libraries are one chain; the others do not need it and build beside it.
(build_zlib && build_libpng && build_freetype && build_harfbuzz && build_sdl2 && build_sdl2_image && build_sdl2_ttf && build_sdl2_mixer) &
sdl_chain=$!
build_box2d
build_sqlite
build_fribidi
copy_headers
wait "$sdl_chain"
echo "web-deps: libraries ready in $prefix"
