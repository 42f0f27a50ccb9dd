#!/usr/bin/env bash
# Test fixture: installs the built project into an empty DESTDIR under /usr, as a package would.
#   stage_install.sh BUILD_DIR STAGE_DIR
set -euo pipefail
build_dir=$1 stage=$2
rm -rf "$stage"
mkdir -p "$stage"
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
