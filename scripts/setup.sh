#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, and only
# those that are missing, so that a second run costs a second.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config dpkg-dev file
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev libx11-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev valgrind
  clang libclang-rt-14-dev
  fonts-liberation fonts-urw-base35
  xvfb xdotool xclip openbox x11-utils x11-apps x11-xserver-utils imagemagick
  dbus-x11 at-spi2-core python3 python3-pyatspi
  locales
  desktop-file-utils appstream weston xwayland
  libpipewire-0.3-dev libpng-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
fi

# The end-to-end tests check the French decimal comma; make sure the locale exists.
if ! locale -a 2>/dev/null | grep -qi '^fr_FR\.utf8$'; then
  sudo=()
  [[ $(id -u) -eq 0 ]] || sudo=(sudo)
  if [[ -f /etc/locale.gen ]]; then
    "${sudo[@]}" sed -i 's/^# *fr_FR.UTF-8 UTF-8/fr_FR.UTF-8 UTF-8/' /etc/locale.gen
    "${sudo[@]}" locale-gen >/dev/null
  fi
fi
