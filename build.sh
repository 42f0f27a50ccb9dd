#!/usr/bin/env bash
# Installs what is missing, builds, then starts Orvaline (run), runs every test (test) or
# makes the Debian package build/orvaline_<version>_<arch>.deb (package).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$here"
build_dir="$here/build"
jobs=$(nproc 2>/dev/null || echo 2)

usage() {
    echo "usage: $0 run|test|package" >&2
    exit 2
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "build.sh: need root to install packages, and sudo is missing" >&2
        exit 1
    fi
}

install_missing_packages() {
    local wanted missing=()
    wanted=$(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packaging/build-deps.txt)
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    echo "build.sh: installing ${missing[*]}"
    as_root apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

configure_and_build() {
    cmake -S . -B "$build_dir" -G Ninja "$@"
    cmake --build "$build_dir" -j "$jobs"
}

run_program() {
    local program="$build_dir/windows/orvaline"
    if [ ! -x "$program" ]; then
        echo "build.sh: the program was not built ($program is missing)" >&2
        exit 1
    fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "build.sh: no display found; starting Orvaline on a virtual one (xvfb-run)"
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$program"
    fi
    exec "$program"
}

make_package() {
    (cd "$build_dir" && cpack -G DEB)
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
}

# The whole suite again under AddressSanitizer, LeakSanitizer and UBSan; then the engine's
# libFuzzer target (clang): its seeds and kept reproducers, and a bounded fuzz run.
run_sanitizer_and_fuzz_tests() {
    local sanitize_dir="$here/build-sanitize" fuzz_dir="$here/build-fuzz"
    cmake -S . -B "$sanitize_dir" -G Ninja -DORVALINE_SANITIZE=ON
    cmake --build "$sanitize_dir" -j "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitize_dir" --output-on-failure -j "$jobs"
    CXX=clang++ cmake -S . -B "$fuzz_dir" -G Ninja -DORVALINE_FUZZ=ON
    cmake --build "$fuzz_dir" -j "$jobs" --target orvaline_fuzz_entry
    ctest --test-dir "$fuzz_dir" --output-on-failure -L fuzz
}

[ $# -eq 1 ] || usage
case "$1" in
run)
    install_missing_packages
    configure_and_build
    run_program
    ;;
test)
    install_missing_packages
    configure_and_build
    run_tests
    run_sanitizer_and_fuzz_tests
    ;;
package)
    install_missing_packages
    configure_and_build
    make_package
    ;;
*) usage ;;
esac
