#!/usr/bin/env bash
# What `make test-wayland` needs beyond `make test`: the compositors the ruler is
# tried under (headless), PipeWire for Mutter's screen casts, and the tools the
# tests drive them with. Installed only when missing; the compositors without
# their recommends (a whole desktop otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

plain=(pipewire wireplumber weston xwayland dbus-daemon dbus-x11 libglib2.0-bin python3-dbus python3-gi
       libwayland-dev plasma-wayland-protocols)
bare=(mutter kwin-wayland)

missing() {
  for p in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || echo "$p"
  done
}

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
mapfile -t want_plain < <(missing "${plain[@]}")
mapfile -t want_bare < <(missing "${bare[@]}")
if ((${#want_plain[@]} + ${#want_bare[@]})); then
  echo "setup-wayland: installing ${want_plain[*]} ${want_bare[*]}"
  "${sudo[@]}" apt-get update -qq
  ((${#want_plain[@]})) && "${sudo[@]}" apt-get install -y -qq "${want_plain[@]}"
  ((${#want_bare[@]})) && "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${want_bare[@]}"
fi
exit 0
