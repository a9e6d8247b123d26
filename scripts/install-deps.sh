#!/usr/bin/env bash
# Installs the Debian packages that the build, the sketch and the tests need,
# and only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make
  freeglut3-dev libglu1-mesa-dev libgl1-mesa-dri libglx-mesa0
  libx11-dev libxtst-dev libxfixes-dev libxdamage-dev xvfb
  libgtest-dev libbenchmark-dev valgrind
  procps
)

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  # Installed whatever its selection (a held package too); anything else,
  # config files left or a failed install, goes to apt-get.
  [[ $status == *" ok installed" ]] || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  # A user with no sudo cannot install: say what to run as root instead.
  if ! command -v sudo >/dev/null; then
    echo "Missing Debian packages: ${missing[*]}" >&2
    echo "Not root and no sudo here; install them as root with:" >&2
    echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
# Set past sudo, whose reset environment would drop it.
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
