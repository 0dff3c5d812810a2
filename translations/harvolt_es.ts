<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchRunner</name>
    <message>
        <source>The duration is unknown, so the range has no end</source>
        <extracomment>A file given --from without --to, whose probe found no duration</extracomment>
        <translation>Se desconoce la duración, por lo que el intervalo no tiene fin</translation>
    </message>
    <message>
        <source>The output could not be noted as being written (%1) : were this run cut off, its incomplete output would look finished</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se pudo anotar que el archivo de salida se está escribiendo (%1) : si esta ejecución se interrumpiera, el archivo de salida incompleto parecería terminado</translation>
    </message>
    <message>
        <source>The output file could not be noted (%1) : were this run cut off, its incomplete output would be left in place</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se pudo anotar el archivo de salida (%1) : si esta ejecución se interrumpiera, el archivo de salida incompleto se quedaría en su sitio</translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run could not be removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>No se pudo eliminar el archivo de salida incompleto de una ejecución interrumpida : </translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Se eliminó el archivo de salida incompleto de una ejecución interrumpida : </translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : the program writing it still runs (process %1)</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>Se conserva el archivo de salida, quizá sin terminar : el programa que lo escribe sigue en ejecución (proceso %1)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : it was being written on %1 (process %2)</source>
        <extracomment>%1 is a computer&apos;s name, %2 a process id</extracomment>
        <translation>Se conserva el archivo de salida, quizá sin terminar : se estaba escribiendo en %1 (proceso %2)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : a run that was cut off had begun writing it ; delete it to convert the file again</source>
        <translation>Se conserva el archivo de salida, quizá sin terminar : una ejecución interrumpida había empezado a escribirlo; elimínelo para volver a convertir el archivo</translation>
    </message>
    <message>
        <source>Nothing to estimate: the stretch to convert is empty</source>
        <extracomment>--estimate: a file whose range (or duration) leaves nothing to encode a sample of</extracomment>
        <translation>Nada que estimar: el tramo a convertir está vacío</translation>
    </message>
    <message>
        <source>Nothing to estimate: the command names no output file</source>
        <extracomment>--estimate: a preset whose command names no output file</extracomment>
        <translation>Nada que estimar: el comando no nombra ningún archivo de salida</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts video and audio files with ffmpeg presets.

With FILEs alone, opens the window with a job for each. With --convert, converts
each FILE with the command of one preset, without a window: at most N files at
once, the progress of each on standard error (a bar per file on a terminal, plain
lines otherwise) and a summary at the end. A FOLDER stands for every video and
audio file below it, in natural order. Outputs go where the preset&apos;s command puts
them, or into --output-dir; a file whose output exists already is refused, never
overwritten (with --skip-existing it counts as converted).</source>
        <extracomment>The start of --help; keep the option names, and the lines within 80 columns</extracomment>
        <translation>Convierte archivos de vídeo y audio con perfiles de ffmpeg.

Con solo ARCHIVOS, abre la ventana con una tarea para cada uno. Con --convert,
convierte cada ARCHIVO con el comando de un perfil, sin ventana: como máximo N
archivos a la vez, con el progreso de cada uno en la salida de error estándar
(una barra por archivo en un terminal; si no, líneas simples) y un resumen al
final. Una CARPETA equivale a todos los archivos de vídeo y audio que contiene,
en orden natural. Los archivos de salida van donde los pone el comando del
perfil, o a --output-dir; si el archivo de salida de un archivo ya existe, este
se rechaza y nunca se sobrescribe (con --skip-existing cuenta como convertido).</translation>
    </message>
    <message>
        <source>Convert the FILEs without a window.</source>
        <extracomment>--help: --convert</extracomment>
        <translation>Convierte los ARCHIVOS sin abrir ninguna ventana.</translation>
    </message>
    <message>
        <source>The preset to convert with, by its title.</source>
        <extracomment>--help: --preset TITLE</extracomment>
        <translation>El perfil con el que convertir, indicado por su título.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>--help: the value of --preset, named in its description</extracomment>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>Convert at most N files at once (default: half the cores, at least one).</source>
        <extracomment>--help: --jobs N</extracomment>
        <translation>Convierte como máximo N archivos a la vez (predeterminado: la mitad de los núcleos, al menos uno).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>--help: the value of --jobs, named in its description</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Convert from this time of each file on (default: its beginning). TIME is seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5).</source>
        <extracomment>--help: --from TIME; keep the examples of times as they are</extracomment>
        <translation>Convierte cada archivo a partir de este tiempo (predeterminado: su inicio). TIEMPO se indica en segundos (90, 90.5), MM:SS o HH:MM:SS, con una fracción opcional (00:01:30.5).</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>--help: the value of --from and --to, named in their descriptions</extracomment>
        <translation>TIEMPO</translation>
    </message>
    <message>
        <source>Convert up to this time of each file (default: its end); at or past the end, up to the very end.</source>
        <extracomment>--help: --to TIME</extracomment>
        <translation>Convierte cada archivo hasta este tiempo (predeterminado: su final); si coincide con el final o lo supera, hasta el final.</translation>
    </message>
    <message>
        <source>Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by itself goes straight into DIR, a file found below a FOLDER keeps the subfolders it is in below that FOLDER.</source>
        <extracomment>--help: --output-dir DIR</extracomment>
        <translation>Guarda los archivos de salida en DIR (que se crea si no existe) en lugar de junto a cada archivo de entrada: un ARCHIVO indicado por sí solo va directamente a DIR; un archivo encontrado dentro de una CARPETA conserva las subcarpetas en las que está dentro de esa CARPETA.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>--help: the value of --output-dir, named in its description</extracomment>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Print the title and command of every preset, one preset a line.</source>
        <extracomment>--help: --list-presets</extracomment>
        <translation>Muestra el título y el comando de cada perfil, un perfil por línea.</translation>
    </message>
    <message>
        <source>Read the presets from FILE instead of the user&apos;s presets.xml.</source>
        <extracomment>--help: --presets FILE</extracomment>
        <translation>Lee los perfiles de ARCHIVO en lugar del presets.xml del usuario.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value of --presets, named in its description
----------
--help: the files given</extracomment>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>Video or audio files, and folders standing for every video and audio file below them.</source>
        <extracomment>--help: what the FILE arguments may be</extracomment>
        <translation>Archivos de vídeo o audio, y carpetas que equivalen a todos los archivos de vídeo y audio que contienen.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <extracomment>--help: the usage line&apos;s files; FILE as in the description</extracomment>
        <translation>[ARCHIVO...]</translation>
    </message>
    <message>
        <source>
Exit status:
  0    every file was converted (or the help, version or list was printed)
  1    a file failed, or was refused because its output file exists, or a FOLDER
       held no video or audio file or could not be read
  2    usage error: unknown option or preset, bad time, no files, unreadable presets,
       an output folder that cannot be made
  130  interrupted by Ctrl-C: every ffmpeg started was stopped and its incomplete
       output deleted (128 + the signal&apos;s number for SIGTERM and SIGHUP)
</source>
        <extracomment>--help, after the options; keep the layout (the codes two spaces in, their texts seven) and the lines within 80 columns</extracomment>
        <translation>
Estado de salida:
  0    se convirtieron todos los archivos (o se mostró la ayuda, la versión o
       la lista)
  1    un archivo falló o se rechazó porque su archivo de salida ya existe, o
       una CARPETA no contenía ningún archivo de vídeo o audio o no se pudo leer
  2    error de uso: opción o perfil desconocidos, tiempo no válido, ningún
       archivo, perfiles ilegibles, una carpeta de salida que no se puede crear
  130  interrumpido con Ctrl-C: se detuvieron todos los ffmpeg iniciados y se
       eliminaron sus archivos de salida incompletos (128 + el número de la
       señal para SIGTERM y SIGHUP)
</translation>
    </message>
    <message>
        <source>
Examples:
  harvolt-video-converter --convert --preset &quot;H.264 / AAC MP4&quot; *.mov
       converts every .mov file of the folder, two at once on a four-core machine
  harvolt-video-converter --convert --preset &quot;Stream copy to MKV&quot; --from 00:01:00 --to 00:02:30 talk.mp4
       copies a minute and a half of talk.mp4 into copy_talk.mkv beside it
  harvolt-video-converter --convert --preset &quot;Audio only - MP3&quot; --output-dir /srv/mp3 --skip-existing /srv/flac
       converts every file below /srv/flac into the same subfolders of /srv/mp3; run
       again, it converts only what is not there yet
</source>
        <translation>
Ejemplos:
  harvolt-video-converter --convert --preset &quot;H.264 / AAC MP4&quot; *.mov
       convierte todos los archivos .mov de la carpeta, dos a la vez en un
       equipo de cuatro núcleos
  harvolt-video-converter --convert --preset &quot;Stream copy to MKV&quot; --from 00:01:00 --to 00:02:30 talk.mp4
       copia un minuto y medio de talk.mp4 en copy_talk.mkv, junto al original
  harvolt-video-converter --convert --preset &quot;Audio only - MP3&quot; --output-dir /srv/mp3 --skip-existing /srv/flac
       convierte todos los archivos de /srv/flac en las mismas subcarpetas de
       /srv/mp3; si se vuelve a ejecutar, solo convierte lo que aún no está allí
</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>texto</translation>
    </message>
    <message>
        <source>a CDATA section</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>una sección CDATA</translation>
    </message>
    <message>
        <source>a comment</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>un comentario</translation>
    </message>
    <message>
        <source>an XML declaration</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>una declaración XML</translation>
    </message>
    <message>
        <source>a document type</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>un tipo de documento</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in a presets file</extracomment>
        <translation>línea %1, columna %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a presets file is refused, after &quot;Cannot read the presets of FILE : &quot;</extracomment>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>not well-formed XML at %1: %2</source>
        <extracomment>%1 is where (&quot;line 3, column 7&quot;), %2 the XML reader&apos;s own words</extracomment>
        <translation>XML mal formado en %1: %2</translation>
    </message>
    <message>
        <source>not a presets file: it begins with %1 (%2), not &lt;Presets&gt;</source>
        <extracomment>%1 is an element (&lt;Something&gt;), %2 where; keep the XML names as they are</extracomment>
        <translation>no es un archivo de perfiles: empieza por %1 (%2), no por &lt;Presets&gt;</translation>
    </message>
    <message>
        <source>&lt;Presets&gt; must begin the file, not %1 (%2)</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names as they are</extracomment>
        <translation>el archivo debe empezar por &lt;Presets&gt;, no por %1 (%2)</translation>
    </message>
    <message>
        <source>%1 in the &lt;%2&gt; of preset %3 (%4), which holds only text</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 an element&apos;s name, %3 the preset&apos;s number, %4 where</extracomment>
        <translation>%1 en el &lt;%2&gt; del perfil %3 (%4), que solo admite texto</translation>
    </message>
    <message>
        <source>%1 in preset %2 (%3), which holds only &lt;Title&gt;, &lt;Description&gt; and &lt;Command&gt;</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 the preset&apos;s number, %3 where; keep the XML names</extracomment>
        <translation>%1 en el perfil %2 (%3), que solo admite &lt;Title&gt;, &lt;Description&gt; y &lt;Command&gt;</translation>
    </message>
    <message>
        <source>%1 between the presets (%2), where only &lt;Preset&gt; entries go</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names</extracomment>
        <translation>%1 entre los perfiles (%2), donde solo caben entradas &lt;Preset&gt;</translation>
    </message>
    <message>
        <source>preset %1 has a second &lt;%2&gt; (%3)</source>
        <extracomment>%1 is the preset&apos;s number, %2 an element&apos;s name, %3 where</extracomment>
        <translation>el perfil %1 tiene un segundo &lt;%2&gt; (%3)</translation>
    </message>
    <message>
        <source>the file holds no presets</source>
        <translation>el archivo no contiene ningún perfil</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no title</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>el perfil %1 (%2) no tiene título</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no command</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>el perfil %1 (%2) no tiene comando</translation>
    </message>
    <message>
        <source>the file is cut off in preset %1 (it ends at %2)</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>el archivo está cortado en el perfil %1 (termina en %2)</translation>
    </message>
    <message>
        <source>the file is cut off before &lt;/Presets&gt; (it ends at %1)</source>
        <extracomment>%1 is where</extracomment>
        <translation>el archivo está cortado antes de &lt;/Presets&gt; (termina en %1)</translation>
    </message>
    <message>
        <source>preset %1 (%2) would not be read as written: keep its title and command plain text, with &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; for those characters</source>
        <extracomment>%1 is the preset&apos;s number, %2 where; keep the XML entities as they are</extracomment>
        <translation>el perfil %1 (%2) no se leería tal como está escrito: deje su título y su comando en texto plano, con &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; para esos caracteres</translation>
    </message>
    <message>
        <source>No presets file &quot;%1&quot;</source>
        <extracomment>%1 is the path given to --presets</extracomment>
        <translation>No existe el archivo de perfiles &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Cannot read the presets of &quot;%1&quot; : %2</source>
        <extracomment>%1 is a presets file&apos;s path, %2 why</extracomment>
        <translation>No se pueden leer los perfiles de &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>no video or audio file</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>ningún archivo de vídeo o audio</translation>
    </message>
    <message numerus="yes">
        <source>%n video or audio files</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>
            <numerusform>%n archivo de vídeo o audio</numerusform>
            <numerusform>%n archivos de vídeo o audio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n other files left out</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n archivo de otro tipo omitido</numerusform>
            <numerusform>, %n archivos de otro tipo omitidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n folders could not be read</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, no se pudo leer %n carpeta</numerusform>
            <numerusform>, no se pudieron leer %n carpetas</numerusform>
        </translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1
Try &apos;harvolt-video-converter --help&apos;.
</source>
        <extracomment>A usage error: %1 says what is wrong; keep the program&apos;s name and --help</extracomment>
        <translation>harvolt-video-converter: %1
Pruebe &apos;harvolt-video-converter --help&apos;.
</translation>
    </message>
    <message>
        <source>No preset is titled &quot;%1&quot; (--list-presets lists them)</source>
        <extracomment>%1 is the title given to --preset</extracomment>
        <translation>Ningún perfil se titula &quot;%1&quot; (--list-presets los enumera)</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1 presets are titled &quot;%2&quot; in &quot;%3&quot;; the first (preset %4 of %5) is used
