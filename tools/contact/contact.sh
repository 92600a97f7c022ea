#!/bin/sh
# The contact sheet: bakes, builds the renderer, and draws every baked picture and a strip of frames
# from every animation into build/contact/*.png. `tools/contact/contact.sh [build-dir]`; the build
# directory defaults to build/debug.
set -eu
cd "$(dirname "$0")/../.."
build="${1:-build/debug}"
[ -f "$build/build.ninja" ] || cmake --preset "$(basename "$build")"
cmake --build "$build" --target assets contact -j3
SDL_VIDEODRIVER=offscreen "$build/tools/contact/contact" --assets "$build/assets" --out build/contact
