# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

# The Debian packages each command needs, sourced by scripts/play and scripts/test.
# shellcheck disable=SC2034
build_packages=(build-essential cmake ninja-build qt6-base-dev qt6-qpa-plugins libxcb1-dev
    libxcb-icccm4-dev libxcb-ewmh-dev libxcb-randr0-dev pkgconf
    libfontconfig-dev fontconfig fonts-liberation qt6-translations-l10n)
# The desktop tests run an X server, five window managers, and a screen reader (Orca) over the
# accessibility tree, in C's locale and in Russian (compiled from the locales package's sources
# into a folder of the test's own); they send the window managers EWMH messages through Xlib.
# The Wayland tests run Weston, mutter, GNOME Shell (with GNOME's settings daemon, asked through
# gdbus) and KWin as compositors, each with Xwayland, and sway (asked through swaymsg, which it
# brings, and typed into with wtype).
desktop_test_packages=(xvfb openbox xfwm4 metacity mutter gnome-shell gnome-settings-daemon
    libglib2.0-bin kwin-x11 kwin-wayland xwayland kwin-style-breeze xdotool
    x11-utils x11-xserver-utils xserver-xephyr wmctrl imagemagick dbus-daemon dbus-bin at-spi2-core
    python3 python3-pyatspi
    python3-xlib weston qt6-wayland orca util-linux sway wtype locales)
# Installing is checked with the freedesktop validators, a Debian package built by CPack (whose
# dependency scan needs dpkg-shlibdeps and file), lintian and AppStream's composer (whose SVG
# loader, librsvg2-common, Debian 13 does not install with it); the small
# icons against the scalable one as librsvg draws it; startup notification through Xlib; and the
# Debian source package made from what git tracks (xz) and built with debhelper, and its
# autopkgtest, on an X server of its own (xvfb-run, which needs xauth).
install_test_packages=(desktop-file-utils appstream appstream-compose librsvg2-common dpkg-dev
    file lintian librsvg2-bin python3-xlib debhelper xz-utils xauth)
# The Windows game is cross-built with MinGW-w64, its icon made with icoutils and its packages
# with zip and msitools (wixl, whose clock faketime sets); its tests are cross-built from
# GoogleTest's sources and run under Wine, on Xvfb, with xdotool and ImageMagick from outside.
windows_build_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix icoutils zip msitools wixl
    faketime dpkg-dev)
# Debian's testing release, forky, has no Wine (its index of 2026-10-30 has no wine package):
# there the Windows game is built, and its tests are not run.
debian_release=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
case $debian_release in
bookworm | trixie) wine_packages=(wine wine64 fonts-wine) ;;
*) wine_packages=() ;;
esac
windows_test_packages=("${windows_build_packages[@]}" googletest "${wine_packages[@]}"
    fonts-liberation xvfb xdotool imagemagick python3 util-linux)
# Benchmarks are built with the tests so they keep compiling (the start-up timer watches paints
# through the X DAMAGE extension); the static checks use clang's tools, and git for the files
# that carry a licence.
# The layout is also tested with the other faces that stand in for Arial: Arimo and Nimbus Sans.
test_packages=("${build_packages[@]}" fonts-croscore fonts-urw-base35 libgtest-dev
    libxcb-damage0-dev libbenchmark-dev "${desktop_test_packages[@]}"
    "${install_test_packages[@]}" "${windows_test_packages[@]}" clang-format clang-tidy git)
# clang's runtime (libFuzzer, the sanitizers): libclang-rt-14-dev on Debian 12, libclang-rt-dev
# on Debian 13 and later. There KWin's global shortcut daemon is a package of its own, which
# KWin does not pull in.
if [ "$debian_release" = bookworm ]; then
    clang_runtime=libclang-rt-14-dev
else
    clang_runtime=libclang-rt-dev
    test_packages+=(kglobalacceld)
fi
fuzz_packages=(clang "$clang_runtime" cmake ninja-build)