</source>
        <extracomment>%1 (two or more) presets have the title %2 in the presets file %3; %4 is the first one&apos;s number, %5 how many presets the file holds</extracomment>
        <translation>harvolt-video-converter: %1 perfiles se titulan &quot;%2&quot; en &quot;%3&quot;; se usa el primero (perfil %4 de %5)
</translation>
    </message>
    <message>
        <source>Cannot make the output folder &quot;%1&quot;</source>
        <extracomment>%1 is the folder given to --output-dir</extracomment>
        <translation>No se puede crear la carpeta de salida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1: its name is not UTF-8 and no link to it could be made (%2)
</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>harvolt-video-converter: %1: su nombre no está en UTF-8 y no se pudo crear un enlace a él (%2)
</translation>
    </message>
    <message>
        <source>--list-presets and --convert cannot go together</source>
        <translation>--list-presets y --convert no se pueden usar juntas</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --list-presets</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 se usa con --convert, no con --list-presets</translation>
    </message>
    <message>
        <source>--list-presets takes no files</source>
        <translation>--list-presets no admite archivos</translation>
    </message>
    <message>
        <source>nothing to do: give --convert, --list-presets, --help or --version</source>
        <translation>nada que hacer: indique --convert, --list-presets, --help o --version</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 se usa con --convert</translation>
    </message>
    <message>
        <source>--presets goes with --convert or --list-presets</source>
        <translation>--presets se usa con --convert o con --list-presets</translation>
    </message>
    <message>
        <source>--convert needs --preset TITLE</source>
        <translation>--convert requiere --preset TÍTULO</translation>
    </message>
    <message>
        <source>--output-dir wants a folder</source>
        <translation>--output-dir requiere una carpeta</translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number allowed, %2 what was given</extracomment>
        <translation>--jobs requiere un número del 1 al %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not &quot;%2&quot;</source>
        <extracomment>%1 is &quot;from&quot; or &quot;to&quot; (the option&apos;s name without its dashes), %2 what was given</extracomment>
        <translation>--%1 requiere un tiempo como 90, 1:30 o 00:01:30.5 (menos de 24 horas), no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--to %1 does not come after --from %2</source>
        <extracomment>%1 and %2 are times (hh:mm:ss)</extracomment>
        <translation>--to %1 no es posterior a --from %2</translation>
    </message>
    <message>
        <source>--convert needs at least one FILE</source>
        <translation>--convert requiere al menos un ARCHIVO</translation>
    </message>
    <message>
        <source>Usage: harvolt-video-converter [options] [FILE...]</source>
        <extracomment>--help&apos;s first line; keep the program&apos;s name, and &quot;[FILE...]&quot; as the usage line&apos;s files are written</extracomment>
        <translation>Uso: harvolt-video-converter [opciones] [ARCHIVO...]</translation>
    </message>
    <message>
        <source>Count a file whose output exists as converted instead of refusing it, so that the same command run again finishes a batch that was stopped. An output that a killed run (SIGKILL, a power cut) left unfinished is deleted and converted again; one made from another input is never counted.</source>
        <extracomment>--help: --skip-existing</extracomment>
        <translation>Contar como convertido un archivo cuya salida existe, en lugar de rechazarlo, para que la misma orden ejecutada de nuevo termine un lote interrumpido. Una salida que una ejecución matada (SIGKILL, un corte de luz) dejó sin terminar se borra y se convierte de nuevo; una hecha a partir de otra entrada nunca cuenta.</translation>
    </message>
    <message>
        <source>
Files:
  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml
       the presets; when it does not exist at start, the starter presets are
       copied there from share/harvolt-video-converter/presets.xml
  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/
       which output is whose, a small file each: by it --skip-existing tells an
       output that a killed run left unfinished from a finished one, and one
       made from another input from this input&apos;s
</source>
        <translation>
Archivos:
  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml
       los perfiles; si no existe al iniciar, se copian allí los perfiles
       iniciales desde share/harvolt-video-converter/presets.xml
  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/
       de quién es cada archivo de salida, un pequeño archivo cada uno: por él
       --skip-existing distingue un archivo de salida terminado de uno que quedó
       a medias al cortarse una ejecución, y uno hecho de otra entrada del de
       esta entrada
</translation>
    </message>
    <message>
        <source>Make each output at most SIZE, audio and container included, by the video&apos;s rate in two passes: 700M, 1.4G, 25MB (k, M, G are powers of 1000; KiB, MiB, GiB of 1024). An audio-only preset gets it as its audio&apos;s rate.</source>
        <extracomment>--help: --target-size SIZE; keep the examples of sizes as they are</extracomment>
        <translation>Hacer cada salida de SIZE como máximo, audio y contenedor incluidos, mediante la tasa del vídeo en dos pasadas: 700M, 1.4G, 25MB (k, M, G son potencias de 1000; KiB, MiB, GiB de 1024). Un perfil solo de audio lo recibe como tasa de su audio.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>--help: the value of --target-size, named in its description</extracomment>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>Make each output at least this good, at the least size: the encoder&apos;s quality value is searched on samples of the file until the worst one reaches an SSIM (above 0, at most 1) or a LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</source>
        <extracomment>--help: --target-quality SSIM|LEVEL; keep the level names and numbers as they are</extracomment>
        <translation>Hacer cada salida al menos así de buena, con el menor tamaño: el valor de calidad del codificador se busca en muestras del archivo hasta que la peor alcance un SSIM (mayor que 0, como máximo 1) o un nivel LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</translation>
    </message>
    <message>
        <source>SSIM|LEVEL</source>
        <extracomment>--help: the value of --target-quality, named in its description</extracomment>
        <translation>SSIM|LEVEL</translation>
    </message>
    <message>
        <source>harvolt-video-converter: the preset &quot;%1&quot; cannot take %2: %3
</source>
        <extracomment>%1 is the preset&apos;s title, %2 the option (--target-size or --target-quality), %3 why</extracomment>
        <translation>harvolt-video-converter: el perfil «%1» no admite %2: %3
</translation>
    </message>
    <message>
        <source>--target-size and --target-quality cannot go together</source>
        <translation>--target-size y --target-quality no pueden ir juntos</translation>
    </message>
    <message>
        <source>--target-size wants a size such as 700M, 1.4G or 25MB, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the examples as they are</extracomment>
        <translation>--target-size espera un tamaño como 700M, 1.4G o 25MB, no «%1»</translation>
    </message>
    <message>
        <source>--target-quality wants an SSIM above 0 and at most 1 (0.98) or a level (visually-lossless, high, good), not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the level names and numbers as they are</extracomment>
        <translation>--target-quality espera un SSIM mayor que 0 y como máximo 1 (0.98) o un nivel (visually-lossless, high, good), no «%1»</translation>
    </message>
    <message>
        <source>Convert nothing: encode a sample of each file (10 s, from --from or around its middle) with the preset and print the whole output&apos;s predicted size and encoding time, and the sample&apos;s SSIM against the input, a line per file on standard output, then their sums. The exit status is a conversion&apos;s, for the estimates.</source>
        <extracomment>--help: --estimate</extracomment>
        <translation>No convertir nada: codificar una muestra de cada archivo (10 s, desde --from o en torno a su mitad) con el perfil e imprimir el tamaño y el tiempo de codificación previstos de la salida entera, y el SSIM de la muestra frente a la entrada, una línea por archivo en la salida estándar, y luego las sumas. El código de salida es el de una conversión, para las estimaciones.</translation>
    </message>
    <message>
        <source>Decode each output whole once converted: one shorter than planned (by more than a frame), or one that does not decode, counts as failed.</source>
        <extracomment>--help: --verify</extracomment>
        <translation>Decodificar cada salida entera una vez convertida: una más corta de lo previsto (en más de un fotograma), o una que no se decodifica, cuenta como fallida.</translation>
    </message>
    <message>
        <source>Write every event of the batch as one line of JSON on standard output instead of the progress on standard error: each file&apos;s start (its command as a list of arguments), progress, notes and end, and the summary (see JSON OUTPUT below).</source>
        <extracomment>--help: --json</extracomment>
        <translation>Escribir cada evento del lote como una línea de JSON en la salida estándar en lugar del progreso en la salida de errores: el inicio de cada archivo (su orden como lista de argumentos), el progreso, las notas y el final, y el resumen (ver SALIDA JSON más abajo).</translation>
    </message>
    <message>
        <source>Run nothing: print, for each file, the output it would make and the command that would make it, or why it would be refused. No ffmpeg is started, so what only the file&apos;s probe tells (its length, an encoder ffmpeg lacks) is not checked. The exit status is a conversion&apos;s, for the plans.</source>
        <extracomment>--help: --dry-run</extracomment>
        <translation>No ejecutar nada: mostrar, para cada archivo, la salida que daría y la orden que la haría, o por qué se rechazaría. No se inicia ningún ffmpeg, así que lo que solo el análisis del archivo dice (su duración, un codificador que falta a ffmpeg) no se comprueba. El código de salida es el de una conversión, para los planes.</translation>
    </message>
    <message>
        <source>--dry-run and --estimate cannot go together</source>
        <translation>--dry-run y --estimate no van juntos</translation>
    </message>
    <message>
        <source>
JSON output:
  With --json, each line of standard output is one JSON object, whose &quot;event&quot;
  names it. A file&apos;s events hold &quot;index&quot; (from 1), &quot;count&quot; and &quot;input&quot;.
  start     &quot;output&quot;, &quot;command&quot; (the arguments, the program first)
  progress  &quot;percent&quot;, &quot;elapsed_seconds&quot; and, when known, &quot;remaining_seconds&quot;,
            &quot;time_done_seconds&quot;, &quot;speed&quot;, &quot;output_bytes&quot;, &quot;estimated_bytes&quot;
  note      &quot;text&quot;: a line of the program&apos;s own about the file
  estimate  (--estimate) &quot;predicted_bytes&quot;, &quot;predicted_seconds&quot;,
            &quot;length_seconds&quot;, &quot;ssim&quot;, &quot;quality_value&quot;
  plan      (--dry-run) &quot;output&quot;, &quot;command&quot;, &quot;outcome&quot;: what its start would do
  end       &quot;outcome&quot;: &quot;kind&quot; (converted, failed, refused, aborted,
            not-started), &quot;cause&quot;, &quot;failure&quot;, &quot;exit_code&quot;, &quot;reason&quot;,
            &quot;output&quot;, &quot;measures&quot;
  summary   &quot;converted&quot;, &quot;already_converted&quot;, &quot;failed&quot;, &quot;refused_existing&quot;,
            &quot;aborted&quot;, &quot;not_started&quot;, &quot;outputs_removed&quot;, &quot;interrupted&quot;,
            &quot;exit_code&quot;, and &quot;dry_run&quot; for a dry run
  A figure that is not known is left out. Sizes are bytes, times seconds.
</source>
        <translation>
Salida JSON:
  Con --json, cada línea de la salida estándar es un objeto JSON, cuyo &quot;event&quot;
  lo nombra. Los de un archivo tienen &quot;index&quot; (desde 1), &quot;count&quot; e &quot;input&quot;.
  start     &quot;output&quot;, &quot;command&quot; (los argumentos, el programa primero)
  progress  &quot;percent&quot;, &quot;elapsed_seconds&quot; y, si se conocen, &quot;remaining_seconds&quot;,
            &quot;time_done_seconds&quot;, &quot;speed&quot;, &quot;output_bytes&quot;, &quot;estimated_bytes&quot;
  note      &quot;text&quot;: una línea del propio programa sobre el archivo
  estimate  (--estimate) &quot;predicted_bytes&quot;, &quot;predicted_seconds&quot;,
            &quot;length_seconds&quot;, &quot;ssim&quot;, &quot;quality_value&quot;
  plan      (--dry-run) &quot;output&quot;, &quot;command&quot;, &quot;outcome&quot;: lo que haría su inicio
  end       &quot;outcome&quot;: &quot;kind&quot; (converted, failed, refused, aborted,
            not-started), &quot;cause&quot;, &quot;failure&quot;, &quot;exit_code&quot;, &quot;reason&quot;,
            &quot;output&quot;, &quot;measures&quot;
  summary   &quot;converted&quot;, &quot;already_converted&quot;, &quot;failed&quot;, &quot;refused_existing&quot;,
            &quot;aborted&quot;, &quot;not_started&quot;, &quot;outputs_removed&quot;, &quot;interrupted&quot;,
            &quot;exit_code&quot;, y &quot;dry_run&quot; en un ensayo
  Una cifra desconocida se omite. Tamaños en bytes, tiempos en segundos.
</translation>
    </message>
    <message>
        <source>Convert every video or audio file that appears below DIR (new subfolders too) with --preset, without a window, until stopped (SIGTERM, Ctrl-C): once it has settled (see --settle); names of files still coming (.part, .crdownload, .tmp, a trailing ~, hidden ones) wait for their final name. The files there at the start count too. A file is converted once, also across restarts; one that failed, again once it changes. Takes --preset, --output-dir, --jobs, --settle and the conversion&apos;s options, no FILEs.</source>
        <extracomment>--help: --watch DIR</extracomment>
        <translation>Convertir sin ventana con --preset cada archivo de vídeo o audio que aparezca bajo DIR (también en subcarpetas nuevas), hasta que se detenga (SIGTERM, Ctrl-C): una vez asentado (véase --settle); los nombres de archivos que aún llegan (.part, .crdownload, .tmp, un ~ final, ocultos) esperan su nombre definitivo. Los archivos presentes al inicio cuentan también. Un archivo se convierte una vez, también entre reinicios; uno que falló, de nuevo en cuanto cambia. Admite --preset, --output-dir, --jobs, --settle y las opciones de la conversión, ningún ARCHIVO.</translation>
    </message>
    <message>
        <source>DIR</source>
        <comment>the folder watched</comment>
        <extracomment>--help: the value of --watch, named in its description: the folder watched</extracomment>
        <translation>DIR</translation>
    </message>
    <message>
        <source>With --watch: a file is converted once its size and modification time have not changed for SECONDS (default 10) and no process of this user has it open for writing.</source>
        <extracomment>--help: --settle SECONDS</extracomment>
        <translation>Con --watch: un archivo se convierte cuando su tamaño y su fecha de modificación no han cambiado durante SEGUNDOS (10 por defecto) y ningún proceso de este usuario lo tiene abierto para escritura.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>--help: the value of --settle, named in its description</extracomment>
        <translation>SEGUNDOS</translation>
    </message>
    <message>
        <source>
