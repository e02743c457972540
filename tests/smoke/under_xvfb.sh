# Sourced by a smoke test that needs a real X display: runs the test again under its own Xvfb
# (whose fonts, from xfonts-base, let a box be drawn), or skips it (77) where xvfb-run is missing.
if [ -z "${TOLVANE_UNDER_XVFB:-}" ]; then
    command -v xvfb-run >/dev/null || { echo "xvfb-run is missing"; exit 77; }
    TOLVANE_UNDER_XVFB=1 exec xvfb-run -a "$0" "$@"
fi
