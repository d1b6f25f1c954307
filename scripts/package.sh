#!/usr/bin/env bash
# Builds both programs in release mode (build/release-i686, build/release-x86_64) and writes the
# release package into dist/: VorlanRename-<version>-win32.zip and -win64.zip, each holding the
# program and 说明.txt (UTF-8 with a byte order mark, CR LF lines), and SHA256SUMS.
# The version is the one CMakeLists.txt names. Each program must import system libraries only.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
version="$(sed -n 's/^project(VorlanRename VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
[ -n "$version" ] || { echo "package.sh: no version in CMakeLists.txt" >&2; exit 1; }

# Libraries every Windows from 7 on has; anything else would have to ship beside the program.
system_dlls=" kernel32.dll user32.dll gdi32.dll advapi32.dll shell32.dll ole32.dll comctl32.dll \
shlwapi.dll comdlg32.dll msvcrt.dll version.dll "

dist="$root/dist"
rm -rf "$dist"
mkdir -p "$dist"
for arch in i686 x86_64; do
  case "$arch" in i686) bits=win32 ;; x86_64) bits=win64 ;; esac
  dir="$root/build/release-$arch"
  cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" >/dev/null
  cmake --build "$dir" --target VorlanRename -j"$(nproc)" >/dev/null

  stage="$dist/.stage-$bits"
  mkdir -p "$stage"
  "$arch-w64-mingw32-strip" -o "$stage/VorlanRename.exe" "$dir/VorlanRename.exe"
  imports="$("$arch-w64-mingw32-objdump" -p "$stage/VorlanRename.exe" |
    sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')"
  for dll in $imports; do
    case "$system_dlls" in
      *" $dll "*) ;;
      *) echo "package.sh: $bits program imports $dll, not a system library" >&2; exit 1 ;;
    esac
  done
  echo "$bits imports:" $imports

  { printf '\xEF\xBB\xBF'
    sed -e "s/@VERSION@/$version/" -e "s/@BITS@/$bits/" -e 's/$/\r/' "$root/scripts/release_readme.txt"
  } >"$stage/说明.txt"
  (cd "$stage" && LC_ALL=C.UTF-8 cmake -E tar cf "$dist/VorlanRename-$version-$bits.zip" \
    --format=zip VorlanRename.exe 说明.txt)
  rm -rf "$stage"
done

(cd "$dist" && sha256sum -- *.zip >SHA256SUMS)
ls -l "$dist"
cat "$dist/SHA256SUMS"