Watching a folder:
  harvolt-video-converter --watch ~/Camera --preset &quot;H.264 / AAC MP4&quot; --output-dir ~/Converted
       converts what arrives in ~/Camera into ~/Converted until stopped; its exit
       status is 128 + the signal&apos;s number (143 for SIGTERM), 2 for a usage error
       or a DIR that cannot be read. Outputs it makes are never converted again,
       also below DIR. inotify tells it of new files; the whole folder is scanned
       again every minute for what inotify misses (network file systems).
       HARVOLT_WATCH_RESCAN_ONLY=1 leaves inotify out, HARVOLT_WATCH_RESCAN_SECONDS
       sets the rescans&apos; pace. What became of each file is kept in
       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/
</source>
        <translation>
Vigilar una carpeta:
  harvolt-video-converter --watch ~/Camera --preset &quot;H.264 / AAC MP4&quot; --output-dir ~/Converted
       convierte lo que llega a ~/Camera en ~/Converted hasta que se detiene; su
       código de salida es 128 + el número de la señal (143 con SIGTERM), 2 si hay
       un error de uso o un DIR que no se puede leer. Sus salidas nunca se vuelven
       a convertir, tampoco bajo DIR. inotify le avisa de los archivos nuevos; la
       carpeta entera se recorre de nuevo cada minuto por lo que inotify no ve
       (sistemas de archivos de red). HARVOLT_WATCH_RESCAN_ONLY=1 prescinde de
       inotify, HARVOLT_WATCH_RESCAN_SECONDS fija el ritmo de los recorridos. Lo
       ocurrido con cada archivo se guarda en
       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/
</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it is no folder that can be read</source>
        <extracomment>%1 is the folder given to --watch</extracomment>
        <translation>No se puede vigilar &quot;%1&quot;: no es una carpeta legible</translation>
    </message>
    <message>
        <source>Watching %1 (files settle for %2 s)
</source>
        <extracomment>--watch has begun; %1 is the folder, %2 the settle time in seconds</extracomment>
        <translation>Vigilando %1 (los archivos se asientan durante %2 s)
</translation>
    </message>
    <message>
        <source>--watch and %1 cannot go together</source>
        <extracomment>%1 is --convert or --list-presets</extracomment>
        <translation>--watch y %1 no pueden ir juntos</translation>
    </message>
    <message>
        <source>--watch wants a folder</source>
        <translation>--watch necesita una carpeta</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --watch</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 va con --convert, no con --watch</translation>
    </message>
    <message>
        <source>--settle wants seconds above 0, at most %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number of seconds allowed, %2 what was given</extracomment>
        <translation>--settle necesita segundos por encima de 0, como mucho %1, no &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--watch takes no FILEs: it converts what appears in its folder</source>
        <translation>--watch no admite ARCHIVOs: convierte lo que aparece en su carpeta</translation>
    </message>
    <message>
        <source>--watch needs --preset TITLE</source>
        <translation>--watch necesita --preset TÍTULO</translation>
    </message>
    <message>
        <source>--settle goes with --watch</source>
        <translation>--settle va con --watch</translation>
    </message>
    <message>
        <source>What becomes of a file whose output exists: refuse it (the default), number the new output (&quot;name (1).mp4&quot;, the first free one), or replace the old output once the new one is finished (written beside it meanwhile: a failed or stopped run leaves the old one as it was). Not with --skip-existing.</source>
        <extracomment>--help: --if-exists RULE; keep refuse, number and replace as they are</extracomment>
        <translation>Qué pasa con un archivo cuya salida ya existe: rechazarlo (refuse, por defecto), numerar la nueva salida (number: «name (1).mp4», el primer número libre) o reemplazar la salida antigua cuando la nueva esté terminada (replace: escrita al lado mientras tanto; una ejecución fallida o detenida deja la antigua como estaba). No junto con --skip-existing.</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>--help: the value of --if-exists, named in its description</extracomment>
        <translation>REGLA</translation>
    </message>
    <message>
        <source>--if-exists wants refuse, number or replace, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep refuse, number and replace as they are</extracomment>
        <translation>--if-exists espera refuse, number o replace, no «%1»</translation>
    </message>
    <message>
        <source>--skip-existing and --if-exists cannot go together</source>
        <translation>--skip-existing y --if-exists no pueden ir juntos</translation>
    </message>
    <message>
        <source>Open a window of its own with the FILEs, even while a window of the program runs (which otherwise takes them in and comes to the front); beside that window, it keeps no list of files for after a crash.</source>
        <extracomment>--help: --new-window</extracomment>
        <translation>Abre una ventana propia con los ARCHIVOS, incluso mientras se ejecuta una ventana del programa (que si no los recibe y pasa al frente); junto a esa ventana, no guarda ninguna lista de archivos para después de un fallo.</translation>
    </message>
    <message>
        <source>
Windows:
  FILEs given while a window of the program runs (from a file manager, a
  terminal or xdg-open) go to that window over D-Bus: it takes them in as
  dropped files and comes to the front, and the new start ends at once.
  --new-window opens a window of its own instead. Without a session bus,
  every start opens its own window.
</source>
        <translation>
Ventanas:
  Los ARCHIVOS dados mientras se ejecuta una ventana del programa (desde un
  gestor de archivos, una terminal o xdg-open) van a esa ventana por D-Bus: los
  recibe como archivos soltados y pasa al frente, y el nuevo inicio termina en
  el acto. --new-window abre en su lugar una ventana propia. Sin bus de sesión,
  cada inicio abre su propia ventana.
</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Incomplete output file removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Se eliminó el archivo de salida incompleto : </translation>
    </message>
    <message>
        <source>Incomplete output file could not be removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>No se pudo eliminar el archivo de salida incompleto : </translation>
    </message>
    <message>
        <source>This is a FIFO (named pipe), not a file: it cannot be converted.</source>
        <translation>Es una FIFO (tubería con nombre), no un archivo: no se puede convertir.</translation>
    </message>
    <message>
        <source>This is a socket, not a file: it cannot be converted.</source>
        <translation>Es un socket, no un archivo: no se puede convertir.</translation>
    </message>
    <message>
        <source>This is a device, not a file: it cannot be converted.</source>
        <translation>Es un dispositivo, no un archivo: no se puede convertir.</translation>
    </message>
    <message>
        <source>No answer while reading the file.</source>
        <extracomment>A file whose probe (or whose conversion&apos;s first reading) ran a minute without an answer</extracomment>
        <translation>Sin respuesta al leer el archivo.</translation>
    </message>
    <message>
        <source>An Error occured</source>
        <extracomment>The probe gave no output (the misspelling is the program&apos;s own)</extracomment>
        <translation>Se produjo un error</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>No existe el archivo o el directorio</translation>
    </message>
    <message>
        <source>The range starts at %1, at or after the end of the file (%2).</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>El intervalo empieza en %1, en el final del archivo (%2) o después.</translation>
    </message>
    <message>
        <source>The range ends at %1, not after its beginning at %2.</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>El intervalo termina en %1, que no es posterior a su inicio (%2).</translation>
    </message>
    <message>
        <source>Output file left in place, this run did not write it : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Se conserva el archivo de salida, no lo escribió esta ejecución : </translation>
    </message>
    <message>
        <source>Aborted by user !
</source>
        <extracomment>A note in the job&apos;s log</extracomment>
        <translation>¡Cancelado por el usuario!
</translation>
    </message>
    <message>
        <source>The log cannot be kept on disk (%1): only the newest lines are kept.</source>
        <translation>El registro no se puede guardar en disco (%1): solo se conservan las líneas más recientes.</translation>
    </message>
    <message>
        <source>The log could not be written to disk (%1): from here on only the newest lines are kept. The conversion goes on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>No se pudo escribir el registro en disco (%1): a partir de aquí solo se conservan las líneas más recientes. La conversión continúa.</translation>
    </message>
    <message>
        <source>No conversion done ! No output for this command.</source>
        <translation>¡No se realizó ninguna conversión! Este comando no produce salida.</translation>
    </message>
    <message>
        <source>crashed</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg crashed</extracomment>
        <translation>se cerró inesperadamente</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg could not be started</extracomment>
        <translation>no se pudo iniciar</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg&apos;s exit code</extracomment>
        <translation>código de salida %1</translation>
    </message>
    <message>
        <source>exit code 0, but no output file was written</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>código de salida 0, pero no se escribió ningún archivo de salida</translation>
    </message>
    <message>
        <source>exit code 0, but the output is empty</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>código de salida 0, pero el archivo de salida está vacío</translation>
    </message>
    <message>
        <source>Reason : </source>
        <extracomment>A note in the job&apos;s log: ffmpeg&apos;s own words for the failure follow</extracomment>
        <translation>Motivo : </translation>
    </message>
    <message>
        <source>Conversion failed (%1)</source>
        <extracomment>A note in the job&apos;s log; %1 is why</extracomment>
        <translation>La conversión falló (%1)</translation>
    </message>
    <message>
        <source>Output file exists ! Conversion aborted !</source>
        <extracomment>A file whose output exists already is not converted</extracomment>
        <translation>¡El archivo de salida ya existe! ¡Conversión cancelada!</translation>
    </message>
    <message>
        <source>This command writes its output to standard output (&quot;-&quot;), which only the command line can pass on, one file at a time.</source>
        <extracomment>A preset whose command ends in &quot;-&quot;</extracomment>
        <translation>Esta orden escribe su salida en la salida estándar («-»), que solo la línea de órdenes puede pasar, un archivo cada vez.</translation>
    </message>
    <message>
        <source>The output %1 is also the output of %2, converted in this run : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>La salida %1 es también la salida de %2, convertido en esta ejecución : este archivo la sobrescribiría.</translation>
    </message>
    <message>
        <source>The output %1 was made from another file, %2 : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>La salida %1 se hizo a partir de otro archivo, %2 : este archivo la sobrescribiría.</translation>
    </message>
    <message>
        <source>the output is %1 s long, %2 s were planned</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: what the check of the output decoded</extracomment>
        <translation>la salida dura %1 s, se planearon %2 s</translation>
    </message>
    <message>
        <source>the output does not decode</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>la salida no se puede decodificar</translation>
    </message>
    <message>
        <source>the output is %1, above the size asked for</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a size goal was missed twice</extracomment>
        <translation>la salida ocupa %1, más que el tamaño pedido</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 gives a worst SSIM of %3 (mean %4)</source>
        <extracomment>A note in the job&apos;s log: one try of a quality search. %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>Búsqueda de calidad: %1 %2 da un SSIM mínimo de %3 (media %4)</translation>
    </message>
    <message>
        <source>Quality: %1 %2, as an earlier search found for this file</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value</extracomment>
        <translation>Calidad: %1 %2, hallado por una búsqueda anterior para este archivo</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen, the cheapest whose every sample reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Búsqueda de calidad: %1 %2 elegido, el valor más económico con el que cada muestra alcanza un SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen: even the encoder&apos;s cheapest value reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Búsqueda de calidad: %1 %2 elegido: incluso el valor más económico del codificador alcanza un SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: no value reaches an SSIM of %3 in every sample; %1 %2, the best there is, is used</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Búsqueda de calidad: ningún valor alcanza un SSIM de %3 en cada muestra; se usa %1 %2, el mejor que hay</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen after %3 tries</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the number of tries</extracomment>
        <translation>Búsqueda de calidad: %1 %2 elegido tras %3 intentos</translation>
    </message>
    <message>
        <source>Expected: about %1, encoded in about %2</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size, %2 a duration</extracomment>
        <translation>Previsto: unos %1, codificado en unos %2</translation>
    </message>
    <message>
        <source>Expected: about %1</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size</extracomment>
        <translation>Previsto: unos %1</translation>
    </message>
    <message>
        <source>the quality of a sample could not be measured</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a quality goal&apos;s measure of a sample</extracomment>
        <translation>no se pudo medir la calidad de una muestra</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a size can only be kept to over a known length.</source>
        <extracomment>A size goal&apos;s start refused: the probe found no length</extracomment>
        <translation>La duración de este archivo no se conoce, y un tamaño solo puede respetarse sobre una duración conocida.</translation>
    </message>
    <message>
        <source>The size asked for, %1, is too small for %2 s of this file: it takes at least %3.</source>
        <extracomment>A size goal&apos;s start refused; %1 is the size asked for (&quot;25.0 MB&quot;), %2 the length in seconds, %3 the least size</extracomment>
        <translation>El tamaño pedido, %1, es demasiado pequeño para %2 s de este archivo: necesita al menos %3.</translation>
    </message>
    <message>
        <source>There is no command to give a goal to.</source>
        <extracomment>Why a job&apos;s goal cannot be had</extracomment>
        <translation>No hay ningún comando al que dar un objetivo.</translation>
    </message>
    <message>
        <source>A goal needs an output file of its own, and this command writes to standard output, a pattern of files or a stream.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command ends in &quot;-&quot;, a pattern such as &quot;%03d.png&quot;, or a protocol</extracomment>
        <translation>Un objetivo necesita un archivo de salida propio, y este comando escribe en la salida estándar, en un patrón de archivos o en un flujo.</translation>
    </message>
    <message>
        <source>The preset copies the streams as they are: nothing is encoded that a goal could set.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the preset has &quot;-c copy&quot;</extracomment>
        <translation>El perfil copia las pistas tal como están: no se codifica nada que un objetivo pueda ajustar.</translation>
    </message>
    <message>
        <source>The preset names no encoder, and the program does not know which one its output format uses.</source>
        <extracomment>Why a job&apos;s goal cannot be had: no -c:v, and a container whose usual encoder is unknown</extracomment>
        <translation>El perfil no nombra ningún codificador, y el programa no sabe cuál usa su formato de salida.</translation>
    </message>
    <message>
        <source>The program does not know how to set the rate or the quality of the encoder &apos;%1&apos;.</source>
        <extracomment>Why a job&apos;s goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>El programa no sabe ajustar la tasa de bits ni la calidad del codificador &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The encoder &apos;%1&apos; has no quality setting the program can search.</source>
        <extracomment>Why a quality goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>El codificador &apos;%1&apos; no tiene ningún ajuste de calidad que el programa pueda buscar.</translation>
    </message>
    <message>
        <source>A quality goal measures the picture, and this output has sound only.</source>
        <extracomment>Why a quality goal cannot be had</extracomment>
        <translation>Un objetivo de calidad mide la imagen, y esta salida solo tiene sonido.</translation>
    </message>
    <message>
        <source>The audio encoder &apos;%1&apos; is lossless: no bitrate sets its size.</source>
        <extracomment>Why a size goal cannot be had; %1 is an audio encoder&apos;s name (&quot;flac&quot;)</extracomment>
        <translation>El codificador de audio &apos;%1&apos; es sin pérdida: ninguna tasa de bits fija su tamaño.</translation>
    </message>
    <message>
        <source>This command writes neither video nor audio.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command has both -vn and -an</extracomment>
        <translation>Este comando no escribe ni vídeo ni audio.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer.</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;)</extracomment>
        <translation>El codificador por hardware &apos;%1&apos; no funciona en este equipo.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: %2</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;), %2 what ffmpeg said</extracomment>
        <translation>El codificador por hardware &apos;%1&apos; no funciona en este equipo: %2</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;)</extracomment>
        <translation>El codificador por hardware &apos;%1&apos; no funciona en este equipo: &apos;%2&apos; codifica en su lugar.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer (%3): &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;), %3 what ffmpeg said</extracomment>
        <translation>El codificador por hardware &apos;%1&apos; no funciona en este equipo (%3): &apos;%2&apos; codifica en su lugar.</translation>
    </message>
    <message>
        <source>it is still being tried, start again in a moment</source>
        <translation>todavía se está probando, vuelva a iniciar en un momento</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a quality is searched for on samples spread over a known length.</source>
        <extracomment>A quality goal&apos;s start refused: the probe found no length</extracomment>
        <translation>No se conoce la duración de este archivo, y una calidad se busca con muestras repartidas a lo largo de una duración conocida.</translation>
    </message>
    <message>
        <source>The output %1 exists : this run writes %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the one written instead</extracomment>
        <translation>La salida %1 existe : esta ejecución escribe %2</translation>
    </message>
    <message>
        <source>No free numbered name was found beside %1.</source>
        <extracomment>Why a start was refused; %1 is an output file&apos;s path</extracomment>
        <translation>No se encontró ningún nombre numerado libre junto a %1.</translation>
    </message>
    <message>
        <source>The file %1, in the way of the replacement, is not this program&apos;s to remove.</source>
        <extracomment>Why a start was refused; %1 is a file&apos;s path</extracomment>
        <translation>El archivo %1, que impide el reemplazo, no le corresponde a este programa eliminarlo.</translation>
    </message>
    <message>
        <source>The output %1 exists : it is replaced once this run has finished, written meanwhile as %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the file written meanwhile</extracomment>
        <translation>La salida %1 existe : se reemplaza cuando esta ejecución termine, escrita mientras tanto como %2</translation>
    </message>
    <message>
        <source>---------- Converted again ----------</source>
        <extracomment>A line in the job&apos;s log between an ended run and the next one</extracomment>
        <translation>---------- Convertido de nuevo ----------</translation>
    </message>
    <message>
        <source>The new output could not take the place of %1 (%2)</source>
        <extracomment>Why a conversion failed; %1 is the file to replace, %2 the system&apos;s reason</extracomment>
        <translation>La nueva salida no pudo ocupar el lugar de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopLink</name>
    <message>
        <source>no reason given</source>
        <extracomment>In a desktop notification, after a failed file&apos;s name</extracomment>
        <translation>sin motivo indicado</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped</source>
        <extracomment>The body of a desktop notification; each %1 to %3 counts files</extracomment>
        <translation>%1 convertidos, %2 fallidos, %3 omitidos</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;%1 converted, %2 failed, %3 skipped&quot;; %1 counts files</extracomment>
        <translation>, %1 cancelados</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After the first five failed files of a notification; %1 counts the others</extracomment>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>The computer could not be suspended</source>
        <translation>No se pudo suspender el equipo</translation>
    </message>
    <message>
        <source>The computer could not be powered off</source>
        <translation>No se pudo apagar el equipo</translation>
    </message>
    <message>
        <source>Conversion of %1 has ended</source>
        <extracomment>A desktop notification&apos;s title; %1 is a file&apos;s name</extracomment>
        <translation>Ha terminado la conversión de %1</translation>
    </message>
    <message>
        <source>Convert All has ended</source>
        <extracomment>A desktop notification&apos;s title</extracomment>
        <translation>Ha terminado la cola</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <extracomment>Why the computer is kept awake, as the desktop&apos;s power settings show it</extracomment>
        <translation>
            <numerusform>Convirtiendo %n archivo</numerusform>
            <numerusform>Convirtiendo %n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be suspended in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>La cola ha terminado. El equipo se suspenderá en %1 s.</translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be powered off in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>La cola ha terminado. El equipo se apagará en %1 s.</translation>
    </message>
