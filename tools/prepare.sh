# What ./play and ./test share: install what is missing, then build a preset, which bakes the content
# into build/<preset>/assets/ too.
# Sourced, not run; the caller has changed to the repository's root.

say() { printf '\033[1m==> %s\033[0m\n' "$*"; }

# The package names of packages.txt (first word of each line that is not a comment).
wanted_packages() { sed -e 's/#.*//' packages.txt | awk 'NF { print $1 }'; }

install_packages() {
  if [[ ! -f /etc/debian_version ]] || ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    say "This is not Debian: install these packages (or your system's equivalents) yourself"
    sed -e '/^#/d' -e '/^$/d' packages.txt
    for tool in cmake ninja c++ pkg-config; do
      command -v "$tool" >/dev/null || { echo "Missing $tool; install it first." >&2; exit 1; }
    done
    return
  fi
  local installed missing=()
  # dpkg-query fails on a name that dpkg has never seen, which is just what a fresh system has.
  installed=$(dpkg-query -W -f='${Package} ${Status}\n' $(wanted_packages) 2>/dev/null | awk '/ installed$/ { print $1 }' || true)
  for package in $(wanted_packages); do
    grep -qxF "$package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return
  local sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "Missing packages: ${missing[*]}. Install them as root (apt-get install ...), then run this again." >&2
      exit 1
    fi
    sudo=(sudo)
    say "Installing through sudo: ${missing[*]}"
  else
    say "Installing: ${missing[*]}"
  fi
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ccache can reuse objects built with precompiled headers only when told to, and objects built in
# another clone of the repository when paths are taken relative to it.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

build_preset() {
  local preset=$1
  say "Building and baking ($preset)"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
}

# Tests run with no display and no sound device.
run_tests() {
  local preset=$1
  say "Testing ($preset)"
  env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset "$preset"
}
