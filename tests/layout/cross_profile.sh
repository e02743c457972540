#!/bin/sh
# The cross-profile comparison: the 640x480 game tests record the scripted play of every scene
# into a folder, then the 800x600 game tests play it again and compare with that record.
set -u
record=$(mktemp -d)
trap 'rm -rf "$record"' EXIT
filter='Scenes/CrossProfile.*'
TOLVANE_CROSS_PROFILE_DIR=$record "$1" --gtest_filter="$filter" || { echo "640x480 record failed"; exit 1; }
TOLVANE_CROSS_PROFILE_DIR=$record "$2" --gtest_filter="$filter" || { echo "800x600 comparison failed"; exit 1; }
