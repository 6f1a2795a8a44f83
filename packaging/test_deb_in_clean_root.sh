#!/usr/bin/env bash
# Installs the .deb into a throw-away Debian 12 root, as on a clean system, and starts the
# installed program there as an ordinary user: once offscreen (it must create its data folder
# and find its icon) and once on an X display of this machine (its window must show; the
# screenshot is kept beside the .deb). Run by hand, as root, with a Debian mirror in reach:
#   packaging/test_deb_in_clean_root.sh build-package/orvella_1.0.0_amd64.deb
# DEBIAN_MIRROR overrides the mirror this machine's apt uses.
set -euo pipefail

deb=$(realpath "$1")
mirror=${DEBIAN_MIRROR:-$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n1)}
mirror=${mirror:-http://deb.debian.org/debian}
root=$(mktemp -d /tmp/orvella-root.XXXXXX)
chmod 755 "$root" # the ordinary user below walks it as its /
display_server=
program=

cleanup() {
    [ -n "$program" ] && kill "$program" 2>/dev/null
    [ -n "$display_server" ] && kill "$display_server" 2>/dev/null
    for mount in "$root/tmp/.X11-unix" "$root/dev" "$root/proc"; do
        mountpoint -q "$mount" && umount -l "$mount"
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

in_root() { chroot "$root" "$@"; }
as_user() {
    chroot --userspec=tester:tester "$root" env -i HOME=/home/tester PATH=/usr/bin:/bin \
        LANG=C.UTF-8 "$@"
}

echo "== a minimal Debian 12 from $mirror"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
    || { tail -n 20 "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"

echo "== apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get update -qq 2>&1 | grep -v '^W: Download is performed unsandboxed' || true
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./tmp/$(basename "$deb")" \
    >"$root/apt.log" 2>&1 || { tail -n 30 "$root/apt.log"; exit 1; }
grep -E '^(Need to get|After this operation)' "$root/apt.log"
in_root dpkg-query -W -f='installed: ${Package} ${Version}, ${Installed-Size} KiB on disk\n' orvella
in_root useradd --create-home tester

echo "== offscreen, with an empty home"
status=0
as_user QT_QPA_PLATFORM=offscreen timeout 8 orvella >"$root/offscreen.log" 2>&1 || status=$?
cat "$root/offscreen.log"
[ "$status" -eq 124 ] || { echo "FAIL: the program ended early with status $status"; exit 1; }
[ -d "$root/home/tester/Documents/Mivora" ] || { echo "FAIL: no data folder"; exit 1; }
if grep -Eqi 'icon|not installed|error' "$root/offscreen.log"; then
    echo "FAIL: see the log above"; exit 1
fi

echo "== on an X display"
mkdir -p "$root/tmp/.X11-unix"
mkfifo "$root/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$root/displayfd" >/dev/null 2>&1 &
display_server=$!
read -r display_number <"$root/displayfd"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
# chroot and env hand their process on to the program, so this id is the program's.
as_user DISPLAY=":$display_number" orvella >"$root/x11.log" 2>&1 &
program=$!
window=
for _ in $(seq 100); do
    window=$(DISPLAY=":$display_number" xdotool search --onlyvisible --name '^Orvella$' 2>/dev/null \
        | head -n1) && [ -n "$window" ] && break
    sleep 0.2
done
sleep 3
screenshot="${deb%.deb}.clean-root.png"
[ -n "$window" ] && DISPLAY=":$display_number" import -window "$window" "$screenshot"
DISPLAY=":$display_number" xprop -id "$window" WM_CLASS || true
# The size of the window's first icon, as Qt set it from the installed .ico.
icon=$(DISPLAY=":$display_number" xprop -id "$window" -f _NET_WM_ICON 32c ' = $0 x $1\n' \
    _NET_WM_ICON 2>/dev/null | sed -n 's/.* = \([0-9]* x [0-9]*\)$/\1/p') || true
echo "window icon: ${icon:-none}"
kill "$program" && wait "$program" || true
program=
cat "$root/x11.log"
[ -n "$window" ] || { echo "FAIL: no window"; exit 1; }
[ -n "$icon" ] || { echo "FAIL: the window has no icon"; exit 1; }
echo "PASS: installed, started offscreen and on X ($screenshot)"
