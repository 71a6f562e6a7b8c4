#!/usr/bin/env bash
# Installs the built package into a clean Debian 12 chroot, plays briefly under Xvfb from PATH, quits, checks
# that the store and the log landed in the pref path, uninstalls, and checks that the player's data stayed.
# Usage (as root): scripts/check-deb.sh BUILD/timefront_<version>_amd64.deb [CHROOT]
# The chroot (default /work/chroot-deb) is made once with debootstrap and reused; each run installs the package
# afresh and removes it again.
set -euo pipefail
deb="$(realpath "$1")"
root="${2:-/work/chroot-deb}"
if [ ! -x "$root/usr/bin/apt-get" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
mountpoint -q "$root/dev" || mount --bind /dev "$root/dev"
cleanup() { umount "$root/dev" 2>/dev/null || true; umount "$root/proc" 2>/dev/null || true; }
trap cleanup EXIT
cp "$deb" "$root/tmp/timefront.deb"
ch() { chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin HOME=/root "$@"; }
ch apt-get update -qq
ch env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xvfb xauth xdotool > /dev/null
ch env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq /tmp/timefront.deb
ch id player > /dev/null 2>&1 || ch useradd -m player
ch rm -rf /home/player/.local/share/Timefront
as_player() { chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/home/player USER=player \
  /usr/sbin/runuser -u player -- "$@"; }
as_player timefront --version
as_player timefront-sim --help > /dev/null
# A short game: the window for 40 seconds (2400 frames), taps on the way (xdotool), then the game quits by itself.
as_player sh -c 'cd /home/player && xvfb-run -a -s "-screen 0 1280x720x24" sh -c "
  timefront --size 1280x720 --frames 2400 --screenshot /home/player/last.png &
  game=\$!
  for t in 6 10 14 18 22 26 30; do sleep 4; xdotool mousemove 640 400 click 1 mousemove 220 660 click 1 || true; done
  wait \$game"'
saves=/home/player/.local/share/Timefront
ch ls -la "$saves"
ch test -s "$saves/store.db"
ch test -s "$saves/timefront.log"
ch grep -q "timefront: ran" "$saves/timefront.log"
cp "$root/home/player/last.png" "$(dirname "$deb")/deb-check-last.png"
ch env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq timefront
ch test ! -e /usr/bin/timefront
ch test -s "$saves/store.db"
echo "check-deb: installed, played, quit, removed; the store stayed in $saves"
