#!/usr/bin/env bash
# Fails when a source file includes a layer above its own, or when a Windows header is included
# outside the Win32 code. Layers, lowest first: text, platform (the ports), loader, listing,
# pipeline, ops, handlers, then app and platform/win32 at the top.
# Usage: check_layers.sh SRC_DIR
set -uo pipefail
src="${1:?usage: check_layers.sh SRC_DIR}"
cd "$src" || exit 2

rank() {
  case "$1" in
    text/*) echo 0 ;;
    platform/win32/*) echo 7 ;;
    platform/*) echo 1 ;;
    loader/*) echo 2 ;;
    listing/*) echo 3 ;;
    pipeline/*) echo 4 ;;
    ops/*) echo 5 ;;
    handlers/*) echo 6 ;;
    app/*) echo 7 ;;
    *) echo -1 ;;
  esac
}
# Code that may see Windows: the program's windows, the port adapters and the loader's Win32 half.
may_use_windows() {
  case "$1" in
    app/* | platform/win32/* | loader/*_win32.*) return 0 ;;
    *) return 1 ;;
  esac
}
windows_headers='windows|winuser|winbase|winnt|windef|wingdi|commctrl|commdlg|shlobj|shellapi|shlwapi|shobjidl|objbase|ole2|oleidl|winreg|winver|uxtheme|dwmapi|winternl|versionhelpers'

status=0
while IFS= read -r file; do
  own=$(rank "$file")
  if [ "$own" -lt 0 ]; then
    echo "$file: not in a known layer"
    status=1
    continue
  fi
  while IFS= read -r line; do
    target=${line#*\"}
    target=${target%%\"*}
    # The operations' list names their controls for the window's `Ctl` enum: names only, so the
    # port may read it.
    [ "$file" = platform/form.h ] && [ "$target" = ops/operation_list.h ] && continue
    [ "$(rank "$target")" -gt "$own" ] && { echo "$file: includes $target, a layer above its own"; status=1; }
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
  if ! may_use_windows "$file" &&
    grep -qiE "^[[:space:]]*#[[:space:]]*include[[:space:]]*<($windows_headers)\.h>" "$file"; then
    echo "$file: includes a Windows header outside the Win32 code"
    status=1
  fi
done < <(find . -name '*.h' -o -name '*.cpp' | sed 's#^\./##' | sort)
exit $status
