#!/usr/bin/env bash
# Builds everything and runs every test: the native tests with ctest, then the Windows tests
# under Wine in Xvfb. Both Windows programs (x86_64 and i686) are built; the i686 one is only
# compiled and linked, since this machine cannot run 32-bit code.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
scripts/setup.sh

scripts/build.sh native
(cd build/native && ctest --output-on-failure -j"$(nproc)")
# Every fuzz target for a few seconds from its committed corpus (fuzz/run.sh SECONDS runs longer).
fuzz/run.sh 5 build/fuzz

scripts/build.sh x86_64
scripts/build.sh i686

source scripts/wine-env.sh
# Each test is a Wine process of its own. Rarely (about one test in a few hundred, always in the
# second prefix so far) Wine fails to start one and the test fails in 0.01 s without output; it
# then passes when run again. A failed test is run once more (--repeat); one that fails twice
# fails the run.
xvfb-run -a -s '-screen 0 1600x1000x24' \
  bash -c 'cd build/x86_64 && ctest --output-on-failure --repeat until-pass:2'
wineserver -k 2>/dev/null || true

# The window tests that read captions, titles, box texts and names (ctest label "code-page")
# once more on a Western system: under C.UTF-8 Wine's ANSI code page is 1252, so any text that
# crossed to the window through the ANSI functions would show as mojibake. A prefix of its own.
locale -a 2>/dev/null | grep -qix 'c\.utf-\?8' || { echo "the C.UTF-8 locale is missing" >&2; exit 1; }
(
  export WINEPREFIX="$root/build/wineprefix-cp1252" WINE_LOCALE=C.UTF-8
  source scripts/wine-env.sh
  xvfb-run -a -s '-screen 0 1600x1000x24' \
    bash -c 'cd build/x86_64 && ctest -L code-page --output-on-failure --repeat until-pass:2'
  wineserver -k 2>/dev/null || true
)
