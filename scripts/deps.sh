#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libjpeg62-turbo-dev nlohmann-json3-dev libqpdf-dev
  libgtest-dev libgmock-dev libmpfr-dev libgmp-dev
  libtomlplusplus-dev nettle-dev zlib1g-dev
  libharfbuzz-dev  # the subsetter's headers; the saved PDF's fonts are cut down by it
  fonts-liberation2 fontconfig qt6-translations-l10n
  python3  # the include check (scripts/check-includes.py), and its test in the suite
)
if [ "${1:-}" = "--test" ]; then
  # file: the Debian package step (cpack) reads the binary's type with it;
  # poppler-utils: the calculation sheet's PDF is read back with its tools; qpdf: a
  # test encrypts one
  # gnumeric: its converter reads the copied HTML as a spreadsheet would; locales: the
  # Russian locale's sources, built by that test with localedef
  packages+=(xvfb openbox xdotool x11-utils imagemagick xclip desktop-file-utils appstream file
    poppler-utils qpdf gnumeric locales)
  # fonts of CFF and Type 1 outlines: the sheet's PDF embeds the one and refuses the other
  packages+=(fonts-urw-base35)
  # lintian: the package is checked; man-db: the manual pages are rendered with warnings on
  packages+=(lintian man-db)
  # the layout of the C++ files is checked with Debian 12's formatter
  packages+=(clang-format-14)
  # the accessibility tree is read as a screen reader reads it: the bus, its launcher and
  # the Python bindings (Debian's own python3) on a session bus of the test's own
  packages+=(at-spi2-core python3-pyatspi dbus-daemon)
  # The core's tests run for arm64 too: cross compiler, user-mode emulator, and Debian's
  # arm64 libraries beside the native ones. (toml++ is used header-only: the native
  # package's headers serve the arm64 build as they are.)
  packages+=(g++-aarch64-linux-gnu qemu-user-static libstdc++6:arm64 libmpfr-dev:arm64 libgmp-dev:arm64
    nettle-dev:arm64)
fi
if [ "${1:-}" = "--bench" ]; then
  packages+=(xvfb libx11-dev libxdamage-dev valgrind)
fi
if [ "${1:-}" = "--fuzz" ]; then
  # libFuzzer and the sanitizers' run-time come with clang's run-time library.
  packages+=(clang libclang-rt-14-dev)
fi

missing=()
native=$(dpkg --print-architecture)
for p in "${packages[@]}"; do
  # A library installed for two architectures answers twice unless the query names one.
  qualified=$p
  [[ $p == *:* ]] || qualified=$p:$native
  status=$(dpkg-query -W -f='${Status}' "$qualified" 2>/dev/null || dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
  "${sudo_cmd[@]}" dpkg --add-architecture arm64
fi
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
