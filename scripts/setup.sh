# Shared by every command in this folder. Sourcing it moves to the top of the checkout.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

font_packages=(
    fonts-league-spartan fonts-comic-neue fonts-motoya-l-maruberi fonts-nanum
    fonts-dejavu-extra fonts-droid-fallback fonts-symbola
)
build_packages=(
    g++ cmake ninja-build pkg-config default-jdk
    libsdl2-dev libsdl2-mixer-dev libmpg123-dev libsqlite3-dev libfreetype-dev
    nlohmann-json3-dev libpugixml-dev libutfcpp-dev
    libgl1 libegl1 libgles2 libgl1-mesa-dri
    librsvg2-dev libfontconfig-dev libcairo2-dev libpng-dev zlib1g-dev libstb-dev libmp3lame-dev
    "${font_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev junit4 xvfb xauth
)
# What the clang preset builds with, besides.
clang_packages=(clang-19)

# What builds and runs the tests for arm64 (scripts/arm64): the cross toolchain, user-mode emulation,
# and the tool that makes the arm64 root, with the arm64 libraries that the build links against. The
# emulated programs see the root's folders in place of this machine's, so it has the fonts as well.
arm64_packages=(g++-aarch64-linux-gnu qemu-user mmdebstrap)
arm64_root_packages=(
    libc6-dev libstdc++6 openjdk-17-jdk-headless
    libsdl2-dev libsdl2-mixer-dev libmpg123-dev libsqlite3-dev libfreetype-dev
    nlohmann-json3-dev libpugixml-dev libutfcpp-dev
    libgl1 libegl1 libgles2 libgl1-mesa-dri
    librsvg2-dev libfontconfig-dev libcairo2-dev libpng-dev zlib1g-dev libstb-dev libmp3lame-dev
    "${font_packages[@]}"
    libgtest-dev libgmock-dev libbenchmark-dev
)

# Where the package manager's and the build's own output goes, so that a run shows a line a stage;
# a stage that fails shows what its log says.
logs=build/logs

# progress STAGE [DETAIL]: shows STAGE and DETAIL in place of the last progress line on a terminal.
# Elsewhere, where a line cannot be taken back, it shows each stage once, without the detail.
progress() {
    if [[ -t 2 ]]; then
        printf '\r\033[K%s%s' "$1" "${2:+: $2}" >&2
    elif [[ $1 != "${shown_stage:-}" ]]; then
        shown_stage=$1
        printf '%s\n' "$1" >&2
    fi
}

# stage_done TEXT: ends the progress line with TEXT.
stage_done() {
    if [[ -t 2 ]]; then
        printf '\r\033[K%s\n' "$1" >&2
    fi
    shown_stage=
}

# stage_failed TEXT LOG: ends the progress line with TEXT, and shows the lines of LOG that are not
# progress of its own.
stage_failed() {
    [[ ! -t 2 ]] || printf '\r\033[K' >&2
    printf '%s\n' "$1" >&2
    grep -v '^\[[0-9]*/[0-9]*\] ' "$2" >&2 || true
    shown_stage=
}

# packages N: "1 package", "N packages".
packages() {
    if (($1 == 1)); then echo "1 package"; else echo "$1 packages"; fi
}

# Installs those of the given Debian packages that are missing.
require_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install your system's equivalents of $*" >&2
        return
    fi

    local installed package missing=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $installed$'\n' == *"installed $package"$'\n'* &&
            $installed$'\n' != *"-installed $package"$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    local -
    set -o pipefail

    local as_root=() line="apt-get install --no-install-recommends ${missing[*]}" count
    count=$(packages "${#missing[@]}")
    if ((EUID != 0)); then
        as_root=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "Missing: $count. Installing needs root, and sudo is not installed. Ask an administrator to run: $line" >&2
            exit 1
        fi
        if ! sudo -n true 2>/dev/null; then
            if [[ ! -t 0 ]]; then
                echo "Missing: $count. Installing needs sudo, whose password cannot be asked for without a terminal. Run this in a terminal, or ask an administrator to run: sudo $line" >&2
                exit 1
            fi
            echo "Missing: $count. sudo asks for your password to install them." >&2
            if ! sudo -v 2>/dev/null; then
                echo "You may not install packages with sudo. Ask an administrator to run: sudo $line" >&2
                exit 1
            fi
        fi
    fi

    mkdir -p "$logs"
    local log=$logs/packages.log text="Installing $count (log: $logs/packages.log)"
    progress "$text"
    if ! "${as_root[@]}" apt-get update -q >"$log" 2>&1 ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q \
            --no-install-recommends -o APT::Status-Fd=3 "${missing[@]}" 3>&1 >>"$log" 2>&1 |
        while IFS=: read -r kind _ percent _; do
            if [[ $kind == pmstatus ]]; then progress "$text" "${percent%%.*} %"; fi
        done; then
        stage_failed "Installing failed, as $log says:" "$log"
        exit 1
    fi
    stage_done "$text: done"
}

# build PRESET [TARGET...]: brings the targets (by default all) up to date. Progress goes to the
# standard error, so that a command's own output stays clean, and the build's own output to a log,
# which a failed build shows.
build() {
    local preset=$1 -
    shift
    set -o pipefail
    require_packages "${build_packages[@]}"
    [[ $preset != clang ]] || require_packages "${clang_packages[@]}"
    mkdir -p "$logs"
    local log=$logs/build-$preset.log
    if [[ ! -f build/$preset/build.ninja ]] &&
        ! cmake --preset "$preset" --log-level=WARNING >"$log" 2>&1; then
        stage_failed "Setting up the $preset build failed, as $log says:" "$log"
        exit 1
    fi
    if ! cmake --build "build/$preset" ${1:+--target "$@"} 2>&1 | tee "$log" | build_progress "$preset"; then
        stage_failed "Building $preset failed, as $log says:" "$log"
        exit 1
    fi
}

# archive_is_whole ARCHIVE: whether the archive of the host's classes is the one that the build
# made, by the checksum that the build put beside it. The Java VM crashes on a damaged archive.
archive_is_whole() {
    [[ -s $1 && -s $1.sum ]] && cksum <"$1" | cmp -s - "$1.sum"
}

# Turns the build's step lines into one progress line a stage: building, then baking the assets.
# The two steps that run even when all is up to date are no news.
build_progress() {
    local step description shown=
    while read -r step description; do
        [[ $step =~ ^\[([0-9]+)/([0-9]+)\]$ ]] || continue
        [[ "$step $description" != "[0/"*" Re-checking"* && "$step $description" != "[1/1] Baking"* ]] ||
            continue
        local stage="Building $1"
        [[ $description != Baking* ]] || stage="Baking the assets"
        progress "$stage" "step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
        shown=yes
    done
    [[ -z $shown ]] || stage_done "Built $1"
}
