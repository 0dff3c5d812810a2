#!/usr/bin/env bash
# Builds the Debian package in Release (build-pkg/harvolt-video-converter_<version>_<arch>.deb)
# and checks it: manual page present, AppStream metadata valid, no lintian error. With
# --install-test it then installs the package with apt-get, converts a generated clip with the
# installed program and no display, purges the package and checks that none of its files is left.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh help2man appstream lintian dpkg-dev file desktop-file-utils
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Debian's own hardening flags, as its packaging tools would build with, all of them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  cmake -S . -B build-pkg -DCMAKE_BUILD_TYPE=Release -DHARVOLT_BUILD_TESTS=OFF
cmake --build build-pkg -j"$(nproc)"
rm -f build-pkg/harvolt-video-converter_*.deb
(cd build-pkg && cpack -G DEB)
deb=$(ls build-pkg/harvolt-video-converter_*.deb)
echo "package: $deb"
dpkg-deb -I "$deb"
contents=$(dpkg-deb -c "$deb")
echo "$contents"
grep -q '/usr/share/man/man1/harvolt-video-converter.1.gz$' <<<"$contents" \
  || { echo "the package has no manual page" >&2; exit 1; }
grep -q '/usr/share/dbus-1/services/invalid.harvolt.VideoConverter.service$' <<<"$contents" \
  || { echo "the package has no D-Bus service file" >&2; exit 1; }
for completion in /usr/share/bash-completion/completions/harvolt-video-converter \
                  /usr/share/zsh/vendor-completions/_harvolt-video-converter \
                  /usr/share/fish/vendor_completions.d/harvolt-video-converter.fish; do
  grep -q "${completion}\$" <<<"$contents" || { echo "the package has no $completion" >&2; exit 1; }
done
grep -q '/usr/lib/systemd/user/harvolt-video-converter-watch@.service$' <<<"$contents" \
  || { echo "the package has no watch folders' user unit" >&2; exit 1; }
appstreamcli validate --no-net build-pkg/data/*.metainfo.xml
lintian --fail-on error --info "$deb"

[ "${1:-}" = "--install-test" ] || exit 0

export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y "./$deb"
desktop-file-validate /usr/share/applications/invalid.harvolt.VideoConverter.desktop
version=$(harvolt-video-converter --version)
echo "$version"
[ "$version" = "1.0.0.0" ] || { echo "unexpected version" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
ffmpeg -hide_banner -loglevel error -f lavfi -i testsrc=size=160x120:rate=25:duration=3 \
  -f lavfi -i sine=frequency=440:duration=3 -shortest "$work/clip.mp4"
# No display at all, and a user without presets: the installed starter presets come into place.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_CONFIG_HOME="$work/config" \
  harvolt-video-converter --convert --preset "H.264 / AAC MP4" "$work/clip.mp4" </dev/null
[ -s "$work/h264_clip.mp4" ] || { echo "no converted file" >&2; exit 1; }
[ -s "$work/config/Harvolt Video Converter/presets.xml" ] || { echo "no starter presets" >&2; exit 1; }

mapfile -t files < <(dpkg -L harvolt-video-converter | while read -r f; do [ -d "$f" ] || echo "$f"; done)
$sudo apt-get purge -y harvolt-video-converter
left=0
for f in "${files[@]}"; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "left behind: $f" >&2; left=1; fi
done
status=$(dpkg-query -W -f='${Status}' harvolt-video-converter 2>/dev/null || true)
case "$status" in
  "" | *not-installed) ;;
  *) echo "the package is still there: $status" >&2; left=1 ;;
esac
[ "$left" -eq 0 ] || exit 1
echo "package installed, used and purged: ${#files[@]} files gone"
