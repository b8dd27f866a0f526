#!/usr/bin/env bash
# The Debian package's whole life on this machine, as a user lives it: built,
# installed with dpkg, started from its installed place in an X server, closed
# with its exit button, and removed again, leaving nothing behind.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)

make package BUILD="$BUILD"
deb=$(ls "$BUILD"/zentrel_*_*.deb)
echo "package-cycle: installing $deb"
if ! "${sudo[@]}" dpkg -i "$deb"; then
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -f install -y -qq
fi

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
  "${sudo[@]}" dpkg -r zentrel >/dev/null 2>&1 || true
}
trap cleanup EXIT

test "$(/usr/bin/zentrel --version)" = "Zentrel 1.5"
test -f /usr/share/applications/org.zentrel.Zentrel.desktop
test -f /usr/share/zentrel/zentrel.html

# An X server of our own, on a display number it finds free.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s "$scratch/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$scratch/display")"
export HOME="$scratch/home" XDG_CONFIG_HOME=""
mkdir -p "$HOME"

/usr/bin/zentrel 2>"$scratch/stderr.log" &
ruler=$!
for _ in $(seq 100); do xdotool search --onlyvisible --pid "$ruler" --name '^Zentrel$' >/dev/null 2>&1 && break; sleep 0.1; done
window=$(xdotool search --onlyvisible --pid "$ruler" --name '^Zentrel$')
xwininfo -id "$window" | grep -q 'Width: 477'
xdotool mousemove 57 11 click 1  # the exit button
wait "$ruler"
grep -qx 'NumInstance=0' "$HOME/.config/zentrel/zentrel.ini"
grep -qx '\[Settings\]' "$HOME/.config/zentrel/Ruler1.ini"

"${sudo[@]}" dpkg -r zentrel
for f in /usr/bin/zentrel /usr/share/zentrel /usr/share/applications/org.zentrel.Zentrel.desktop \
         /usr/share/icons/hicolor/scalable/apps/org.zentrel.Zentrel.svg; do
  if [[ -e "$f" ]]; then echo "package-cycle: $f is left after removal" >&2; exit 1; fi
done
echo "package-cycle: built, installed, started, closed and removed"
