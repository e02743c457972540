#!/bin/sh
# Installs the Debian 12 packages the build needs, when any is missing.
set -eu
packages="cmake ninja-build g++ pkg-config libsdl2-dev libfluidsynth-dev timgm6mb-soundfont \
libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xfonts-base clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# A fresh machine often runs its own install at boot: wait for the package manager's locks
# (up to ten minutes) rather than fail at once.
apt_get() {
  waited=0
  log=$(mktemp)
  while :; do
    if DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 "$@" >"$log" 2>&1; then
      cat "$log"
      rm -f "$log"
      return 0
    fi
    if ! grep -q "Could not get lock\|Unable to lock\|Unable to acquire" "$log" || [ "$waited" -ge 600 ]; then
      cat "$log" >&2
      rm -f "$log"
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "Another package install holds the lock; waiting for it..."
    sleep 5
    waited=$((waited + 5))
  done
}
apt_get update -q
apt_get install -y -q --no-install-recommends $missing
