#!/usr/bin/env bash
# Draws the program's icon with ImageMagick into src/app/pictures/program.ico: an amber folder
# whose white name tag carries a blue arrow, what the program does to names. One drawing at
# 256x256, scaled to 16, 24, 32, 48 and 256 pixels in one file. The program embeds it at build
# time; run this only to change it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/src/app/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

convert -size 256x256 xc:none \
  -fill '#e29a22' -stroke '#b97a12' -strokewidth 6 -draw 'roundrectangle 20,34 116,90 16,16' \
  -fill '#f2b84b' -draw 'roundrectangle 12,62 244,226 20,20' \
  -stroke none -fill '#ffffff' -draw 'roundrectangle 46,104 210,186 14,14' \
  -fill '#2f6fb5' -draw 'rectangle 70,132 148,158' -draw 'polygon 140,110 190,145 140,180' \
  "$work/icon.png"

convert "$work/icon.png" -depth 8 -define icon:auto-resize=256,48,32,24,16 "$out/program.ico"
identify "$out/program.ico"
