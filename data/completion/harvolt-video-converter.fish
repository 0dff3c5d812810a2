# fish completion for harvolt-video-converter

# The titles of the presets (of the --presets file given before, if any), one a line.
function __harvolt_video_converter_presets
    set -l words (commandline -opc)
    set -l file
    set -l at (contains -i -- --presets $words)
    and test $at -lt (count $words)
    and set file --presets $words[(math $at + 1)]
    $words[1] --list-presets $file 2>/dev/null | string split -f1 \t
end

set -l c harvolt-video-converter
complete -c $c -l convert -d 'Convert the files without a window'
complete -c $c -l preset -x -a '(__harvolt_video_converter_presets)' -d 'The preset to convert with'
complete -c $c -l presets -r -F -d 'Read the presets from this file'
complete -c $c -l jobs -x -d 'Convert at most N files at once'
complete -c $c -l from -x -d 'Convert from this time of each file on'
complete -c $c -l to -x -d 'Convert up to this time of each file'
complete -c $c -l output-dir -x -a '(__fish_complete_directories)' -d 'Put the outputs into this folder'
complete -c $c -l skip-existing -d 'Count a file whose output exists as converted'
complete -c $c -l if-exists -x -a 'refuse number replace' -d 'What becomes of a file whose output exists'
complete -c $c -l target-size -x -d 'Make each output at most this size (700M, 1.4G, 25MB)'
complete -c $c -l target-quality -x -a 'visually-lossless high good' -d 'Make each output at least this good'
complete -c $c -l estimate -d 'Print the predicted size and time, converting nothing'
complete -c $c -l verify -d 'Decode each output whole once converted'
complete -c $c -l json -d 'Write every event as a line of JSON on standard output'
complete -c $c -l dry-run -d 'Print what each file would do, running nothing'
complete -c $c -l watch -x -a '(__fish_complete_directories)' -d 'Convert what appears below this folder, until stopped'
complete -c $c -l settle -x -d 'With --watch, seconds a file stays unchanged first'
complete -c $c -l list-presets -d 'Print the title and command of every preset'
complete -c $c -l new-window -d 'Open a window of its own, even while one runs'
complete -c $c -s h -l help -d 'Show the help'
complete -c $c -l help-all -d 'Show the help with Qt\'s own options'
complete -c $c -s v -l version -d 'Show the version'
