#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, when
# any is missing. Sourced by ./run.sh and ./test.sh; safe to run again.
set -euo pipefail

ZERUDI_PACKAGES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-svg-dev
  libchm-dev fonts-ipafont-gothic poppler-utils
  googletest libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  locales xvfb xauth
  dpkg-dev lintian appstream
)

zerudi_missing_packages() {
  local missing=() p
  for p in "${ZERUDI_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  echo "${missing[@]:-}"
}

zerudi_as_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  elif command -v sudo >/dev/null 2>&1; then
    echo "zerudi: installing packages needs root; sudo will ask for your password." >&2
    sudo "$@"
  else
    echo "zerudi: these Debian packages are needed but missing, and neither root nor sudo is available:" >&2
    echo "  $*" >&2
    echo "Ask the administrator to install them, then run this command again." >&2
    return 1
  fi
}

zerudi_setup() {
  local missing
  missing=$(zerudi_missing_packages)
  if [ -n "$missing" ]; then
    echo "zerudi: installing missing Debian packages: $missing"
    # shellcheck disable=SC2086
    zerudi_as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
      zerudi_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
  fi
}

# The tests also run once under a locale that writes a decimal comma.
zerudi_comma_locale() {
  if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
    echo "zerudi: generating the locale de_DE.UTF-8 for the number tests"
    zerudi_as_root sh -c "sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen &&
      (grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >> /etc/locale.gen) &&
      locale-gen >/dev/null"
  fi
}
