#!/usr/bin/env bash
# The shell completions offer every option --help lists, and bash's offers the presets' titles.
# zsh and fish only have their syntax checked, where they are installed.
set -euo pipefail
program=$1
dir=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

options=$("$program" --help | grep -oE '^ +(-[a-z?], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort -u)
[ -n "$options" ] || fail "no options in --help"
for option in $options; do
  # The whole option, not one that it begins (--preset in --presets).
  word="${option}([^a-z-]|\$)"
  grep -qE -- "$word" "$dir/harvolt-video-converter.bash" || fail "bash completion lacks $option"
  grep -qE -- "$word" "$dir/_harvolt-video-converter" || fail "zsh completion lacks $option"
  grep -qE -- "-l ${option#--}([^a-z-]|\$)" "$dir/harvolt-video-converter.fish" || fail "fish completion lacks $option"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/presets.xml" <<'XML'
<Presets>
<Preset><Title>H.264 / AAC MP4</Title><Description></Description><Command>ffmpeg -i [InputFile] [InpuFilePath]a.mp4</Command></Preset>
<Preset><Title>Audio only - MP3</Title><Description></Description><Command>ffmpeg -i [InputFile] [InpuFilePath]a.mp3</Command></Preset>
</Presets>
XML

# bash: what a Tab after the words gives.
complete_bash() {
  bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _harvolt_video_converter
    printf "%s\n" "${COMPREPLY[@]}"' _ "$dir/harvolt-video-converter.bash" "$@"
}
got=$(complete_bash "$program" --pre)
[ "$got" = $'--preset\n--presets' ] || fail "--pre gave: $got"
got=$(complete_bash "$program" --presets "$work/presets.xml" --convert --preset H)
[ "$got" = 'H.264\ /\ AAC\ MP4' ] || fail "--preset H gave: $got"
got=$(complete_bash "$program" --presets "$work/presets.xml" --preset '"Au')
[ "$got" = 'Audio\ only\ -\ MP3' ] || fail "--preset \"Au gave: $got"
got=$(complete_bash "$program" --target-quality h)
[ "$got" = 'high' ] || fail "--target-quality h gave: $got"

if command -v zsh >/dev/null; then zsh -n "$dir/_harvolt-video-converter" || fail "zsh syntax"; else echo "zsh not installed: not checked"; fi
if command -v fish >/dev/null; then fish -n "$dir/harvolt-video-converter.fish" || fail "fish syntax"; else echo "fish not installed: not checked"; fi
echo "completions: ok"
