# bash completion for harvolt-video-converter

# The titles of the presets (of the --presets file given before, if any), one a line.
_harvolt_video_converter_presets()
{
    local program=$1 file=$2
    if [[ -n $file ]]; then
        "$program" --list-presets --presets "$file" 2>/dev/null | cut -f1
    else
        "$program" --list-presets 2>/dev/null | cut -f1
    fi
}

_harvolt_video_converter()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=
    ((COMP_CWORD > 0)) && prev=${COMP_WORDS[COMP_CWORD - 1]}
    local options="--convert --preset --presets --jobs --from --to --output-dir --skip-existing --if-exists
        --target-size --target-quality --estimate --verify --json --dry-run --list-presets
        --watch --settle --new-window --help --help-all --version"
    COMPREPLY=()
    case $prev in
    --preset)
        local file= i title
        for ((i = 1; i < COMP_CWORD - 1; i++)); do
            [[ ${COMP_WORDS[i]} == --presets ]] && file=${COMP_WORDS[i + 1]}
        done
        # A title has spaces and slashes: each one is offered quoted, as one word.
        cur=${cur#[\"\']}
        while IFS= read -r title; do
            [[ -n $title && $title == "$cur"* ]] && COMPREPLY+=("$(printf '%q' "$title")")
        done < <(_harvolt_video_converter_presets "${COMP_WORDS[0]}" "$file")
        return
        ;;
    --presets)
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
        ;;
    --output-dir | --watch)
        mapfile -t COMPREPLY < <(compgen -d -- "$cur")
        return
        ;;
    --target-quality)
        mapfile -t COMPREPLY < <(compgen -W "visually-lossless high good" -- "$cur")
        return
        ;;
    --jobs | --from | --to | --target-size | --settle)
        return
        ;;
    esac
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
    fi
    # Anything else is a file or a folder: bash's own completion (-o default).
}
complete -o default -F _harvolt_video_converter harvolt-video-converter
