#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that
# are missing. Sourced by ./run and ./test.
set -euo pipefail

r717_packages=(
  build-essential cmake pkg-config
  qt6-base-dev libgl-dev          # Qt 6 Widgets (its CMake files need the GL headers)
  libgtest-dev libgmock-dev       # GoogleTest
  libbenchmark-dev                # Google Benchmark
  fonts-dejavu-core               # a sans font for the offscreen platform
  clang libclang-rt-14-dev        # libFuzzer and the sanitizer runtimes
  libqt6svg6                      # Qt's SVG plugins: the window icons
  qt6-svg-dev                     # QSvgGenerator: the chart's SVG files
  qt6-charts-dev libqt6opengl6-dev  # Qt Charts: the plots of the series windows (its CMake files need Qt6OpenGL's)
  desktop-file-utils appstream    # validators of the desktop entries and metainfo
  dpkg-dev file                   # cpack -G DEB with dependencies from the binaries
  xvfb openbox x11-utils          # the real-desktop step: an X server, a window manager, xdpyinfo/xprop
  hyperfine time                  # bench/startup.sh
  poppler-utils                   # pdftotext, pdfinfo: the tests read the solutions' PDF files
)

r717_install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

r717_install_missing "${r717_packages[@]}"
