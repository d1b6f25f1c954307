#!/usr/bin/env bash
# The layer check must fail on a copy of the sources with one upward include added, and on
# one with a Windows header in a handler; it passes on the sources as they are.
set -uo pipefail
root="${1:?usage: catches_upward_include.sh ROOT}"
check="$root/tools/check_layers.sh"
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

bash "$check" "$root/src" >/dev/null || { echo "the sources themselves fail the check"; exit 1; }
fails_with() {  # file line: adds the line to a fresh copy's file and expects the check to fail
  rm -rf "$copy/src" && cp -r "$root/src" "$copy/src"
  printf '%s\n' "$2" >>"$copy/src/$1"
  if bash "$check" "$copy/src" >/dev/null; then
    echo "not caught: '$2' in $1"
    exit 1
  fi
}
fails_with text/text.h '#include "listing/names.h"'
fails_with listing/names.h '#include "pipeline/app_state.h"'
fails_with ops/name_part.h '#include "handlers/commands.h"'
fails_with handlers/commands.h '#include "app/main_window_win32.h"'
fails_with pipeline/messages.h '#include "platform/win32/win32_form.h"'
fails_with handlers/commands.cpp '#include <windows.h>'
echo "every upward include and Windows header caught"
