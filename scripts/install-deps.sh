#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping what is present.
# Runs as root (as CI does) or through sudo.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev
  libgmp-dev libmpfr-dev libcli11-dev nlohmann-json3-dev
  clang libclang-rt-14-dev clang-format
  libglpk-dev coinor-libclp-dev liblpsolve55-dev libqsopt-ex-dev
  fonts-liberation fonts-dejavu-core
  locales
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number-text tests run under a German locale (decimal comma) to show that
# the locale never reaches a number.
if ! locale -a | grep -ix 'de_DE\.utf-\?8' >/dev/null; then
  echo "Generating locale de_DE.UTF-8"
  [ ! -f /etc/locale.gen ] || $sudo sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen
fi
