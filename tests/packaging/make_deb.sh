#!/usr/bin/env bash
# Test fixture: builds the Debian package into an empty directory with the project's CPack set-up.
#   make_deb.sh BUILD_DIR OUT_DIR
set -euo pipefail
build_dir=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log" >&2
    exit 1
}
# cpack's scratch tree would otherwise sit beside the package and confuse the checks.
rm -rf "$out/_CPack_Packages"
