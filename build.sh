#!/usr/bin/env bash
# Installs what is missing, builds, then starts Orvaline (run), runs every check and test (test)
# or makes the Debian package build/orvaline_<version>_<arch>.deb (package).
set -euo pipefail

script_name=build.sh
# shellcheck source=packaging/script-common.sh
. "$(dirname "${BASH_SOURCE[0]}")/packaging/script-common.sh"
cd "$root"
build_dir="$root/build"

usage() {
    echo "usage: $0 run|test|package" >&2
    exit 2
}

run_program() {
    local program="$build_dir/windows/orvaline"
    if [ ! -x "$program" ]; then
        fail "the program was not built ($program is missing)"
    fi
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        say "no display found; starting Orvaline on a virtual one (xvfb-run)"
        exec xvfb-run -a -s "-screen 0 1024x768x24" "$program"
    fi
    exec "$program"
}

make_package() {
    (cd "$build_dir" && cpack -G DEB)
}

# The repository's own files (tracked, or new and not ignored), NUL-separated; every file under
# the root when this is not a git checkout.
source_files() {
    if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git -C "$root" ls-files -z --cached --others --exclude-standard --full-name |
            while IFS= read -r -d '' file; do
                [ -f "$file" ] && printf '%s\0' "$file"
            done
    else
        find . \( -path './build*' -o -path ./.git -o -name node_modules \) -prune -o -type f \
            -printf '%P\0'
    fi
}

# Every shell script: the *.sh files and those whose first line names a shell.
shell_scripts() {
    local file
    source_files | while IFS= read -r -d '' file; do
        case $file in
        *.sh) printf '%s\0' "$file" ;;
        *) if head -n 1 "$file" | grep -Eq '^#!.*[/ ](ba|da)?sh$'; then printf '%s\0' "$file"; fi ;;
        esac
    done
}

cxx_files() {
    local file
    source_files | while IFS= read -r -d '' file; do
        case $file in
        *.cpp | *.h) printf '%s\0' "$file" ;;
        esac
    done
}

# The shell scripts' and the C++ files' lint, before anything is built: a finding fails the
# run at once.
lint_sources() {
    say "shellcheck over every shell script"
    shell_scripts | xargs -0 shellcheck -x ||
        fail "shellcheck found the faults above in the shell scripts"
    say "clang-format over every C++ file"
    cxx_files | xargs -0 clang-format --dry-run -Werror ||
        fail "these C++ files are not formatted as .clang-format says: run" \
            "'clang-format -i' on them"
}

# clang-tidy with the repository's .clang-tidy over the program's own code, from the compile
# commands of the build tree (moc's files must exist, so this comes after the build).
tidy_sources() {
    local log
    log=$(mktemp)
    say "clang-tidy over engine/, places/ and windows/"
    if ! run-clang-tidy -quiet -j "$jobs" -p "$build_dir" "^$root/(engine|places|windows)/" \
        >"$log" 2>&1; then
        # Without run-clang-tidy's colours and its lines on the warnings it left out.
        sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -v -e 'warnings generated\.$' -e '^clang-tidy-[0-9]* ' \
            -e 'Suppressed [0-9]* warnings' -e 'Use -header-filter=' -e 'Use -system-headers' >&2 ||
            true
        rm -f "$log"
        fail "clang-tidy found the faults above"
    fi
    rm -f "$log"
}

run_tests() {
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
}

# Built and not run, so that a benchmark that stops compiling fails the test command; the same
# tree as ./bench/run, which then only builds what changed.
build_benchmarks() {
    say "building the benchmarks (./bench/run runs them)"
    configure_preset bench
    build_tree "$root/build-bench" orvaline_benchmarks
}

# The whole suite again under AddressSanitizer, LeakSanitizer and UBSan; then the engine's
# libFuzzer target (clang): its seeds and kept reproducers, and a bounded fuzz run.
run_sanitizer_and_fuzz_tests() {
    local sanitize_dir="$root/build-sanitize" fuzz_dir="$root/build-fuzz"
    configure_preset sanitize
    build_tree "$sanitize_dir"
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$sanitize_dir" --output-on-failure -j "$jobs"
    configure_preset fuzz
    build_tree "$fuzz_dir" orvaline_fuzz_entry
    ctest --test-dir "$fuzz_dir" --output-on-failure -L fuzz
}

[ $# -eq 1 ] || usage
case "$1" in
run)
    install_missing_packages build-deps.txt
    configure_preset dev
    build_tree "$build_dir"
    run_program
    ;;
test)
    install_missing_packages build-deps.txt test-deps.txt
    # Every tool of test-deps.txt is there now: a test that would skip without one fails instead.
    export ORVALINE_ALL_TEST_TOOLS=1
    lint_sources
    configure_preset dev
    build_tree "$build_dir"
    tidy_sources
    run_tests
    build_benchmarks
    run_sanitizer_and_fuzz_tests
    ;;
package)
    install_missing_packages build-deps.txt
    configure_preset dev
    build_tree "$build_dir"
    make_package
    ;;
*) usage ;;
esac
