# The Debian packages each command needs, sourced by scripts/play and scripts/test.
# shellcheck disable=SC2034
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libxcb1-dev fontconfig fonts-liberation)
test_packages=("${build_packages[@]}" libgtest-dev)
