# Shared by every command in this folder. Sourcing it moves to the top of the checkout.

cd "$(dirname "${BASH_SOURCE[0]}")/.." || exit 1

build_packages=(
    g++ cmake ninja-build pkg-config default-jdk
    libsdl2-dev libsdl2-mixer-dev libmpg123-dev libsqlite3-dev libfreetype-dev
    nlohmann-json3-dev libpugixml-dev libutfcpp-dev
    libgl1 libegl1 libgles2 libgl1-mesa-dri
    librsvg2-dev libfontconfig-dev libcairo2-dev libpng-dev zlib1g-dev libstb-dev libmp3lame-dev
    fonts-league-spartan fonts-comic-neue fonts-motoya-l-maruberi fonts-nanum
    fonts-dejavu-extra fonts-droid-fallback fonts-symbola
    libgtest-dev libgmock-dev libbenchmark-dev junit4 xvfb xauth
)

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

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: brings the targets (by default all) up to date. Progress goes to the
# standard error, so that a command's own output stays clean.
build() {
    local preset=$1
    shift
    require_packages "${build_packages[@]}"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >&2
    cmake --build "build/$preset" ${1:+--target "$@"} >&2
}
