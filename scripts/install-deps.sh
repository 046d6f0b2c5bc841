#!/usr/bin/env bash
# Installs what the build and the tests need on Debian 12, asking nothing.
# Quiet and quick when everything is already there.
set -euo pipefail

packages=(
  cmake make g++ clang-format libgtest-dev libbenchmark-dev python3 valgrind clang libclang-rt-14-dev
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine xvfb xauth openbox xdotool x11-utils imagemagick zip unzip locales
  chromium nodejs eslint libreoffice-calc-nogui
  fuse3 libfuse3-dev pkg-config e2fsprogs util-linux mount procps
  groff-base man-db dpkg-dev file lintian samba smbclient smbnetfs iproute2 gcc-i686-linux-gnu libc6-dev-i386-cross
  liburing-dev
)

sudo_if_needed() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "install-deps.sh: installing needs root (or sudo); as root run: bash scripts/install-deps.sh" >&2
    exit 1
  fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || sudo_if_needed dpkg --add-architecture i386
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Wine takes its ANSI code page from the locale: ru_RU gives 1251.
if ! locale -a 2>/dev/null | grep -qix 'ru_RU.utf8'; then
  sudo_if_needed sed -i 's/^# *\(ru_RU.UTF-8 UTF-8\)/\1/; s/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  sudo_if_needed locale-gen >/dev/null
fi
