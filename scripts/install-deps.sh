#!/usr/bin/env bash
# Installs the Debian packages the project builds with; does nothing when all are present.
set -euo pipefail
packages=(g++ cmake ninja-build ccache pkg-config libtinyxml-dev libboost-dev libstb-dev libsquish-dev
          libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev mold libenet-dev
          faketime)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
fi
