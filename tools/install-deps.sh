#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need. Installs only what
# is missing, so it is a quick no-op on a machine that already has everything.
set -euo pipefail

packages=(
  build-essential
  cmake
  ninja-build
  ccache
  pkg-config
  libgtest-dev
  libgmock-dev
  libhowardhinnant-date-dev
  tzdata
  libbenchmark-dev
  libssl-dev
  libsdl2-dev
  libx11-dev
  libegl-dev
  libgl-dev
  libgles-dev
  libgl1-mesa-dri
  libegl-mesa0
  xvfb
  clang-14
  libfuzzer-14-dev
  libstb-dev
  zlib1g-dev
  libqoi-dev
  glslang-tools
  libfaudio-dev
  libmpg123-dev
  libflac-dev
  python3
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  if [[ "$status" != "install ok installed" ]]; then
    missing+=("$package")
  fi
done

if [[ ${#missing[@]} -eq 0 ]]; then
  exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
  sudo=()
else
  sudo=(sudo)
fi

echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# The package lists may be missing or stale on a fresh machine; one update is enough.
if ! "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${sudo[@]}" apt-get update
  "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
