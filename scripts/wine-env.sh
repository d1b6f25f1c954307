# Sourced: a private Wine prefix set up for running the program and its tests quietly, with
# the Chinese locale (ANSI code page 936) and a CJK font substitute. WINEPREFIX and
# WINE_LOCALE (default zh_CN.UTF-8; C.UTF-8 gives Wine the code page 1252 of a Western system)
# may be set before sourcing it.
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export WINEPREFIX="${WINEPREFIX:-$root/build/wineprefix}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LC_ALL="${WINE_LOCALE:-zh_CN.UTF-8}"
export WINEARCH=win64

if [ ! -f "$WINEPREFIX/.renamer-ready" ]; then
  mkdir -p "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1 || true
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
  for face in 微软雅黑 'Microsoft YaHei' SimSun 宋体; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
      /v "$face" /d 'WenQuanYi Micro Hei' /f >/dev/null 2>&1
  done
  wineserver -w
  touch "$WINEPREFIX/.renamer-ready"
fi
