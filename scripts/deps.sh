#!/bin/sh
# Installs the Debian 12 packages the build needs, when any is missing.
set -eu
packages="cmake ninja-build g++ pkg-config libsdl2-dev libfluidsynth-dev timgm6mb-soundfont \
libfreetype-dev libfontconfig-dev fonts-ipafont-gothic fonts-ipafont-mincho \
libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth clang libclang-rt-14-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
