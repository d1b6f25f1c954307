#!/usr/bin/env bash
# Saves PNGs of the main window for a person to look at: each tab page, and preview mode
# with proposals. Usage: [DPI=144] tools/screenshot.sh [OUT_DIR]   (default: build/screenshots)
# DPI sets the screen's DPI in the Wine prefix for this run only (LogPixels); the old setting is
# put back when the script ends, however it ends.
# The x86_64 screenshot driver runs under Wine's virtual desktop (which draws title bars) in
# Xvfb and saves bitmaps of the window; ImageMagick turns them into PNGs.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(mkdir -p "${1:-$root/build/screenshots}" && cd "${1:-$root/build/screenshots}" && pwd)"
"$root/scripts/build.sh" x86_64 "$root/build/x86_64" >/dev/null
source "$root/scripts/wine-env.sh"
desktop='HKCU\Control Panel\Desktop'
if [ -n "${DPI:-}" ]; then
  old_dpi=$(wine reg query "$desktop" /v LogPixels 2>/dev/null | tr -d '\r' |
    awk '$1 == "LogPixels" {print $3}' || true)
  restore_dpi() {
    if [ -n "$old_dpi" ]; then
      wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$((old_dpi))" /f >/dev/null 2>&1 || true
    else
      wine reg delete "$desktop" /v LogPixels /f >/dev/null 2>&1 || true
    fi
    wineserver -w
  }
  trap restore_dpi EXIT
  wine reg add "$desktop" /v LogPixels /t REG_DWORD /d "$DPI" /f >/dev/null 2>&1
fi
# The screen grows with the DPI: the widened preview window must fit on it whole.
width=$((1400 * ${DPI:-96} / 96)) height=$((800 * ${DPI:-96} / 96))
xvfb-run -a -s "-screen 0 ${width}x${height}x24" \
  wine explorer /desktop=shot,${width}x${height} "$root/build/x86_64/screenshot_driver.exe" \
  "$(winepath -w "$out")" >/dev/null 2>&1 || true
wineserver -w
for bmp in "$out"/*.bmp; do
  [ -e "$bmp" ] || { echo "no screenshots were taken" >&2; exit 1; }
  convert "$bmp" "${bmp%.bmp}.png" && rm "$bmp"
done
ls "$out"/*.png