</context>
<context>
    <name>EncoderCheck</name>
    <message>
        <source>video</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>vídeo</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>audio</translation>
    </message>
    <message>
        <source>subtitle</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>subtítulos</translation>
    </message>
    <message>
        <source>It has no video encoders.</source>
        <translation>No tiene codificadores de vídeo.</translation>
    </message>
    <message>
        <source>It has no audio encoders.</source>
        <translation>No tiene codificadores de audio.</translation>
    </message>
    <message>
        <source>It has no subtitle encoders.</source>
        <translation>No tiene codificadores de subtítulos.</translation>
    </message>
    <message>
        <source>It lists no encoders.</source>
        <translation>No muestra ningún codificador.</translation>
    </message>
    <message>
        <source>Video encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, mpeg4&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Entre sus codificadores de vídeo están: %1.</translation>
    </message>
    <message>
        <source>Audio encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;aac, libopus&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Entre sus codificadores de audio están: %1.</translation>
    </message>
    <message>
        <source>Subtitle encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;mov_text, srt&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Entre sus codificadores de subtítulos están: %1.</translation>
    </message>
    <message>
        <source>Encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, aac&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Entre sus codificadores están: %1.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>El perfil pide el codificador de vídeo &apos;%1&apos;, que este ffmpeg no tiene.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>El perfil pide el codificador de audio &apos;%1&apos;, que este ffmpeg no tiene.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>El perfil pide el codificador de subtítulos &apos;%1&apos;, que este ffmpeg no tiene.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;audio&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>El perfil pide el codificador de vídeo &apos;%1&apos;, pero en este ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>El perfil pide el codificador de audio &apos;%1&apos;, pero en este ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;audio&quot;)</extracomment>
        <translation>El perfil pide el codificador de subtítulos &apos;%1&apos;, pero en este ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the encoder &apos;%1&apos;, which this ffmpeg does not have. %2</source>
        <extracomment>%1 is an encoder&apos;s name, %2 a sentence on the encoders this ffmpeg has</extracomment>
        <translation>El perfil pide el codificador &apos;%1&apos;, que este ffmpeg no tiene. %2</translation>
    </message>
</context>
<context>
    <name>EstimatePrinter</name>
    <message>
        <source>%1 : about %2, encoded in about %3</source>
        <extracomment>--estimate, a file&apos;s line: %1 is &quot;[1/3] name.mp4&quot;, %2 the whole output&apos;s predicted size, %3 the predicted encoding time (hh:mm:ss)</extracomment>
        <translation>%1 : unos %2, codificado en unos %3</translation>
    </message>
    <message>
        <source>; SSIM %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the sample&apos;s SSIM against the input (0 to 1)</extracomment>
        <translation>; SSIM %1</translation>
    </message>
    <message>
        <source>; encoder value %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the encoder&apos;s quality value a quality goal found (a CRF)</extracomment>
        <translation>; valor del codificador %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files.</source>
        <extracomment>--estimate, the last line when no file could be estimated: %1 is 0, %n the files given</extracomment>
        <translation>
            <numerusform>Estimado: %1 de %n archivo.</numerusform>
            <numerusform>Estimado: %1 de %n archivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files, about %2, encoded in about %3.</source>
        <extracomment>--estimate, the last line: %1 files of %n estimated, %2 their outputs&apos; predicted size, %3 the time to encode them all one after another (hh:mm:ss)</extracomment>
        <translation>
            <numerusform>Estimado: %1 de %n archivo, unos %2, codificado en unos %3.</numerusform>
            <numerusform>Estimado: %1 de %n archivos, unos %2, codificados en unos %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File_Unit</name>
    <message>
        <source>%1 GB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size under a KB; %1 is the number, empty for none</extracomment>
        <translation>%1 bytes</translation>
    </message>
</context>
<context>
    <name>GoalChoice</name>
    <message>
        <source>Visually lossless</source>
        <extracomment>A quality goal&apos;s level: no difference to be seen</extracomment>
        <translation>Visualmente sin pérdida</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Buena</translation>
    </message>
    <message>
        <source>%1 (SSIM %2)</source>
        <extracomment>A quality level in the goal dialog: %1 is its name (&quot;High&quot;), %2 its SSIM (0.98)</extracomment>
        <translation>%1 (SSIM %2)</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size in gigabytes (1000³ bytes); %1 is the number</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size in megabytes (1000² bytes); %1 is the number</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <extracomment>A size in kilobytes (1000 bytes); %1 is the number</extracomment>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>≤ %1</source>
        <extracomment>On a file&apos;s panel: its output is to be at most this size; %1 is a size (&quot;25 MB&quot;)</extracomment>
        <translation>≤ %1</translation>
    </message>
    <message>
        <source>SSIM ≥ %1</source>
        <extracomment>On a file&apos;s panel: its output&apos;s SSIM is to be at least this; %1 is a number (0.98)</extracomment>
        <translation>SSIM ≥ %1</translation>
    </message>
    <message>
        <source>Goal: an output of at most %1, audio and container included</source>
        <extracomment>A file&apos;s goal; %1 is a size (&quot;25 MB&quot;)</extracomment>
        <translation>Objetivo: una salida de %1 como máximo, audio y contenedor incluidos</translation>
    </message>
    <message>
        <source>Goal: quality &quot;%1&quot;, an SSIM of %2 or more</source>
        <extracomment>A file&apos;s goal; %1 is a level&apos;s name (&quot;High&quot;), %2 its SSIM (0.98)</extracomment>
        <translation>Objetivo: calidad «%1», un SSIM de %2 o más</translation>
    </message>
    <message>
        <source>Goal: an SSIM of %1 or more</source>
        <extracomment>A file&apos;s goal; %1 is an SSIM (0.98)</extracomment>
        <translation>Objetivo: un SSIM de %1 o más</translation>
    </message>
    <message>
        <source>Goal: as the preset says</source>
        <extracomment>A file without a goal: its preset&apos;s command runs as it is</extracomment>
        <translation>Objetivo: lo que diga el perfil</translation>
    </message>
    <message>
        <source>As the preset says</source>
        <extracomment>The goal dialog&apos;s first choice: the preset&apos;s command runs unchanged</extracomment>
        <translation>Lo que diga el perfil</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The goal dialog&apos;s choice of an output size not to be passed</extracomment>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>at most, such as 25 MB or 1.4 GB</source>
        <extracomment>Beside the goal dialog&apos;s size: what may be typed</extracomment>
        <translation>como máximo, por ejemplo 25 MB o 1.4 GB</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>The goal dialog&apos;s choice of a least quality, measured as SSIM</extracomment>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>a level, or an SSIM such as 0.97</source>
        <extracomment>Beside the goal dialog&apos;s quality: what may be typed</extracomment>
        <translation>un nivel, o un SSIM como 0.97</translation>
    </message>
    <message>
        <source>Not a size: type a number and a unit, such as 25 MB or 4.7 GB.</source>
        <extracomment>Under the goal dialog&apos;s size while what is typed is no size</extracomment>
        <translation>No es un tamaño: escriba un número y una unidad, por ejemplo 25 MB o 4.7 GB.</translation>
    </message>
    <message>
        <source>Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.</source>
        <extracomment>Under the goal dialog&apos;s quality while what is typed is neither a level nor an SSIM</extracomment>
        <translation>No es una calidad: elija un nivel, o escriba un SSIM mayor que 0 y como máximo 1, por ejemplo 0.97.</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>HardwareEncoderTrials</name>
    <message>
        <source>ffmpeg could not be started</source>
        <extracomment>Why a hardware encoder could not be tried</extracomment>
        <translation>no se pudo iniciar ffmpeg</translation>
    </message>
</context>
<context>
    <name>Help_Frm</name>
    <message>
        <source>Help</source>
        <extracomment>The help page&apos;s title</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>In a preset&apos;s command</source>
        <extracomment>Help page: the heading over the placeholders</extracomment>
        <translation>En el comando de un perfil</translation>
    </message>
    <message>
        <source>The first word is the program (ffmpeg), the last one the output file. A time range to convert is put after ffmpeg.</source>
        <extracomment>Help page, under the placeholders</extracomment>
        <translation>La primera palabra es el programa (ffmpeg), la última el archivo de salida. Un intervalo de tiempo a convertir se coloca después de ffmpeg.</translation>
    </message>
    <message>
        <source>The menu</source>
        <extracomment>Help page: the heading over the menu&apos;s items</extracomment>
        <translation>El menú</translation>
    </message>
    <message>
        <source>the input file&apos;s path</source>
        <extracomment>Help page: what [InputFile] becomes</extracomment>
        <translation>la ruta del archivo de entrada</translation>
    </message>
    <message>
        <source>the folder outputs go to, with its trailing &quot;/&quot;: the input&apos;s own, or the one chosen with Output Folder...</source>
        <extracomment>Help page: what [InpuFilePath] becomes (its spelling is the program&apos;s own)</extracomment>
        <translation>la carpeta a la que van las salidas, con su «/» final: la de la entrada, o la elegida con Carpeta de salida...</translation>
    </message>
    <message>
        <source>&quot;_&quot; and the input&apos;s name without its extension, spaces made &quot;_&quot; (&quot;Holiday 2014.MP4&quot; gives &quot;_Holiday_2014&quot;)</source>
        <extracomment>Help page: what [InputFileName] becomes</extracomment>
        <translation>«_» y el nombre de la entrada sin su extensión, con los espacios cambiados por «_» («Holiday 2014.MP4» da «_Holiday_2014»)</translation>
    </message>
