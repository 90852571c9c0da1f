# Sourced by the other scripts: the Debian 12 packages that each job needs, and the routine that installs them.

build_packages=(
    g++ cmake ninja-build lld ccache pkg-config
    qt6-base-dev qt6-qpa-plugins fonts-liberation2
    libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libgraphicsmagick++1-dev
    libsdl2-dev libfluidsynth-dev timgm6mb-soundfont
    libgtest-dev libgmock-dev libbenchmark-dev
)
test_packages=(ffmpeg graphicsmagick xvfb xauth xdotool)
bench_packages=(ffmpeg libopencv-imgproc-dev)
clang_packages=(git clang-format-14 clang-16 clang-tidy-16 libclang-rt-16-dev)

# Installs those of the named packages that are missing.
require_packages() {
    local installed package missing=() as_root=()
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package in "$@"; do
        [[ $'\n'$installed$'\n' == *$'\ninstalled '$package$'\n'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
