# shellcheck shell=bash
# What build.sh and bench/run share, sourced by both: root rights, installing the Debian
# packages that the lists in packaging/ name (waiting for apt when another program holds it, and
# saying plainly what failed), and configuring (through CMakePresets.json) and building a tree.
# The sourcing script may set `script_name`, its name in messages.

script_name=${script_name:-$(basename "$0")}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc 2>/dev/null || echo 2)
# How long to wait for another apt or dpkg, often a desktop's update notifier just after log-in.
apt_lock_wait_seconds=600

say() {
    echo "$script_name: $*" >&2
}

fail() {
    say "$@"
    rm -f "${apt_log:-}"
    exit 1
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# The packages that the lists name (one a line, '#' starts a comment) and that are not installed.
missing_packages() {
    local list pkg
    for list in "$@"; do
        while read -r pkg; do
            if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
                echo "$pkg"
            fi
        done < <(sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/packaging/$list")
    done
}

# Runs one apt step as root; while another program holds apt's lock, says so once and tries
# again every few seconds, for up to ten minutes. apt's own lines about the lock are left out,
# as the wait says it. apt's output goes to standard error (bench/run prints its table on
# standard output) and into $apt_log; apt's status is the return value.
apt_step() {
    local deadline=$((SECONDS + apt_lock_wait_seconds)) told="" holder status
    while :; do
        status=0
        as_root env DEBIAN_FRONTEND=noninteractive "$@" 2>&1 | tee "$apt_log" |
            { grep --line-buffered -v -e 'Could not get lock' -e 'Unable to lock' \
                -e 'Unable to acquire the dpkg frontend lock' >&2 || true; } || status=$?
        if [ "$status" -eq 0 ] || ! grep -q 'Could not get lock' "$apt_log"; then
            return "$status"
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            return "$status"
        fi
        if [ -z "$told" ]; then
            holder=$(grep -o 'held by process [0-9]* ([^)]*)' "$apt_log" | head -n 1 || true)
            say "another program is using apt${holder:+ (its lock is $holder)};" \
                "waiting for it to finish, up to $((apt_lock_wait_seconds / 60)) minutes"
            told=yes
        fi
        sleep 5
    done
}

# fail_if_lock_held WHAT: stops when the apt step that WHAT names gave up waiting for apt's lock.
fail_if_lock_held() {
    if grep -q 'Could not get lock' "$apt_log"; then
        fail "$1 failed: another program still held apt's lock after" \
            "$((apt_lock_wait_seconds / 60)) minutes. Let it finish (or close it), then run" \
            "$script_name again."
    fi
}

# Installs what the lists name and the machine lacks, or stops with what failed and what to do.
install_missing_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -eq 0 ]; then
        return
    fi
    if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null 2>&1; then
        fail "these packages are missing: ${missing[*]}." \
            "Installing them needs root, and sudo is not installed: run $script_name as root," \
            "or install sudo first."
    fi
    say "installing ${missing[*]}"
    apt_log=$(mktemp)
    # --error-on=any: apt-get update only warns when a repository cannot be reached, and the
    # install would then fail later with a message that hides why.
    if ! apt_step apt-get update -q --error-on=any; then
        fail_if_lock_held "'apt-get update'"
        if grep -Eq '^(E|W): (Failed to fetch|Some index files failed)' "$apt_log"; then
            fail "'apt-get update' failed: a package repository could not be reached (see" \
                "apt's lines above). Check the network connection and the repositories in" \
                "/etc/apt/sources.list and /etc/apt/sources.list.d/, then run $script_name again."
        fi
        fail "'apt-get update' failed (see apt's lines above). Mend what apt names, then run" \
            "$script_name again."
    fi
    if ! apt_step apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        fail_if_lock_held "installing the packages"
        if grep -q 'Unable to locate package\|has no installation candidate' "$apt_log"; then
            fail "installing the packages failed: apt does not know some of them (see above)." \
                "This needs Debian 12 (bookworm) with its main component in" \
                "/etc/apt/sources.list; mend that, then run $script_name again."
        elif grep -q 'dpkg --configure -a' "$apt_log"; then
            fail "installing the packages failed: an earlier installation was interrupted." \
                "Run 'sudo dpkg --configure -a', then run $script_name again."
        fi
        fail "installing the packages failed (see apt's lines above). Mend what apt names" \
            "(a full disk, a broken package), then run $script_name again."
    fi
    rm -f "$apt_log"
}

# configure_preset NAME: the build tree of one of CMakePresets.json's configure presets, where
# each tree's directory, generator and options are written once.
configure_preset() {
    (cd "$root" && cmake --preset "$1")
}

# build_tree DIR [TARGET...]: builds the targets, or everything when none is named.
build_tree() {
    local dir=$1 target targets=()
    shift
    for target in "$@"; do
        targets+=(--target "$target")
    done
    cmake --build "$dir" -j "$jobs" "${targets[@]}"
}