</context>
<context>
    <name>JobState</name>
    <message>
        <source>Convert</source>
        <extracomment>A file&apos;s main button while it waits: pressing it starts the conversion</extracomment>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>A file&apos;s main button while it waits in Convert All&apos;s queue: pressing it takes the file out</extracomment>
        <translation>En cola</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>A file&apos;s main button while it converts: pressing it stops the conversion</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Aborted</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion was stopped by the user</extracomment>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Terminated</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has ended well</extracomment>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has failed</extracomment>
        <translation>Fallido</translation>
    </message>
</context>
<context>
    <name>NameAliases</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why no link to a file whose name is not UTF-8 could be made; %1 is a folder</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>OutputJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why an output being written could not be noted; %1 is a folder</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
</context>
<context>
    <name>OutputSpool</name>
    <message>
        <source>there is no cache folder</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk</extracomment>
        <translation>no hay carpeta de caché</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>no se puede crear la carpeta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no free file name in &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>no hay ningún nombre de archivo libre en &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <extracomment>Why a job&apos;s log could not be written on</extracomment>
        <translation>el disco no admite más datos</translation>
    </message>
    <message>
        <source> ... (%1 more characters in the log)</source>
        <extracomment>After a very long line of ffmpeg&apos;s, cut in the Command Output page; %1 counts what was cut</extracomment>
        <translation> ... (%1 caracteres más en el registro)</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; keep &quot;Save Log&quot; as its button is named</extracomment>
        <translation>
            <numerusform>--&gt; %n línea anterior está en el registro (Guardar registro guarda el registro completo).</numerusform>
            <numerusform>--&gt; %n líneas anteriores están en el registro (Guardar registro guarda el registro completo).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are not shown</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; what was lost follows</extracomment>
        <translation>
            <numerusform>--&gt; %n línea anterior no se muestra</numerusform>
            <numerusform>--&gt; %n líneas anteriores no se muestran</numerusform>
        </translation>
    </message>
    <message>
        <source>, and %1 of them could not be kept: the log could not be written to disk.</source>
        <translation>, y %1 de ellas no se pudieron conservar: no se pudo escribir el registro en disco.</translation>
    </message>
    <message>
        <source>the log file is shorter than written</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>el archivo de registro es más corto de lo que se escribió</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n lines are missing here: the log could not be written to disk (%1).</source>
        <extracomment>In a saved log, where lines could not be kept; %1 is the system&apos;s reason</extracomment>
        <translation>
            <numerusform>--&gt; Aquí falta %n línea: no se pudo escribir el registro en disco (%1).</numerusform>
            <numerusform>--&gt; Aquí faltan %n líneas: no se pudo escribir el registro en disco (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>another file took the place of the log file</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>otro archivo ocupó el lugar del archivo de registro</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a symbolic link, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un enlace simbólico, no un archivo</translation>
    </message>
    <message>
        <source>a FIFO, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un FIFO, no un archivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un socket, no un archivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>another file took its place while it was opened</source>
        <extracomment>Why a file of the program&apos;s own was not read</extracomment>
        <translation>otro archivo ocupó su lugar mientras se abría</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>would be refused (output file exists)</source>
        <extracomment>--dry-run: a file whose output is there, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>se rechazaría (el archivo de salida existe)</translation>
    </message>
    <message>
        <source>would be refused</source>
        <extracomment>--dry-run: a file whose start would be refused, after &quot;[1/3] name.mp4 : &quot;; why may follow</extracomment>
        <translation>se rechazaría</translation>
    </message>
    <message>
        <source>Dry run : %1 to convert, %2 already converted, %3 refused; nothing was run.</source>
        <extracomment>--dry-run&apos;s last line; %1 counts files that would be converted, %2 those already converted, %3 those that would be refused</extracomment>
        <translation>Ensayo : %1 por convertir, %2 ya convertidos, %3 rechazados; no se ejecutó nada.</translation>
    </message>
</context>
<context>
    <name>PresetChoices_Frm</name>
    <message>
        <source>New Preset From Choices</source>
        <extracomment>The title of the form that makes a preset from choices</extracomment>
        <translation>Nuevo preajuste a partir de opciones</translation>
    </message>
    <message>
        <source>My preset</source>
        <extracomment>The title a preset made from choices starts with</extracomment>
        <translation>Mi preajuste</translation>
    </message>
    <message>
        <source>Copy (no re-encoding)</source>
        <translation>Copiar (sin recodificar)</translation>
    </message>
    <message>
        <source>None (no video)</source>
        <translation>Ninguno (sin vídeo)</translation>
    </message>
    <message>
        <source>Best (archive)</source>
        <extracomment>A quality level: the encoder&apos;s value for the best picture the form offers</extracomment>
        <translation>Mejor (archivo)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good (the encoder&apos;s default)</source>
        <extracomment>A quality level: the encoder&apos;s own default</extracomment>
        <translation>Buena (la predeterminada del codificador)</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeña</translation>
    </message>
    <message>
        <source>A size goal</source>
        <extracomment>A quality choice: the job finds the quality value that gives a file of the size below</extracomment>
        <translation>Un objetivo de tamaño</translation>
    </message>
    <message>
        <source>A quality goal</source>
        <extracomment>A quality choice: the job finds the quality value that reaches the level below</extracomment>
        <translation>Un objetivo de calidad</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size goal&apos;s number: megabytes</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Visually lossless</source>
        <translation>Visualmente sin pérdidas</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>The picture&apos;s size: as the input has it
----------
The frame rate: as the input has it
----------
The sound&apos;s channels: as the input has them</extracomment>
        <translation>Mantener</translation>
    </message>
    <message>
        <source>Every frame a key frame (for editing)</source>
        <extracomment>A check box: every frame is a key frame, for editing programs</extracomment>
        <translation>Cada fotograma un fotograma clave (para edición)</translation>
    </message>
    <message>
        <source>None (no sound)</source>
        <translation>Ninguno (sin sonido)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>The first track</source>
        <translation>La primera pista</translation>
    </message>
    <message>
        <source>Every track</source>
        <translation>Todas las pistas</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Subtitles: left out of the output</extracomment>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Subtitles: copied as they are</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Convert to the container&apos;s text subtitles</source>
        <extracomment>Subtitles: converted to the text subtitles the container takes</extracomment>
        <translation>Convertir a los subtítulos de texto del contenedor</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: tries the command on a short clip and keeps the preset when it works</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>Labels of the form&apos;s rows</extracomment>
        <translation>Título :</translation>
    </message>
    <message>
        <source>Container :</source>
        <translation>Contenedor :</translation>
    </message>
    <message>
        <source>Video :</source>
        <translation>Vídeo :</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Calidad :</translation>
    </message>
    <message>
        <source>Goal :</source>
        <translation>Objetivo :</translation>
    </message>
    <message>
        <source>Picture height :</source>
        <translation>Altura de la imagen :</translation>
    </message>
    <message>
        <source>Frame rate :</source>
        <translation>Velocidad de fotogramas :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Bitrate or quality :</source>
        <translation>Tasa de bits o calidad :</translation>
    </message>
    <message>
        <source>Channels :</source>
        <translation>Canales :</translation>
    </message>
    <message>
        <source>Audio tracks :</source>
        <translation>Pistas de audio :</translation>
    </message>
    <message>
        <source>Subtitles :</source>
        <translation>Subtítulos :</translation>
    </message>
    <message>
        <source>Output name :</source>
        <extracomment>The word the output&apos;s name starts with, before the input&apos;s name</extracomment>
        <translation>Nombre de salida :</translation>
    </message>
    <message>
        <source>Command (written from the choices; an edit makes it your own) :</source>
        <extracomment>Over the command the choices write; the user may still edit it</extracomment>
        <translation>Comando (escrito a partir de las opciones; una edición lo hace suyo) :</translation>
    </message>
    <message>
        <source>The encoder&apos;s own</source>
        <extracomment>The sound&apos;s bitrate: what the encoder uses when told nothing</extracomment>
        <translation>La del codificador</translation>
    </message>
    <message>
        <source>Variable, quality %1</source>
        <extracomment>A variable bitrate&apos;s quality value (-q:a); %1 the number</extracomment>
        <translation>Variable, calidad %1</translation>
    </message>
    <message>
        <source>Trying the command on a short clip...</source>
        <extracomment>While the command is tried on a clip of one second</extracomment>
        <translation>Probando el comando con un clip corto...</translation>
    </message>
    <message>
        <source>This command does not work with this ffmpeg, so the preset was not saved.

ffmpeg says: %1</source>
        <extracomment>The trial of a preset&apos;s command failed; %1 is ffmpeg&apos;s own reason</extracomment>
        <translation>Este comando no funciona con este ffmpeg, así que el preajuste no se guardó.

ffmpeg dice: %1</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>The command could not be tried: the trial&apos;s clip could not be made (%1). The preset was not saved.</source>
        <extracomment>The trial&apos;s clip could not be made; %1 why</extracomment>
        <translation>No se pudo probar el comando: no se pudo crear el clip de prueba (%1). El preajuste no se guardó.</translation>
    </message>
    <message>
        <source>An audio container holds no video: choose &quot;None&quot; for the video.</source>
        <translation>Un contenedor de audio no lleva vídeo: elija «Ninguno» para el vídeo.</translation>
    </message>
    <message>
        <source>Neither video nor sound would be written.</source>
        <translation>No se escribiría ni vídeo ni sonido.</translation>
    </message>
    <message>
        <source>This container does not take video made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Este contenedor no admite vídeo hecho con %1.</translation>
    </message>
    <message>
        <source>This container does not take sound made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Este contenedor no admite sonido hecho con %1.</translation>
    </message>
    <message>
        <source>This container takes only a few formats, and a copied stream may be another: choose an encoder.</source>
        <translation>Este contenedor solo admite unos pocos formatos, y un flujo copiado puede tener otro: elija un codificador.</translation>
    </message>
    <message>
        <source>A copied stream cannot change its picture size, frame rate, key frames or channels.</source>
        <translation>Un flujo copiado no puede cambiar el tamaño de la imagen, la velocidad de fotogramas, los fotogramas clave ni los canales.</translation>
    </message>
    <message>
        <source>An audio container holds no subtitles.</source>
        <translation>Un contenedor de audio no lleva subtítulos.</translation>
    </message>
    <message>
        <source>This container takes only its own text subtitles (MP4 and MOV: mov_text; WebM: WebVTT), so subtitles such as ASS cannot be copied into it: convert them.</source>
        <translation>Este contenedor solo admite sus propios subtítulos de texto (MP4 y MOV: mov_text; WebM: WebVTT), así que subtítulos como ASS no se pueden copiar en él: conviértalos.</translation>
    </message>
    <message>
        <source>MKV takes every kind of subtitles: copy them.</source>
        <translation>MKV admite cualquier tipo de subtítulos: cópielos.</translation>
    </message>
    <message>
        <source>The output name takes letters, digits, &quot;-&quot; and &quot;_&quot; only.</source>
        <translation>El nombre de salida solo admite letras, cifras, «-» y «_».</translation>
    </message>
    <message>
        <source>A goal needs an encoder: a copy keeps its size and quality.</source>
        <translation>Un objetivo necesita un codificador: una copia mantiene su tamaño y su calidad.</translation>
    </message>
    <message>
        <source>A size goal cannot be reached with lossless sound.</source>
        <translation>Un objetivo de tamaño no se puede alcanzar con sonido sin pérdidas.</translation>
    </message>
    <message>
        <source>A quality goal is for video: this preset writes sound only.</source>
        <translation>Un objetivo de calidad es para el vídeo: este preajuste solo escribe sonido.</translation>
    </message>
    <message>
        <source>The goal cannot be reached with these choices.</source>
        <translation>El objetivo no se puede alcanzar con estas opciones.</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se puede abrir el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se puede leer el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PresetTrial</name>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>No se pudo iniciar ffmpeg</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview of %1</source>
        <extracomment>The title of a file&apos;s preview window; %1 is the file&apos;s name</extracomment>
        <translation>Vista previa de %1</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Preview window: stops encoding the sample</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Play Sample</source>
        <extracomment>Preview window: plays the encoded sample in ffplay</extracomment>
        <translation>Reproducir la muestra</translation>
    </message>
    <message>
        <source>Encoding a sample of %1 s from %2…</source>
        <extracomment>Preview window, while the sample is made: %1 its length in seconds (10.0), %2 where it starts (hh:mm:ss)</extracomment>
        <translation>Codificando una muestra de %1 s desde %2…</translation>
    </message>
    <message>
        <source>Sample : %1 s from %2, %3</source>
        <extracomment>Preview window: %1 the sample&apos;s length in seconds (10.0), %2 where it starts (hh:mm:ss), %3 its size</extracomment>
        <translation>Muestra: %1 s desde %2, %3</translation>
    </message>
    <message>
        <source>Whole output : about %1</source>
        <extracomment>Preview window: the whole output&apos;s size predicted from the sample&apos;s</extracomment>
        <translation>Salida entera: unos %1</translation>
    </message>
    <message>
        <source>Encoding time : about %1</source>
        <extracomment>Preview window: the whole conversion&apos;s time predicted from the sample&apos;s (hh:mm:ss)</extracomment>
        <translation>Tiempo de codificación: unos %1</translation>
    </message>
    <message>
        <source>SSIM against the input : %1</source>
        <extracomment>Preview window: the sample&apos;s SSIM against the same stretch of the input (0 to 1)</extracomment>
        <translation>SSIM frente a la entrada: %1</translation>
    </message>
    <message>
        <source>SSIM against the input : no picture to compare</source>
        <extracomment>Preview window: a sample without a picture (audio only)</extracomment>
        <translation>SSIM frente a la entrada: no hay imagen que comparar</translation>
    </message>
    <message>
        <source>, at the encoder&apos;s value %1</source>
        <extracomment>Preview window, after the SSIM: the encoder&apos;s quality value (a CRF) the sample was encoded with</extracomment>
        <translation>, con el valor del codificador %1</translation>
    </message>
    <message>
        <source>Sample encoded and measured</source>
        <extracomment>Preview window: the sample is done</extracomment>
        <translation>Muestra codificada y medida</translation>
    </message>
    <message>
        <source>The sample could not be encoded</source>
        <extracomment>Preview window: ffmpeg made no sample and said nothing of why</extracomment>
        <translation>No se pudo codificar la muestra</translation>
    </message>
    <message>
        <source>The sample could not be encoded : %1</source>
        <extracomment>Preview window: %1 is what ffmpeg said</extracomment>
        <translation>No se pudo codificar la muestra: %1</translation>
    </message>
    <message>
        <source>Preview aborted</source>
        <extracomment>Preview window: the user stopped the sample</extracomment>
        <translation>Vista previa cancelada</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Harvolt Video Converter</source>
        <extracomment>The program&apos;s name: the window&apos;s title and every message box&apos;s. As the desktop entry and the AppStream metadata give it (Name[de]= in data/harvolt-video-converter.desktop)</extracomment>
        <translation>Conversor de vídeo Harvolt</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>unknown error</source>
        <extracomment>Why the starter presets were not installed, when the system gave no reason</extracomment>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>harvolt-video-converter: the starter presets were not installed: %1
</source>
        <extracomment>On standard error at start; %1 is why</extracomment>
        <translation>harvolt-video-converter: no se instalaron los perfiles iniciales: %1
</translation>
    </message>
</context>
<context>
    <name>ProgressPrinter</name>
    <message>
        <source>already converted (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>ya convertido (el archivo de salida existe)</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>fallido</translation>
    </message>
    <message>
        <source>refused (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>rechazado (el archivo de salida existe)</translation>
    </message>
    <message>
        <source>aborted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>no iniciado</translation>
    </message>
    <message>
        <source> : %1 %</source>
        <extracomment>A file&apos;s progress in plain lines, after &quot;[1/3] name.mp4&quot;; %1 is the share done in percent</extracomment>
        <translation> : %1 %</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 convertidos</translation>
    </message>
    <message>
        <source>%1 already converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 ya convertidos</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 fallidos</translation>
    </message>
    <message>
        <source>%1 refused (output file exists)</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 rechazados (el archivo de salida existe)</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 cancelados</translation>
    </message>
    <message numerus="yes">
        <source> (%n incomplete output files deleted)</source>
        <extracomment>Follows &quot;%1 aborted&quot; in the summary line</extracomment>
        <translation>
            <numerusform> (%n archivo de salida incompleto eliminado)</numerusform>
            <numerusform> (%n archivos de salida incompletos eliminados)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not started</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 no iniciados</translation>
    </message>
    <message>
        <source>Interrupted : </source>
        <extracomment>The summary line&apos;s start after Ctrl-C; its parts follow</extracomment>
        <translation>Interrumpido : </translation>
    </message>
    <message>
        <source>Done : </source>
        <extracomment>The summary line&apos;s start; its parts follow</extracomment>
        <translation>Terminado : </translation>
    </message>
    <message>
        <source>Outputs : %1 in all</source>
        <extracomment>The line after the command line&apos;s summary; %1 is a size (&quot;45.6 MB&quot;)</extracomment>
        <translation>Salidas : %1 en total</translation>
    </message>
    <message numerus="yes">
        <source>, %n measured</source>
        <extracomment>Follows &quot;Outputs : %1 in all&quot;: how many outputs were checked or measured</extracomment>
        <translation>
            <numerusform>, %n medida</numerusform>
            <numerusform>, %n medidas</numerusform>
        </translation>
    </message>
    <message>
        <source>, worst SSIM %1</source>
        <extracomment>Follows &quot;Outputs : %1 in all, 3 measured&quot;; %1 is the lowest SSIM (0..1) of them</extracomment>
        <translation>, peor SSIM %1</translation>
    </message>
    <message>
        <source>%1 s decoded</source>
        <extracomment>A figure of an output, after &quot;converted -&gt; PATH (&quot;; %1 is the length its check decoded</extracomment>
        <translation>%1 s decodificados</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>A figure of an output; %1 is its SSIM against the input (0..1)</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>A figure of an output; %1 is the encoder&apos;s quality value a search chose (a CRF, say)</extracomment>
        <translation>valor de calidad %1</translation>
    </message>
    <message>
        <source>video at %1 kb/s</source>
        <extracomment>A figure of an output; %1 is the bitrate a size goal encoded its video at</extracomment>
        <translation>vídeo a %1 kb/s</translation>
    </message>
</context>
<context>
    <name>ProgressText</name>
    <message>
        <source>%1 %</source>
        <extracomment>A share in percent; %1 is the number</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>100 %</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Memory Usage : </source>
        <translation>Uso de memoria : </translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID de proceso :</translation>
    </message>
    <message>
        <source>Progression : 100 %</source>
        <translation>Progreso : 100 %</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamaño del archivo : </translation>
    </message>
    <message>
        <source>Conversion Time : </source>
        <translation>Tiempo de conversión : </translation>
    </message>
    <message>
        <source>%1 ( %2 / %3 ) (%4)</source>
        <extracomment>Above a converting file&apos;s progress bar: %1 the share done, %2 the time elapsed, %3 the estimated conversion time, %4 the estimated output size</extracomment>
        <translation>%1 ( %2 / %3 ) (%4)</translation>
    </message>
    <message>
        <source>Estimated File size : %1 written of %2 (%3 % of original file )</source>
        <extracomment>%1 the size written so far, %2 the estimated output size, %3 that size in percent of the input&apos;s</extracomment>
        <translation>Tamaño estimado del archivo : %1 escritos de %2 (%3 % del archivo original)</translation>
    </message>
    <message>
        <source>Memory Usage : %1 Kb ( %2 % )</source>
        <extracomment>ffmpeg&apos;s memory: %1 in thousands of bytes, %2 its share of the computer&apos;s memory in percent</extracomment>
        <translation>Uso de memoria : %1 KB ( %2 % )</translation>
    </message>
    <message>
        <source>Process ID : </source>
        <translation>ID de proceso : </translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Duración : </translation>
    </message>
    <message>
        <source>Estimated Conversion Time : %1 elapsed of  %2</source>
        <extracomment>%1 the time elapsed, %2 the estimated conversion time (hh:mm:ss)</extracomment>
        <translation>Tiempo de conversión estimado : %1 transcurrido de %2</translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progreso : </translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se puede crear el archivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>No se puede escribir el archivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>%1 %2: worst SSIM %3, mean %4</source>
        <extracomment>A quality search&apos;s try on a file&apos;s panel: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>%1 %2: SSIM mínimo %3, media %4</translation>
    </message>
    <message>
        <source>Searching the quality: trying %1 %2 for SSIM %3</source>
        <extracomment>On a file&apos;s panel while a quality search runs: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 the value being tried, %3 the SSIM asked for</extracomment>
        <translation>Buscando la calidad: probando %1 %2 para SSIM %3</translation>
    </message>
    <message>
        <source>%1 %2, found before</source>
        <extracomment>On a file&apos;s panel: the value an earlier quality search found is used. %1 the encoder&apos;s option, %2 its value</extracomment>
        <translation>%1 %2, hallado antes</translation>
    </message>
    <message>
        <source>%1 %2: the best there is, below SSIM %3</source>
        <extracomment>On a file&apos;s panel: no value reaches the SSIM asked for. %1 the encoder&apos;s option, %2 its best value, %3 the SSIM</extracomment>
        <translation>%1 %2: el mejor que hay, por debajo de SSIM %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 chosen after %n tries</source>
        <extracomment>On a file&apos;s panel: the value a quality search chose. %1 the encoder&apos;s option, %2 its value, %n the number of tries</extracomment>
        <translation>
            <numerusform>%1 %2 elegido tras %n intento</numerusform>
            <numerusform>%1 %2 elegido tras %n intentos</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1</source>
        <extracomment>On a file&apos;s panel: the size a quality search expects the output to have</extracomment>
        <translation>unos %1</translation>
    </message>
    <message>
        <source>encoded in about %1</source>
        <extracomment>On a file&apos;s panel: the time a quality search expects the encode to take</extracomment>
        <translation>codificado en unos %1</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the JSON reader&apos;s own words, %2 a position</extracomment>
        <translation>no es JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>not a session</source>
        <translation>no es una sesión</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>sin versión</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>escrita por una versión más reciente del programa</translation>
    </message>
    <message>
        <source>no list of files</source>
        <translation>sin lista de archivos</translation>
    </message>
    <message>
        <source>file %1 is damaged</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the file&apos;s number in the list</extracomment>
        <translation>el archivo %1 está dañado</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>no se puede escribir en la carpeta %1</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The dark theme &quot;Carbon&quot; could not be applied.</source>
        <translation>No se pudo aplicar el tema oscuro &quot;Carbon&quot;.</translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>The encoder %1 has no two passes in this ffmpeg: it was run once at the bitrate.</source>
        <extracomment>A note in the job&apos;s log: a size goal with an encoder such as libsvtav1; %1 is its name</extracomment>
        <translation>El codificador %1 no tiene dos pasadas en este ffmpeg: se ejecutó una vez a la tasa de bits.</translation>
    </message>
    <message>
        <source>The output is %1, above the %2 asked for: it is made again at %3 kb/s.</source>
        <extracomment>A note in the job&apos;s log; %1 is the output&apos;s size (&quot;25.3 MB&quot;), %2 the size asked for, %3 a bitrate in kb/s</extracomment>
        <translation>La salida ocupa %1, más de los %2 pedidos: se vuelve a hacer a %3 kb/s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long, %2 s were planned.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 and %2 are seconds</extracomment>
        <translation>La salida se decodifica entera: dura %1 s, se preveían %2 s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 is seconds</extracomment>
        <translation>La salida se decodifica entera: dura %1 s.</translation>
    </message>
    <message>
        <source>The whole output&apos;s SSIM against the input: %1.</source>
        <extracomment>A note in the job&apos;s log once its output was measured against its input; %1 is an SSIM (0..1)</extracomment>
        <translation>SSIM de la salida entera frente a la entrada: %1.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>This app. is powered by :</source>
        <translation>Esta aplicación funciona con :</translation>
    </message>
    <message>
        <source>Buy me a coffee :</source>
        <translation>Invíteme a un café :</translation>
    </message>
    <message>
        <source>Send me an E-mail</source>
        <extracomment>A link that writes an e-mail to the developers</extracomment>
        <translation>Envíeme un correo</translation>
    </message>
    <message>
        <source>Version :</source>
        <extracomment>Until the window is shown, when the version number follows</extracomment>
        <translation>Versión :</translation>
    </message>
    <message>
        <source>Version : </source>
        <extracomment>The program&apos;s version number follows</extracomment>
        <translation>Versión : </translation>
    </message>
</context>
<context>
    <name>TEncoders_Frm</name>
    <message>
        <source>Encoders</source>
        <extracomment>The title of the window that lists ffmpeg&apos;s encoders</extracomment>
        <translation>Codificadores</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>A tab of the encoders window: the video encoders</extracomment>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>A tab of the encoders window: the audio encoders</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <extracomment>The encoders window&apos;s filter field, while empty</extracomment>
        <translation>Filtrar por nombre o descripción</translation>
    </message>
    <message>
        <source>being tried here...</source>
        <extracomment>A hardware encoder of the encoders window, while its trial runs</extracomment>
        <translation>probándose aquí...</translation>
    </message>
    <message>
        <source>works here</source>
        <extracomment>A hardware encoder of the encoders window that passed its trial on this computer</extracomment>
        <translation>funciona aquí</translation>
    </message>
    <message>
        <source>not available here</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial on this computer</extracomment>
        <translation>no disponible aquí</translation>
    </message>
    <message>
        <source>not available here: %1</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial; %1 is what ffmpeg said</extracomment>
        <translation>no disponible aquí: %1</translation>
    </message>
</context>
<context>
    <name>TFrame1</name>
    <message>
        <source>0 %</source>
        <extracomment>The share converted, until the conversion has begun</extracomment>
        <translation>0 %</translation>
    </message>
    <message>
        <source>Progress</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A tab of a file&apos;s panel: the time range to convert</extracomment>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Input Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Command Output</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s own output</extracomment>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s process id and memory</extracomment>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Convert all Video</source>
        <extracomment>Trim page: the whole file is converted</extracomment>
        <translation>Convertir todo el vídeo</translation>
    </message>
    <message>
        <source>Set Time to convert</source>
        <extracomment>Trim page: only the time range below is converted</extracomment>
        <translation>Convertir solo un intervalo</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Button beside a time of the range: plays the file in ffplay, and the time where it is quit is taken</extracomment>
        <translation>Fijar</translation>
    </message>
    <message>
        <source>Beginning Tme :   </source>
        <extracomment>Before the range&apos;s start time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Inicio :   </translation>
    </message>
    <message>
        <source>Ending Tme :   </source>
        <extracomment>Before the range&apos;s end time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Fin :   </translation>
    </message>
    <message>
        <source>Input File path :</source>
        <translation>Ruta del archivo de entrada :</translation>
    </message>
    <message>
        <source>Video :</source>
        <extracomment>Input Info page, before the probe: the video stream</extracomment>
        <translation>Vídeo :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <extracomment>Input Info page, before the probe: the audio stream</extracomment>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Duración :</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Tamaño del archivo :</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Small button: opens the input file&apos;s folder
----------
Small button: opens the output file&apos;s folder</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Output File path :</source>
        <translation>Ruta del archivo de salida :</translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Duración : </translation>
    </message>
    <message>
        <source>Estimated File size :</source>
        <translation>Tamaño estimado del archivo :</translation>
    </message>
    <message>
        <source>Estimated Conversion Time : </source>
        <translation>Tiempo de conversión estimado : </translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progreso : </translation>
    </message>
    <message>
        <source>Save Log</source>
        <extracomment>Button: saves ffmpeg&apos;s whole output to a text file</extracomment>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID de proceso :</translation>
    </message>
    <message>
        <source>Memory Usage  :</source>
        <extracomment>Process page, before ffmpeg runs (two spaces)</extracomment>
        <translation>Uso de memoria  :</translation>
    </message>
    <message>
        <source>File : </source>
        <translation>Archivo : </translation>
    </message>
    <message>
        <source>Input File path : </source>
        <translation>Ruta del archivo de entrada : </translation>
    </message>
    <message>
        <source>Video Codec : </source>
        <translation>Códec de vídeo : </translation>
    </message>
    <message>
        <source>Audio Codec : </source>
        <translation>Códec de audio : </translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamaño del archivo : </translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Button of a paused conversion</extracomment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button of a running conversion: stops ffmpeg until Resume</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Output File path : </source>
        <translation>Ruta del archivo de salida : </translation>
    </message>
    <message>
        <source>Its preset &quot;%1&quot; has been removed: choose another one.</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset was removed in the Presets Manager; %1 is its title</extracomment>
        <translation>Su perfil «%1» se ha eliminado: elija otro.</translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>Above a paused conversion&apos;s progress bar; %1 is the progress as it stood</extracomment>
        <translation>En pausa : %1</translation>
    </message>
    <message>
        <source>Goal...</source>
        <extracomment>A file&apos;s button beside its preset list: opens the choice of a size or quality the output is to have</extracomment>
        <translation>Objetivo...</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of a waiting file under Convert: encodes a short sample and predicts the output&apos;s size and time</extracomment>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Frames along the file</source>
        <extracomment>The Trim page&apos;s strip of frames, for screen readers</extracomment>
        <translation>Fotogramas a lo largo del archivo</translation>
    </message>
    <message>
        <source>Moment of the file</source>
        <extracomment>The Trim page&apos;s slider over the file&apos;s length, for screen readers</extracomment>
        <translation>Momento del archivo</translation>
    </message>
    <message>
        <source>Set as Beginning</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s beginning</extracomment>
        <translation>Fijar como inicio</translation>
    </message>
    <message>
        <source>Set as End</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s end</extracomment>
        <translation>Fijar como final</translation>
    </message>
    <message>
        <source>No frames to show: this file has no video.</source>
        <extracomment>The Trim page, in place of its strip of frames, for a file without pictures</extracomment>
        <translation>No hay fotogramas que mostrar: este archivo no tiene vídeo.</translation>
    </message>
    <message>
        <source>No frames to show: the file&apos;s length is unknown.</source>
        <extracomment>The Trim page, in place of its strip of frames</extracomment>
        <translation>No hay fotogramas que mostrar: la duración del archivo es desconocida.</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>The Trim page&apos;s picture of the moment the slider shows; %1 is its time (hh:mm:ss)</extracomment>
        <translation>Fotograma en %1</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <extracomment>Button of a file whose conversion failed or was aborted: it waits to be converted again</extracomment>
        <translation>Convertir de nuevo</translation>
    </message>
</context>
<context>
    <name>TMain_Frm</name>
    <message>
        <source>Drag&apos;n Drop Files Here !</source>
        <extracomment>The hint in the empty window</extracomment>
        <translation>¡Arrastre aquí los archivos!</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar&apos;s only menu, which holds every command</extracomment>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Menu item: adds a file, chosen in a file dialog</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <extracomment>Menu item: adds every video and audio file below a folder</extracomment>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Convert All</source>
        <extracomment>Menu item: queues every waiting file that has a preset</extracomment>
        <translation>Convertir todo</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <extracomment>Menu item: running conversions finish, the queued files go back to waiting</extracomment>
        <translation>Detener la cola</translation>
    </message>
    <message>
        <source>Pause All</source>
        <extracomment>Menu item: pauses every running conversion and holds the queue</extracomment>
        <translation>Pausar todo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <extracomment>Menu item: resumes every paused conversion</extracomment>
        <translation>Reanudar todo</translation>
    </message>
    <message>
        <source>Use One Preset For All...</source>
        <extracomment>Menu item: gives every waiting file the same preset</extracomment>
        <translation>Usar un perfil para todos...</translation>
    </message>
    <message>
        <source>Conversions At Once</source>
        <extracomment>Submenu: how many ffmpeg conversions run at the same time (1, 2, 4, 8...)</extracomment>
        <translation>Conversiones simultáneas</translation>
    </message>
    <message>
        <source>Output Folder...</source>
        <extracomment>Menu item: where converted files go (beside each input or into a chosen folder)</extracomment>
        <translation>Carpeta de salida...</translation>
    </message>
    <message>
        <source>When the queue ends</source>
        <extracomment>Submenu: what the computer does once Convert All has ended (nothing, quit, suspend, power off)</extracomment>
        <translation>Al terminar la cola</translation>
    </message>
    <message>
        <source>Preset Manager</source>
        <extracomment>Menu item: opens the window where presets (named ffmpeg commands) are edited</extracomment>
        <translation>Gestor de perfiles</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Menu item: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Mostrar codificadores</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: closes the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu bar entry: opens the About window</extracomment>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>No \exes dir in install Folder ?</source>
        <translation>¿No hay carpeta \exes en la carpeta de instalación?</translation>
    </message>
    <message>
        <source>   Queued : %1</source>
        <extracomment>Part of the status line, only while files are queued; %1 counts them</extracomment>
        <translation>   En cola : %1</translation>
    </message>
    <message>
        <source>   Paused : %1</source>
        <extracomment>Part of the status line, only while conversions are paused; %1 counts them</extracomment>
        <translation>   En pausa : %1</translation>
    </message>
    <message>
        <source>Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7</source>
        <extracomment>The status line: files counted by state; %2 is the queued part and %4 the paused part, each empty or its own text with its three leading spaces</extracomment>
        <translation>En espera : %1%2   Convirtiendo : %3%4   Cancelados : %5   Terminados : %6   Fallidos : %7</translation>
    </message>
    <message>
        <source>Really close ?</source>
        <translation>¿Seguro que desea cerrar?</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; is not UTF-8 text and no link to it could be made (%2): rename it to convert it.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>El nombre de &quot;%1&quot; no es texto UTF-8 y no se pudo crear un enlace a él (%2): cámbiele el nombre para convertirlo.</translation>
    </message>
    <message>
        <source>%1 (one per core)</source>
        <extracomment>In Conversions At Once: the choice of as many conversions as the computer has cores; %1 is that number</extracomment>
        <translation>%1 (una por núcleo)</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <extracomment>Checkable menu item: conversions run at a low CPU and disk priority</extracomment>
        <translation>Prioridad baja</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Salir del programa</translation>
    </message>
    <message>
        <source>Suspend</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer goes to sleep</extracomment>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer shuts down</extracomment>
        <translation>Apagar</translation>
    </message>
    <message numerus="yes">
        <source>%n files have no preset selected and were not queued.</source>
        <translation>
            <numerusform>%n archivo no tiene ningún perfil seleccionado y no se ha puesto en la cola.</numerusform>
            <numerusform>%n archivos no tienen ningún perfil seleccionado y no se han puesto en la cola.</numerusform>
        </translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>¡No hay ningún perfil seleccionado!</translation>
    </message>
    <message>
        <source>Use One Preset For All</source>
        <extracomment>The title of the dialog that Use One Preset For All... opens</extracomment>
        <translation>Usar un perfil para todos</translation>
    </message>
    <message>
        <source>Preset for every waiting file :</source>
        <translation>Perfil para todos los archivos en espera :</translation>
    </message>
    <message>
        <source>Convert All has ended : %1 converted, %2 failed</source>
        <extracomment>%1 and %2 count files; the parts for aborted and skipped files may follow, then a full stop</extracomment>
        <translation>La cola ha terminado : %1 convertidos, %2 fallidos</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 cancelados</translation>
    </message>
    <message>
        <source>, %1 skipped (output file exists)</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 omitidos (el archivo de salida existe)</translation>
    </message>
    <message>
        <source>No video or audio files found</source>
        <translation>No se encontraron archivos de vídeo ni de audio</translation>
    </message>
    <message>
        <source>No files added</source>
        <translation>No se añadió ningún archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files added</source>
        <translation>
            <numerusform>%n archivo añadido</numerusform>
            <numerusform>%n archivos añadidos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already loaded</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder; %1 counts files</extracomment>
        <translation>%1 ya cargados</translation>
    </message>
    <message numerus="yes">
        <source>%n not video or audio files</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder</extracomment>
        <translation>
            <numerusform>%n que no es de vídeo ni de audio</numerusform>
            <numerusform>%n que no son de vídeo ni de audio</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 skipped (%2)</source>
        <extracomment>Follows &quot;N files added&quot; after Add Folder: %1 counts the files skipped, %2 lists the reasons</extracomment>
        <translation>, %1 omitidos (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>No se pudo leer %n carpeta.</numerusform>
            <numerusform>No se pudieron leer %n carpetas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of files cannot be kept on disk (%1): after a crash it cannot be restored. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La lista de archivos no se puede guardar en disco (%1): tras un fallo no se podrá restaurar. Las conversiones continúan.</translation>
    </message>
    <message>
        <source>The list of files of the last session cannot be read (%1): the program starts without it.</source>
        <extracomment>%1 is why (e.g. &quot;not JSON: ...&quot;)</extracomment>
        <translation>No se puede leer la lista de archivos de la última sesión (%1): el programa se inicia sin ella.</translation>
    </message>
    <message>
        <source> It was kept as %1.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation> Se ha conservado como %1.</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n files of the last session?</source>
        <extracomment>Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)</extracomment>
        <translation>
            <numerusform>¿Restaurar %n archivo de la última sesión?</numerusform>
            <numerusform>¿Restaurar los %n archivos de la última sesión?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore and Continue</source>
        <extracomment>Button: restores the files and queues again what was queued or converting</extracomment>
        <translation>Restaurar y continuar</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Button: restores the files, nothing runs</extracomment>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: forgets the last session&apos;s files</extracomment>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Converted files now go beside each input file.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go beside their inputs</extracomment>
        <translation>Ahora los archivos convertidos se guardan junto a cada archivo de entrada.

¿Dónde deben guardarse?</translation>
    </message>
    <message>
        <source>Converted files now go to %1.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go into folder %1</extracomment>
        <translation>Ahora los archivos convertidos se guardan en %1.

¿Dónde deben guardarse?</translation>
    </message>
    <message>
        <source>Beside each input</source>
        <extracomment>Button: outputs go into the input&apos;s own folder</extracomment>
        <translation>Junto a cada entrada</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Elegir una carpeta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Files that came from Add Folder can keep the subfolders they were in, below %1.</source>
        <extracomment>%1 is the chosen output folder</extracomment>
        <translation>Los archivos añadidos con Añadir carpeta pueden conservar, dentro de %1, las subcarpetas en las que estaban.</translation>
    </message>
    <message>
        <source>Keep subfolders</source>
        <extracomment>Button: each output goes into the subfolder its input was in</extracomment>
        <translation>Conservar subcarpetas</translation>
    </message>
    <message>
        <source>All in one folder</source>
        <extracomment>Button: every output goes straight into the chosen folder</extracomment>
        <translation>Todo en una carpeta</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files, %2%</source>
        <extracomment>The window&apos;s title while Convert All runs: %1 files ended of %n, %2 the share done in percent</extracomment>
        <translation>
            <numerusform>%1 de %n archivo, %2%</numerusform>
            <numerusform>%1 de %n archivos, %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <extracomment>Follows the queue&apos;s progress in the window&apos;s title; %1 is a time (hh:mm:ss)</extracomment>
        <translation>, quedan %1</translation>
    </message>
    <message>
        <source>The outputs being written cannot be noted on disk (%1): were the program cut off, an incomplete output could be left in place. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Las salidas que se escriben no se pueden anotar en el disco (%1): si el programa se interrumpiera, podría quedar una salida incompleta. Las conversiones continúan.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Follows a list of commands or files; %n counts the ones not shown</extracomment>
        <translation>
            <numerusform>… y %n más</numerusform>
            <numerusform>… y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</source>
        <extracomment>Asked when restoring; %1 lists ffmpeg commands, one per line</extracomment>
        <translation>
            <numerusform>%n archivo de la última sesión iba a convertirse con una orden que ya no tiene ningún perfil:

%1

¿Convertirlo con ella?</numerusform>
            <numerusform>%n archivos de la última sesión iban a convertirse con una orden que ya no tiene ningún perfil:

%1

¿Convertirlos con ella?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session are missing:

%1</source>
        <extracomment>%1 lists files, one per line</extracomment>
        <translation>
            <numerusform>Falta %n archivo de la última sesión:

%1</numerusform>
            <numerusform>Faltan %n archivos de la última sesión:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>The window&apos;s title while Pause All holds the queue; %1 is the queue&apos;s progress</extracomment>
        <translation>En pausa : %1</translation>
    </message>
    <message>
        <source>Use One Goal For All...</source>
        <extracomment>Menu item: gives every waiting file the same goal (a size or a quality for its output)</extracomment>
        <translation>Un objetivo para todos...</translation>
    </message>
    <message>
        <source>Use One Goal For All</source>
        <extracomment>The title of the dialog that Use One Goal For All... opens</extracomment>
        <translation>Un objetivo para todos</translation>
    </message>
    <message>
        <source>Goal for every waiting file :</source>
        <translation>Objetivo para cada archivo en espera :</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting files keep their goal: their presets cannot take this one.</source>
        <translation>
            <numerusform>%n archivo en espera conserva su objetivo: su perfil no admite este.</numerusform>
            <numerusform>%n archivos en espera conservan su objetivo: sus perfiles no admiten este.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check Each Output</source>
        <extracomment>Checkable menu item: each output is decoded whole once converted, and one shorter than planned fails</extracomment>
        <translation>Comprobar cada salida</translation>
    </message>
    <message>
        <source>Watch Folder...</source>
        <extracomment>Menu item: opens the list of folders whose new files are converted on their own</extracomment>
        <translation>Vigilar carpeta...</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <extracomment>Button of the empty window, below &quot;Drag&apos;n Drop Files Here !&quot;: opens the Add dialog</extracomment>
        <translation>Añadir archivos...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu item (F1): a short help page with the command placeholders and the menu&apos;s items</extracomment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Video and audio files</source>
        <extracomment>The Add dialog&apos;s first filter, before its list of extensions</extracomment>
        <translation>Archivos de vídeo y audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The Add dialog&apos;s last filter, before &quot;(*)&quot;</extracomment>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Adds a file, chosen in a file dialog. Files can also be dropped on the window.</source>
        <extracomment>Help page: what Add does</extracomment>
        <translation>Añade un archivo, elegido en un diálogo de archivos. También se pueden soltar archivos en la ventana.</translation>
    </message>
    <message>
        <source>Adds every video and audio file below a folder.</source>
        <extracomment>Help page: what Add Folder... does</extracomment>
        <translation>Añade cada archivo de vídeo y audio dentro de una carpeta.</translation>
    </message>
    <message>
        <source>Queues every waiting file that has a preset; they convert a few at a time.</source>
        <extracomment>Help page: what Convert All does</extracomment>
        <translation>Pone en cola cada archivo en espera que tiene un perfil; se convierten unos pocos a la vez.</translation>
    </message>
    <message>
        <source>Lets the running conversions finish and puts the queued files back to waiting.</source>
        <extracomment>Help page: what Stop Queue does</extracomment>
        <translation>Deja terminar las conversiones en curso y devuelve a la espera los archivos en cola.</translation>
    </message>
    <message>
        <source>Pauses every running conversion (Resume All goes on).</source>
        <extracomment>Help page: what Pause All and Resume All do</extracomment>
        <translation>Pausa cada conversión en curso (Reanudar todo continúa).</translation>
    </message>
    <message>
        <source>Gives every waiting file the same preset.</source>
        <extracomment>Help page: what Use One Preset For All... does</extracomment>
        <translation>Da el mismo perfil a cada archivo en espera.</translation>
    </message>
    <message>
        <source>Gives every waiting file the same size or quality goal.</source>
        <extracomment>Help page: what Use One Goal For All... does</extracomment>
        <translation>Da el mismo objetivo de tamaño o calidad a cada archivo en espera.</translation>
    </message>
    <message>
        <source>How many files convert at the same time.</source>
        <extracomment>Help page: what Conversions At Once does</extracomment>
        <translation>Cuántos archivos se convierten a la vez.</translation>
    </message>
    <message>
        <source>Conversions leave the computer responsive to other programs.</source>
        <extracomment>Help page: what Low Priority does</extracomment>
        <translation>Las conversiones dejan el ordenador ágil para otros programas.</translation>
    </message>
    <message>
        <source>Where converted files go: beside each input, or into a chosen folder.</source>
        <extracomment>Help page: what Output Folder... does</extracomment>
        <translation>Adónde van los archivos convertidos: junto a cada entrada, o a una carpeta elegida.</translation>
    </message>
    <message>
        <source>Whether an output that is there already is refused, kept with a number added to the new one&apos;s name, or replaced once the new one is finished.</source>
        <extracomment>Help page: what If the Output Exists does</extracomment>
        <translation>Si una salida que ya existe se rechaza, se conserva añadiendo un número al nombre de la nueva, o se reemplaza cuando la nueva esté terminada.</translation>
    </message>
    <message>
        <source>What the computer does once Convert All has ended.</source>
        <extracomment>Help page: what When the queue ends does</extracomment>
        <translation>Qué hace el ordenador cuando Convertir todo ha terminado.</translation>
    </message>
    <message>
        <source>Decodes each output once converted; one shorter than planned fails.</source>
        <extracomment>Help page: what Check Each Output does</extracomment>
        <translation>Decodifica cada salida una vez convertida; una más corta de lo previsto falla.</translation>
    </message>
    <message>
        <source>Keeps folders watched while the window is open: each video or audio file that arrives and settles is converted with its folder&apos;s preset.</source>
        <extracomment>Help page: what Watch Folder... does</extracomment>
        <translation>Vigila carpetas mientras la ventana está abierta: cada archivo de vídeo o audio que llega y deja de cambiar se convierte con el perfil de su carpeta.</translation>
    </message>
    <message>
        <source>Edits the presets: named ffmpeg commands with placeholders.</source>
        <extracomment>Help page: what Preset Manager does</extracomment>
        <translation>Edita los perfiles: comandos de ffmpeg con nombre y marcadores.</translation>
    </message>
    <message>
        <source>Lists the encoders this ffmpeg has.</source>
        <extracomment>Help page: what Print Encoders does</extracomment>
        <translation>Enumera los codificadores de este ffmpeg.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <extracomment>Help page: what Exit does</extracomment>
        <translation>Cierra el programa.</translation>
    </message>
    <message>
        <source>If the Output Exists</source>
        <extracomment>Submenu beside Output Folder...: what becomes of a converted file&apos;s output that is there already</extracomment>
        <translation>Si la salida existe</translation>
    </message>
    <message>
        <source>Refuse</source>
        <extracomment>In &quot;If the Output Exists&quot;: the conversion is refused, as it always was</extracomment>
        <translation>Rechazar</translation>
    </message>
    <message>
        <source>Add a Number</source>
        <extracomment>In &quot;If the Output Exists&quot;: the new output is named &quot;name (1).mp4&quot;, the first free number</extracomment>
        <translation>Añadir un número</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>In &quot;If the Output Exists&quot;: the old file is replaced once the new one is finished</extracomment>
        <translation>Reemplazar</translation>
    </message>
</context>
<context>
    <name>TPresets_Manager</name>
    <message>
        <source>Presets Manager</source>
        <translation>Gestor de perfiles</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the selected preset up the list</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the selected preset down the list</extracomment>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: keeps the edits of the preset&apos;s title, description and command</extracomment>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a new preset to the list</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected preset</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Button: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Mostrar codificadores</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>Título :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Descripción :</translation>
    </message>
    <message>
        <source>Command :</source>
        <extracomment>A preset&apos;s ffmpeg command</extracomment>
        <translation>Comando :</translation>
    </message>
    <message>
        <source>Save this preset ? </source>
        <extracomment>Asked when another preset is picked while the edits are not saved</extracomment>
        <translation>¿Guardar este perfil? </translation>
    </message>
    <message>
        <source>Another window of the program has saved its presets since this list was read.

Keep both: its new presets are added at the end of this list, then saved.
Overwrite: the file gets this list only, and the other presets are lost.</source>
        <extracomment>&quot;Keep both&quot; and &quot;Overwrite&quot; name the dialog&apos;s buttons</extracomment>
        <translation>Otra ventana del programa ha guardado sus perfiles desde que se leyó esta lista.

Conservar ambos: sus perfiles nuevos se añaden al final de esta lista, que luego se guarda.
Sobrescribir: el archivo recibe solo esta lista y los demás perfiles se pierden.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conservar ambos</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing was saved: these fields belong to no preset of the list (none was selected, or it has been removed). Select a preset, then edit it.</source>
        <extracomment>Save in the Presets Manager when the fields hold no preset of the list</extracomment>
        <translation>No se ha guardado nada: estos campos no pertenecen a ningún perfil de la lista (no había ninguno seleccionado, o se ha eliminado). Seleccione un perfil y luego edítelo.</translation>
    </message>
    <message>
        <source>Fall back to software when a hardware encoder does not work here</source>
        <extracomment>Check box over a preset&apos;s command, right of its label: when the hardware encoder it names fails its trial on this computer, the software encoder of the same format is used instead</extracomment>
        <translation>Recurrir al software cuando un codificador por hardware no funcione aquí</translation>
    </message>
    <message>
        <source>New From Choices...</source>
        <extracomment>Button: makes a preset from choices (container, encoders, quality...) instead of a typed command</extracomment>
        <translation>Nuevo a partir de opciones...</translation>
    </message>
</context>
<context>
    <name>TVideoConversion</name>
    <message>
        <source>Cover art</source>
        <extracomment>What the Trim page&apos;s picture shows for an audio file</extracomment>
        <translation>Portada</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>What the Trim page&apos;s picture shows; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Fotograma en %1</translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>¡No hay ningún perfil seleccionado!</translation>
    </message>
    <message>
        <source>Do you really want to abort ?</source>
        <translation>¿Seguro que desea detener la conversión?</translation>
    </message>
    <message>
        <source>Convertion is running. Abort ?</source>
        <extracomment>Asked when a converting file&apos;s panel is closed (the misspelling is the program&apos;s own)</extracomment>
        <translation>La conversión está en curso. ¿Detenerla?</translation>
    </message>
    <message>
        <source>%1 convertion log.txt</source>
        <extracomment>The name Save Log proposes: %1 is the input&apos;s file name (the misspelling is the program&apos;s own)</extracomment>
        <translation>%1 registro de conversión.txt</translation>
    </message>
    <message>
        <source>Chose Folder</source>
        <extracomment>The title of Save Log&apos;s file dialog (the misspelling is the program&apos;s own)</extracomment>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>The file type in Save Log&apos;s file dialog; keep &quot;(*.txt)&quot;</extracomment>
        <translation>Archivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Beginning Time is greater than EndTime</source>
        <translation>El inicio es posterior al fin</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>On a restored file&apos;s Progress page: the file is not there any more</extracomment>
        <translation>no está</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that aborts the conversion. In a language where the word for &quot;cancel&quot; also means &quot;abort&quot;, say &quot;stop the conversion&quot; here and &quot;go on&quot; on the other.</extracomment>
        <translation>Detener la conversión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that lets the conversion go on</extracomment>
        <translation>Seguir convirtiendo</translation>
    </message>
    <message>
        <source>The goal %1 does not apply to this preset and was dropped: %2</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset cannot take its goal: %1 is the goal (&quot;≤ 25 MB&quot;), %2 why not, in a sentence</extracomment>
        <translation>El objetivo %1 no se aplica a este perfil y se ha descartado: %2</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>The title of a file&apos;s goal dialog</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>What the output of %1 is to be:</source>
        <extracomment>Over the choices of a file&apos;s goal dialog; %1 is the file&apos;s name</extracomment>
        <translation>Cómo debe ser la salida de %1:</translation>
    </message>
    <message>
        <source>Input at %1</source>
        <extracomment>Preview window, under the input&apos;s picture; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Entrada en %1</translation>
    </message>
    <message>
        <source>Sample at %1</source>
        <extracomment>Preview window, under the sample&apos;s picture; %1 is the input&apos;s time it shows (hh:mm:ss.fff)</extracomment>
        <translation>Muestra en %1</translation>
    </message>
    <message>
        <source>This command names no output file : there is no sample to make of it.</source>
        <extracomment>Preview pressed for a preset whose command names no output file (standard output, say)</extracomment>
        <translation>Este comando no nombra ningún archivo de salida: no hay muestra que hacer de él.</translation>
    </message>
    <message>
        <source>There is nothing to preview : the time to convert is empty.</source>
        <extracomment>Preview pressed for a file whose duration is unknown, or whose range starts past its end</extracomment>
        <translation>No hay nada que previsualizar: el tiempo a convertir está vacío.</translation>
    </message>
    <message>
        <source>Checked: %1 s long</source>
        <extracomment>Under a converted file&apos;s progress bar: its output was decoded whole; %1 is seconds</extracomment>
        <translation>Comprobada: %1 s</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>Under a converted file&apos;s progress bar: the whole output measured against the input; %1 is 0..1</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>Under a converted file&apos;s progress bar, after its SSIM; %1 is the encoder&apos;s value a quality search chose</extracomment>
        <translation>valor de calidad %1</translation>
    </message>
    <message>
        <source>Beginning: %1</source>
        <extracomment>Under the Trim page&apos;s first picture; %1 is the range&apos;s beginning (hh:mm:ss)</extracomment>
        <translation>Inicio: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <extracomment>Under the Trim page&apos;s second picture; %1 is the range&apos;s end (hh:mm:ss)</extracomment>
        <translation>Final: %1</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the beginning</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s beginning opens it</extracomment>
        <translation>Salir (q) en el momento que será el inicio</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the end</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s end opens it</extracomment>
        <translation>Salir (q) en el momento que será el final</translation>
    </message>
</context>
<context>
    <name>WatchFolders_Frm</name>
    <message>
        <source>Watch Folders</source>
        <extracomment>The title of the window that Menu → Watch Folder... opens</extracomment>
        <translation>Carpetas vigiladas</translation>
    </message>
    <message>
        <source>While the window is open, the video and audio files that arrive in these folders are converted on their own, once they are complete.</source>
        <extracomment>Above the list of watched folders</extracomment>
        <translation>Mientras la ventana está abierta, los archivos de vídeo y audio que llegan a estas carpetas se convierten solos, una vez completos.</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Columns of the list of watched folders: the folder, the preset its files get, where their outputs go</extracomment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Preajuste</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Carpeta de salida</translation>
    </message>
    <message>
        <source>Folder :</source>
        <extracomment>A label before the folder to watch</extracomment>
        <translation>Carpeta :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Preset :</source>
        <extracomment>A label before the list of presets</extracomment>
        <translation>Preajuste :</translation>
    </message>
    <message>
        <source>Output folder :</source>
        <extracomment>A label before the folder the outputs go to</extracomment>
        <translation>Carpeta de salida :</translation>
    </message>
    <message>
        <source>As Output Folder... says</source>
        <extracomment>Shown in the empty output folder field</extracomment>
        <translation>Como diga Carpeta de salida...</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds the folder, preset and output folder above to the list</extracomment>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected folder from the list</extracomment>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder: choose the folder to watch.</source>
        <extracomment>%1 is what was typed or chosen as the folder to watch</extracomment>
        <translation>&quot;%1&quot; no es una carpeta: elija la carpeta que vigilar.</translation>
    </message>
    <message>
        <source>%1 is watched already: remove it first to change its preset or output folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>%1 ya se vigila: quítela primero para cambiar su preajuste o su carpeta de salida.</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>inotify is not available (%1): new files are found by the rescans alone</source>
        <extracomment>--watch: %1 is the system&apos;s reason; the folder is then scanned every minute instead</extracomment>
        <translation>inotify no está disponible (%1): solo los recorridos periódicos encuentran los archivos nuevos</translation>
    </message>
    <message>
        <source>no more inotify watches (fs.inotify.max_user_watches): the files of %1 are found by the rescans alone</source>
        <extracomment>--watch: %1 is a folder&apos;s path; keep fs.inotify.max_user_watches as it is</extracomment>
        <translation>no quedan vigilancias de inotify (fs.inotify.max_user_watches): solo los recorridos periódicos encuentran los archivos de %1</translation>
    </message>
    <message>
        <source>cannot note what became of %1</source>
        <extracomment>--watch: %1 is a file&apos;s path and the system&apos;s reason after &quot; : &quot;</extracomment>
        <translation>no se puede anotar qué fue de %1</translation>
    </message>
</context>
<context>
    <name>presets_Unit</name>
    <message>
        <source>Argument out of range</source>
        <extracomment>A presets file with nothing in it that can be read</extracomment>
        <translation>Argumento fuera de rango</translation>
    </message>
</context>
</TS>
