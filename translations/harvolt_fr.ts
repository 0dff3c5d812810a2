<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>BatchRunner</name>
    <message>
        <source>The duration is unknown, so the range has no end</source>
        <extracomment>A file given --from without --to, whose probe found no duration</extracomment>
        <translation>La durée est inconnue, la plage n&apos;a donc pas de fin</translation>
    </message>
    <message>
        <source>The output could not be noted as being written (%1) : were this run cut off, its incomplete output would look finished</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossible de noter le fichier de sortie comme en cours d&apos;écriture (%1) : si cette exécution était interrompue, le fichier de sortie incomplet semblerait terminé</translation>
    </message>
    <message>
        <source>The output file could not be noted (%1) : were this run cut off, its incomplete output would be left in place</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Impossible de noter le fichier de sortie (%1) : si cette exécution était interrompue, le fichier de sortie incomplet resterait en place</translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run could not be removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Impossible de supprimer le fichier de sortie incomplet d&apos;une exécution interrompue : </translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Fichier de sortie incomplet d&apos;une exécution interrompue supprimé : </translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : the program writing it still runs (process %1)</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>Fichier de sortie laissé en place, peut-être inachevé : le programme qui l&apos;écrit est toujours en cours d&apos;exécution (processus %1)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : it was being written on %1 (process %2)</source>
        <extracomment>%1 is a computer&apos;s name, %2 a process id</extracomment>
        <translation>Fichier de sortie laissé en place, peut-être inachevé : il était en cours d&apos;écriture sur %1 (processus %2)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : a run that was cut off had begun writing it ; delete it to convert the file again</source>
        <translation>Fichier de sortie laissé en place, peut-être inachevé : une exécution interrompue avait commencé à l&apos;écrire ; supprimez-le pour convertir à nouveau le fichier</translation>
    </message>
    <message>
        <source>Nothing to estimate: the stretch to convert is empty</source>
        <extracomment>--estimate: a file whose range (or duration) leaves nothing to encode a sample of</extracomment>
        <translation>Rien à estimer : la partie à convertir est vide</translation>
    </message>
    <message>
        <source>Nothing to estimate: the command names no output file</source>
        <extracomment>--estimate: a preset whose command names no output file</extracomment>
        <translation>Rien à estimer : la commande ne nomme aucun fichier de sortie</translation>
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
        <translation>Convertit des fichiers vidéo et audio à l&apos;aide de préréglages ffmpeg.

Sans --convert, ouvre la fenêtre avec une tâche par FICHIER. Avec --convert,
convertit chaque FICHIER avec la commande d&apos;un préréglage, sans fenêtre : au
plus N fichiers à la fois, la progression de chacun sur la sortie d&apos;erreur
standard (une barre par fichier dans un terminal, des lignes simples sinon) et
un récapitulatif à la fin. Un DOSSIER désigne tous les fichiers vidéo et audio
qu&apos;il contient, sous-dossiers compris, dans l&apos;ordre naturel. Les fichiers de
sortie vont là où la commande du préréglage les place, ou dans --output-dir ;
un fichier dont le fichier de sortie existe déjà est refusé, jamais écrasé
(avec --skip-existing, il compte comme converti).</translation>
    </message>
    <message>
        <source>Convert the FILEs without a window.</source>
        <extracomment>--help: --convert</extracomment>
        <translation>Convertir chaque FICHIER sans ouvrir de fenêtre.</translation>
    </message>
    <message>
        <source>The preset to convert with, by its title.</source>
        <extracomment>--help: --preset TITLE</extracomment>
        <translation>Le préréglage à utiliser, désigné par son titre.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>--help: the value of --preset, named in its description</extracomment>
        <translation>TITRE</translation>
    </message>
    <message>
        <source>Convert at most N files at once (default: half the cores, at least one).</source>
        <extracomment>--help: --jobs N</extracomment>
        <translation>Convertir au plus N fichiers à la fois (par défaut : la moitié des cœurs, au moins un).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>--help: the value of --jobs, named in its description</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Convert from this time of each file on (default: its beginning). TIME is seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5).</source>
        <extracomment>--help: --from TIME; keep the examples of times as they are</extracomment>
        <translation>Convertir chaque fichier à partir de cet instant (par défaut : son début). TEMPS s&apos;exprime en secondes (90, 90.5), en MM:SS ou en HH:MM:SS, avec une fraction facultative (00:01:30.5).</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>--help: the value of --from and --to, named in their descriptions</extracomment>
        <translation>TEMPS</translation>
    </message>
    <message>
        <source>Convert up to this time of each file (default: its end); at or past the end, up to the very end.</source>
        <extracomment>--help: --to TIME</extracomment>
        <translation>Convertir chaque fichier jusqu&apos;à cet instant (par défaut : sa fin) ; à la fin ou au-delà, jusqu&apos;à la toute fin.</translation>
    </message>
    <message>
        <source>Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by itself goes straight into DIR, a file found below a FOLDER keeps the subfolders it is in below that FOLDER.</source>
        <extracomment>--help: --output-dir DIR</extracomment>
        <translation>Placer les fichiers de sortie dans RÉP (créé s&apos;il n&apos;existe pas) au lieu de les mettre à côté de chaque fichier d&apos;entrée : un FICHIER donné seul va directement dans RÉP, un fichier trouvé sous un DOSSIER conserve dans RÉP les sous-dossiers où il se trouve sous ce DOSSIER.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>--help: the value of --output-dir, named in its description</extracomment>
        <translation>RÉP</translation>
    </message>
    <message>
        <source>Print the title and command of every preset, one preset a line.</source>
        <extracomment>--help: --list-presets</extracomment>
        <translation>Afficher le titre et la commande de chaque préréglage, un préréglage par ligne.</translation>
    </message>
    <message>
        <source>Read the presets from FILE instead of the user&apos;s presets.xml.</source>
        <extracomment>--help: --presets FILE</extracomment>
        <translation>Lire les préréglages depuis FICHIER au lieu du presets.xml de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value of --presets, named in its description
----------
--help: the files given</extracomment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>Video or audio files, and folders standing for every video and audio file below them.</source>
        <extracomment>--help: what the FILE arguments may be</extracomment>
        <translation>Fichiers vidéo ou audio, et dossiers désignant tous les fichiers vidéo et audio qu&apos;ils contiennent, sous-dossiers compris.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <extracomment>--help: the usage line&apos;s files; FILE as in the description</extracomment>
        <translation>[FICHIER...]</translation>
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
Code de retour :
  0    tous les fichiers ont été convertis (ou l&apos;aide, la version ou la liste a
       été affichée)
  1    un fichier a échoué ou a été refusé car son fichier de sortie existe, ou
       un DOSSIER ne contenait aucun fichier vidéo ou audio ou n&apos;a pu être lu
  2    erreur d&apos;utilisation : option ou préréglage inconnu, temps invalide,
       aucun fichier, préréglages illisibles, dossier de sortie impossible à
       créer
  130  interrompu par Ctrl-C : chaque ffmpeg lancé a été arrêté et son fichier
       de sortie incomplet supprimé (128 + le numéro du signal pour SIGTERM et
       SIGHUP)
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
Exemples :
  harvolt-video-converter --convert --preset &quot;H.264 / AAC MP4&quot; *.mov
       convertit tous les fichiers .mov du dossier, deux à la fois sur une
       machine à quatre cœurs
  harvolt-video-converter --convert --preset &quot;Stream copy to MKV&quot; --from 00:01:00 --to 00:02:30 talk.mp4
       copie une minute et demie de talk.mp4 dans copy_talk.mkv, à côté de lui
  harvolt-video-converter --convert --preset &quot;Audio only - MP3&quot; --output-dir /srv/mp3 --skip-existing /srv/flac
       convertit tous les fichiers sous /srv/flac dans les mêmes sous-dossiers
       de /srv/mp3 ; relancée, elle ne convertit que ce qui manque encore
</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>du texte</translation>
    </message>
    <message>
        <source>a CDATA section</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>une section CDATA</translation>
    </message>
    <message>
        <source>a comment</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>un commentaire</translation>
    </message>
    <message>
        <source>an XML declaration</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>une déclaration XML</translation>
    </message>
    <message>
        <source>a document type</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>une déclaration de type de document</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in a presets file</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a presets file is refused, after &quot;Cannot read the presets of FILE : &quot;</extracomment>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>not well-formed XML at %1: %2</source>
        <extracomment>%1 is where (&quot;line 3, column 7&quot;), %2 the XML reader&apos;s own words</extracomment>
        <translation>XML mal formé (%1) : %2</translation>
    </message>
    <message>
        <source>not a presets file: it begins with %1 (%2), not &lt;Presets&gt;</source>
        <extracomment>%1 is an element (&lt;Something&gt;), %2 where; keep the XML names as they are</extracomment>
        <translation>ce n&apos;est pas un fichier de préréglages : il commence par %1 (%2), et non par &lt;Presets&gt;</translation>
    </message>
    <message>
        <source>&lt;Presets&gt; must begin the file, not %1 (%2)</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names as they are</extracomment>
        <translation>&lt;Presets&gt; doit se trouver au début du fichier, et non %1 (%2)</translation>
    </message>
    <message>
        <source>%1 in the &lt;%2&gt; of preset %3 (%4), which holds only text</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 an element&apos;s name, %3 the preset&apos;s number, %4 where</extracomment>
        <translation>%1 dans l&apos;élément &lt;%2&gt; du préréglage %3 (%4), qui ne contient que du texte</translation>
    </message>
    <message>
        <source>%1 in preset %2 (%3), which holds only &lt;Title&gt;, &lt;Description&gt; and &lt;Command&gt;</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 the preset&apos;s number, %3 where; keep the XML names</extracomment>
        <translation>%1 dans le préréglage %2 (%3), qui ne contient que &lt;Title&gt;, &lt;Description&gt; et &lt;Command&gt;</translation>
    </message>
    <message>
        <source>%1 between the presets (%2), where only &lt;Preset&gt; entries go</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names</extracomment>
        <translation>%1 entre les préréglages (%2), où seules des entrées &lt;Preset&gt; sont admises</translation>
    </message>
    <message>
        <source>preset %1 has a second &lt;%2&gt; (%3)</source>
        <extracomment>%1 is the preset&apos;s number, %2 an element&apos;s name, %3 where</extracomment>
        <translation>le préréglage %1 a un second élément &lt;%2&gt; (%3)</translation>
    </message>
    <message>
        <source>the file holds no presets</source>
        <translation>le fichier ne contient aucun préréglage</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no title</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>le préréglage %1 (%2) n&apos;a pas de titre</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no command</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>le préréglage %1 (%2) n&apos;a pas de commande</translation>
    </message>
    <message>
        <source>the file is cut off in preset %1 (it ends at %2)</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>le fichier est tronqué dans le préréglage %1 (fin : %2)</translation>
    </message>
    <message>
        <source>the file is cut off before &lt;/Presets&gt; (it ends at %1)</source>
        <extracomment>%1 is where</extracomment>
        <translation>le fichier est tronqué avant &lt;/Presets&gt; (fin : %1)</translation>
    </message>
    <message>
        <source>preset %1 (%2) would not be read as written: keep its title and command plain text, with &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; for those characters</source>
        <extracomment>%1 is the preset&apos;s number, %2 where; keep the XML entities as they are</extracomment>
        <translation>le préréglage %1 (%2) ne serait pas lu tel qu&apos;il est écrit : écrivez son titre et sa commande en texte brut, avec &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; pour ces caractères</translation>
    </message>
    <message>
        <source>No presets file &quot;%1&quot;</source>
        <extracomment>%1 is the path given to --presets</extracomment>
        <translation>Fichier de préréglages « %1 » introuvable</translation>
    </message>
    <message>
        <source>Cannot read the presets of &quot;%1&quot; : %2</source>
        <extracomment>%1 is a presets file&apos;s path, %2 why</extracomment>
        <translation>Impossible de lire les préréglages de « %1 » : %2</translation>
    </message>
    <message>
        <source>no video or audio file</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>aucun fichier vidéo ou audio</translation>
    </message>
    <message numerus="yes">
        <source>%n video or audio files</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>
            <numerusform>%n fichier vidéo ou audio</numerusform>
            <numerusform>%n fichiers vidéo ou audio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n other files left out</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n autre fichier ignoré</numerusform>
            <numerusform>, %n autres fichiers ignorés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n folders could not be read</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n dossier illisible</numerusform>
            <numerusform>, %n dossiers illisibles</numerusform>
        </translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1
Try &apos;harvolt-video-converter --help&apos;.
</source>
        <extracomment>A usage error: %1 says what is wrong; keep the program&apos;s name and --help</extracomment>
        <translation>harvolt-video-converter : %1
Saisissez « harvolt-video-converter --help » pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>No preset is titled &quot;%1&quot; (--list-presets lists them)</source>
        <extracomment>%1 is the title given to --preset</extracomment>
        <translation>Aucun préréglage n&apos;a pour titre « %1 » (--list-presets les affiche)</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1 presets are titled &quot;%2&quot; in &quot;%3&quot;; the first (preset %4 of %5) is used
</source>
        <extracomment>%1 (two or more) presets have the title %2 in the presets file %3; %4 is the first one&apos;s number, %5 how many presets the file holds</extracomment>
        <translation>harvolt-video-converter : %1 préréglages ont pour titre « %2 » dans « %3 » ; le premier (préréglage %4 sur %5) est utilisé
</translation>
    </message>
    <message>
        <source>Cannot make the output folder &quot;%1&quot;</source>
        <extracomment>%1 is the folder given to --output-dir</extracomment>
        <translation>Impossible de créer le dossier de sortie « %1 »</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1: its name is not UTF-8 and no link to it could be made (%2)
</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>harvolt-video-converter : %1 : son nom n&apos;est pas en UTF-8 et aucun lien vers ce fichier n&apos;a pu être créé (%2)
</translation>
    </message>
    <message>
        <source>--list-presets and --convert cannot go together</source>
        <translation>--list-presets et --convert ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --list-presets</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 s&apos;utilise avec --convert, pas avec --list-presets</translation>
    </message>
    <message>
        <source>--list-presets takes no files</source>
        <translation>--list-presets n&apos;accepte aucun fichier</translation>
    </message>
    <message>
        <source>nothing to do: give --convert, --list-presets, --help or --version</source>
        <translation>rien à faire : indiquez --convert, --list-presets, --help ou --version</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 s&apos;utilise avec --convert</translation>
    </message>
    <message>
        <source>--presets goes with --convert or --list-presets</source>
        <translation>--presets s&apos;utilise avec --convert ou --list-presets</translation>
    </message>
    <message>
        <source>--convert needs --preset TITLE</source>
        <translation>--convert nécessite --preset TITRE</translation>
    </message>
    <message>
        <source>--output-dir wants a folder</source>
        <translation>--output-dir attend un dossier</translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number allowed, %2 what was given</extracomment>
        <translation>--jobs attend un nombre de 1 à %1, et non « %2 »</translation>
    </message>
    <message>
        <source>--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not &quot;%2&quot;</source>
        <extracomment>%1 is &quot;from&quot; or &quot;to&quot; (the option&apos;s name without its dashes), %2 what was given</extracomment>
        <translation>--%1 attend un temps tel que 90, 1:30 ou 00:01:30.5 (moins de 24 heures), et non « %2 »</translation>
    </message>
    <message>
        <source>--to %1 does not come after --from %2</source>
        <extracomment>%1 and %2 are times (hh:mm:ss)</extracomment>
        <translation>--to %1 n&apos;est pas postérieur à --from %2</translation>
    </message>
    <message>
        <source>--convert needs at least one FILE</source>
        <translation>--convert nécessite au moins un FICHIER</translation>
    </message>
    <message>
        <source>Usage: harvolt-video-converter [options] [FILE...]</source>
        <extracomment>--help&apos;s first line; keep the program&apos;s name, and &quot;[FILE...]&quot; as the usage line&apos;s files are written</extracomment>
        <translation>Utilisation : harvolt-video-converter [options] [FICHIER...]</translation>
    </message>
    <message>
        <source>Count a file whose output exists as converted instead of refusing it, so that the same command run again finishes a batch that was stopped. An output that a killed run (SIGKILL, a power cut) left unfinished is deleted and converted again; one made from another input is never counted.</source>
        <extracomment>--help: --skip-existing</extracomment>
        <translation>Compter comme converti un fichier dont la sortie existe, au lieu de le refuser, afin que la même commande relancée termine un lot interrompu. Une sortie qu&apos;une exécution tuée (SIGKILL, coupure de courant) a laissée inachevée est supprimée et convertie à nouveau ; une sortie faite à partir d&apos;une autre entrée ne compte jamais.</translation>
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
Fichiers :
  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml
       les préréglages ; s&apos;il n&apos;existe pas au démarrage, les préréglages par
       défaut y sont copiés depuis share/harvolt-video-converter/presets.xml
  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/
       à qui est chaque fichier de sortie, un petit fichier chacun : grâce à
       lui --skip-existing distingue une sortie laissée inachevée par une
       exécution tuée d&apos;une sortie terminée, et une sortie faite d&apos;une autre
       entrée de celle de cette entrée
</translation>
    </message>
    <message>
        <source>Make each output at most SIZE, audio and container included, by the video&apos;s rate in two passes: 700M, 1.4G, 25MB (k, M, G are powers of 1000; KiB, MiB, GiB of 1024). An audio-only preset gets it as its audio&apos;s rate.</source>
        <extracomment>--help: --target-size SIZE; keep the examples of sizes as they are</extracomment>
        <translation>Rendre chaque sortie d&apos;au plus SIZE, audio et conteneur compris, par le débit de la vidéo en deux passes : 700M, 1.4G, 25MB (k, M, G sont des puissances de 1000 ; KiB, MiB, GiB de 1024). Un préréglage audio seul le reçoit comme débit de son audio.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>--help: the value of --target-size, named in its description</extracomment>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>Make each output at least this good, at the least size: the encoder&apos;s quality value is searched on samples of the file until the worst one reaches an SSIM (above 0, at most 1) or a LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</source>
        <extracomment>--help: --target-quality SSIM|LEVEL; keep the level names and numbers as they are</extracomment>
        <translation>Rendre chaque sortie au moins aussi bonne, à la plus petite taille : la valeur de qualité de l&apos;encodeur est cherchée sur des échantillons du fichier jusqu&apos;à ce que le pire atteigne un SSIM (au-dessus de 0, au plus 1) ou un niveau LEVEL : visually-lossless (0.99), high (0.98), good (0.96).</translation>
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
        <translation>harvolt-video-converter : le préréglage « %1 » ne peut pas prendre %2 : %3
</translation>
    </message>
    <message>
        <source>--target-size and --target-quality cannot go together</source>
        <translation>--target-size et --target-quality ne peuvent pas aller ensemble</translation>
    </message>
    <message>
        <source>--target-size wants a size such as 700M, 1.4G or 25MB, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the examples as they are</extracomment>
        <translation>--target-size attend une taille telle que 700M, 1.4G ou 25MB, pas « %1 »</translation>
    </message>
    <message>
        <source>--target-quality wants an SSIM above 0 and at most 1 (0.98) or a level (visually-lossless, high, good), not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the level names and numbers as they are</extracomment>
        <translation>--target-quality attend un SSIM au-dessus de 0 et au plus 1 (0.98) ou un niveau (visually-lossless, high, good), pas « %1 »</translation>
    </message>
    <message>
        <source>Convert nothing: encode a sample of each file (10 s, from --from or around its middle) with the preset and print the whole output&apos;s predicted size and encoding time, and the sample&apos;s SSIM against the input, a line per file on standard output, then their sums. The exit status is a conversion&apos;s, for the estimates.</source>
        <extracomment>--help: --estimate</extracomment>
        <translation>Ne rien convertir : encoder un échantillon de chaque fichier (10 s, à partir de --from ou autour de son milieu) avec le préréglage et afficher la taille et la durée d&apos;encodage prévues de la sortie entière, ainsi que le SSIM de l&apos;échantillon par rapport à l&apos;entrée, une ligne par fichier sur la sortie standard, puis les totaux. Le code de sortie est celui d&apos;une conversion, pour les estimations.</translation>
    </message>
    <message>
        <source>Decode each output whole once converted: one shorter than planned (by more than a frame), or one that does not decode, counts as failed.</source>
        <extracomment>--help: --verify</extracomment>
        <translation>Décoder chaque sortie en entier une fois convertie : une sortie plus courte que prévu (de plus d&apos;une image), ou qui ne se décode pas, compte comme un échec.</translation>
    </message>
    <message>
        <source>Write every event of the batch as one line of JSON on standard output instead of the progress on standard error: each file&apos;s start (its command as a list of arguments), progress, notes and end, and the summary (see JSON OUTPUT below).</source>
        <extracomment>--help: --json</extracomment>
        <translation>Écrire chaque événement du lot comme une ligne de JSON sur la sortie standard au lieu de la progression sur la sortie d&apos;erreur : le début de chaque fichier (sa commande comme liste d&apos;arguments), sa progression, ses notes et sa fin, puis le résumé (voir SORTIE JSON plus bas).</translation>
    </message>
    <message>
        <source>Run nothing: print, for each file, the output it would make and the command that would make it, or why it would be refused. No ffmpeg is started, so what only the file&apos;s probe tells (its length, an encoder ffmpeg lacks) is not checked. The exit status is a conversion&apos;s, for the plans.</source>
        <extracomment>--help: --dry-run</extracomment>
        <translation>Ne rien exécuter : afficher, pour chaque fichier, la sortie qu&apos;il donnerait et la commande qui la ferait, ou pourquoi il serait refusé. Aucun ffmpeg n&apos;est lancé : ce que seule l&apos;analyse du fichier dit (sa durée, un encodeur absent de ffmpeg) n&apos;est donc pas vérifié. Le code de sortie est celui d&apos;une conversion, pour les plans.</translation>
    </message>
    <message>
        <source>--dry-run and --estimate cannot go together</source>
        <translation>--dry-run et --estimate ne vont pas ensemble</translation>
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
Sortie JSON:
  Avec --json, chaque ligne de la sortie standard est un objet JSON, que nomme
  son &quot;event&quot;. Ceux d&apos;un fichier ont &quot;index&quot; (à partir de 1), &quot;count&quot;, &quot;input&quot;.
  start     &quot;output&quot;, &quot;command&quot; (les arguments, le programme en premier)
  progress  &quot;percent&quot;, &quot;elapsed_seconds&quot; et, si connus, &quot;remaining_seconds&quot;,
            &quot;time_done_seconds&quot;, &quot;speed&quot;, &quot;output_bytes&quot;, &quot;estimated_bytes&quot;
  note      &quot;text&quot;: une ligne du programme lui-même sur le fichier
  estimate  (--estimate) &quot;predicted_bytes&quot;, &quot;predicted_seconds&quot;,
            &quot;length_seconds&quot;, &quot;ssim&quot;, &quot;quality_value&quot;
  plan      (--dry-run) &quot;output&quot;, &quot;command&quot;, &quot;outcome&quot;: ce que ferait son début
  end       &quot;outcome&quot;: &quot;kind&quot; (converted, failed, refused, aborted,
            not-started), &quot;cause&quot;, &quot;failure&quot;, &quot;exit_code&quot;, &quot;reason&quot;,
            &quot;output&quot;, &quot;measures&quot;
  summary   &quot;converted&quot;, &quot;already_converted&quot;, &quot;failed&quot;, &quot;refused_existing&quot;,
            &quot;aborted&quot;, &quot;not_started&quot;, &quot;outputs_removed&quot;, &quot;interrupted&quot;,
            &quot;exit_code&quot;, et &quot;dry_run&quot; pour un essai à blanc
  Un chiffre inconnu est omis. Tailles en octets, durées en secondes.
</translation>
    </message>
    <message>
        <source>Convert every video or audio file that appears below DIR (new subfolders too) with --preset, without a window, until stopped (SIGTERM, Ctrl-C): once it has settled (see --settle); names of files still coming (.part, .crdownload, .tmp, a trailing ~, hidden ones) wait for their final name. The files there at the start count too. A file is converted once, also across restarts; one that failed, again once it changes. Takes --preset, --output-dir, --jobs, --settle and the conversion&apos;s options, no FILEs.</source>
        <extracomment>--help: --watch DIR</extracomment>
        <translation>Convertir sans fenêtre avec --preset chaque fichier vidéo ou audio qui apparaît sous RÉP (nouveaux sous-dossiers compris), jusqu&apos;à l&apos;arrêt (SIGTERM, Ctrl-C) : une fois stabilisé (voir --settle) ; les noms de fichiers encore en cours d&apos;arrivée (.part, .crdownload, .tmp, un ~ final, fichiers cachés) attendent leur nom définitif. Les fichiers présents au départ comptent aussi. Un fichier est converti une fois, même d&apos;un redémarrage à l&apos;autre ; un fichier en échec l&apos;est de nouveau dès qu&apos;il change. Prend --preset, --output-dir, --jobs, --settle et les options de conversion, aucun FICHIER.</translation>
    </message>
    <message>
        <source>DIR</source>
        <comment>the folder watched</comment>
        <extracomment>--help: the value of --watch, named in its description: the folder watched</extracomment>
        <translation>RÉP</translation>
    </message>
    <message>
        <source>With --watch: a file is converted once its size and modification time have not changed for SECONDS (default 10) and no process of this user has it open for writing.</source>
        <extracomment>--help: --settle SECONDS</extracomment>
        <translation>Avec --watch : un fichier est converti quand sa taille et sa date de modification n&apos;ont pas changé depuis SECONDES (10 par défaut) et qu&apos;aucun processus de cet utilisateur ne l&apos;a ouvert en écriture.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>--help: the value of --settle, named in its description</extracomment>
        <translation>SECONDES</translation>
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
Surveiller un dossier :
  harvolt-video-converter --watch ~/Camera --preset &quot;H.264 / AAC MP4&quot; --output-dir ~/Converted
       convertit ce qui arrive dans ~/Camera vers ~/Converted jusqu&apos;à l&apos;arrêt ; code
       de sortie 128 + le numéro du signal (143 pour SIGTERM), 2 pour une erreur
       d&apos;utilisation ou un RÉP illisible. Ses sorties ne sont jamais reconverties,
       même sous RÉP. inotify signale les nouveaux fichiers ; tout le dossier est
       reparcouru chaque minute pour ce qu&apos;inotify manque (systèmes de fichiers
       réseau). HARVOLT_WATCH_RESCAN_ONLY=1 se passe d&apos;inotify,
       HARVOLT_WATCH_RESCAN_SECONDS règle le rythme des parcours. Le sort de chaque
       fichier est gardé dans
       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/
</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it is no folder that can be read</source>
        <extracomment>%1 is the folder given to --watch</extracomment>
        <translation>Impossible de surveiller « %1 » : ce n&apos;est pas un dossier lisible</translation>
    </message>
    <message>
        <source>Watching %1 (files settle for %2 s)
</source>
        <extracomment>--watch has begun; %1 is the folder, %2 the settle time in seconds</extracomment>
        <translation>Surveillance de %1 (stabilisation des fichiers : %2 s)
</translation>
    </message>
    <message>
        <source>--watch and %1 cannot go together</source>
        <extracomment>%1 is --convert or --list-presets</extracomment>
        <translation>--watch et %1 ne vont pas ensemble</translation>
    </message>
    <message>
        <source>--watch wants a folder</source>
        <translation>--watch attend un dossier</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --watch</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 va avec --convert, pas avec --watch</translation>
    </message>
    <message>
        <source>--settle wants seconds above 0, at most %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number of seconds allowed, %2 what was given</extracomment>
        <translation>--settle attend des secondes au-dessus de 0, au plus %1, pas « %2 »</translation>
    </message>
    <message>
        <source>--watch takes no FILEs: it converts what appears in its folder</source>
        <translation>--watch ne prend aucun FICHIER : il convertit ce qui apparaît dans son dossier</translation>
    </message>
    <message>
        <source>--watch needs --preset TITLE</source>
        <translation>--watch a besoin de --preset TITRE</translation>
    </message>
    <message>
        <source>--settle goes with --watch</source>
        <translation>--settle va avec --watch</translation>
    </message>
    <message>
        <source>What becomes of a file whose output exists: refuse it (the default), number the new output (&quot;name (1).mp4&quot;, the first free one), or replace the old output once the new one is finished (written beside it meanwhile: a failed or stopped run leaves the old one as it was). Not with --skip-existing.</source>
        <extracomment>--help: --if-exists RULE; keep refuse, number and replace as they are</extracomment>
        <translation>Ce que devient un fichier dont la sortie existe déjà : le refuser (refuse, par défaut), numéroter la nouvelle sortie (number : « name (1).mp4 », le premier numéro libre) ou remplacer l&apos;ancienne sortie une fois la nouvelle terminée (replace : écrite à côté entre-temps ; une exécution échouée ou arrêtée laisse l&apos;ancienne telle quelle). Pas avec --skip-existing.</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>--help: the value of --if-exists, named in its description</extracomment>
        <translation>RÈGLE</translation>
    </message>
    <message>
        <source>--if-exists wants refuse, number or replace, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep refuse, number and replace as they are</extracomment>
        <translation>--if-exists attend refuse, number ou replace, pas « %1 »</translation>
    </message>
    <message>
        <source>--skip-existing and --if-exists cannot go together</source>
        <translation>--skip-existing et --if-exists ne peuvent pas aller ensemble</translation>
    </message>
    <message>
        <source>Open a window of its own with the FILEs, even while a window of the program runs (which otherwise takes them in and comes to the front); beside that window, it keeps no list of files for after a crash.</source>
        <extracomment>--help: --new-window</extracomment>
        <translation>Ouvrir une fenêtre à part avec les FICHIERS, même quand une fenêtre du programme est ouverte (qui sinon les reçoit et passe au premier plan) ; à côté de cette fenêtre, elle ne garde aucune liste des fichiers pour après un plantage.</translation>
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
Fenêtres :
  Les FICHIERS donnés pendant qu&apos;une fenêtre du programme est ouverte (depuis
  un gestionnaire de fichiers, un terminal ou xdg-open) vont à cette fenêtre par
  D-Bus : elle les prend comme des fichiers déposés et passe au premier plan, et
  le nouveau lancement se termine aussitôt. --new-window ouvre plutôt une
  fenêtre à part. Sans bus de session, chaque lancement ouvre sa fenêtre.
</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Incomplete output file removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Fichier de sortie incomplet supprimé : </translation>
    </message>
    <message>
        <source>Incomplete output file could not be removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Impossible de supprimer le fichier de sortie incomplet : </translation>
    </message>
    <message>
        <source>This is a FIFO (named pipe), not a file: it cannot be converted.</source>
        <translation>Il s&apos;agit d&apos;un FIFO (tube nommé), et non d&apos;un fichier : impossible de le convertir.</translation>
    </message>
    <message>
        <source>This is a socket, not a file: it cannot be converted.</source>
        <translation>Il s&apos;agit d&apos;un socket, et non d&apos;un fichier : impossible de le convertir.</translation>
    </message>
    <message>
        <source>This is a device, not a file: it cannot be converted.</source>
        <translation>Il s&apos;agit d&apos;un périphérique, et non d&apos;un fichier : impossible de le convertir.</translation>
    </message>
    <message>
        <source>No answer while reading the file.</source>
        <extracomment>A file whose probe (or whose conversion&apos;s first reading) ran a minute without an answer</extracomment>
        <translation>Aucune réponse lors de la lecture du fichier.</translation>
    </message>
    <message>
        <source>An Error occured</source>
        <extracomment>The probe gave no output (the misspelling is the program&apos;s own)</extracomment>
        <translation>Une erreur s&apos;est produite</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Aucun fichier ou dossier de ce type</translation>
    </message>
    <message>
        <source>The range starts at %1, at or after the end of the file (%2).</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>Le début de la plage (%1) est à la fin du fichier ou au-delà (%2).</translation>
    </message>
    <message>
        <source>The range ends at %1, not after its beginning at %2.</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>La fin de la plage (%1) n&apos;est pas postérieure à son début (%2).</translation>
    </message>
    <message>
        <source>Output file left in place, this run did not write it : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Fichier de sortie laissé en place, cette exécution ne l&apos;a pas écrit : </translation>
    </message>
    <message>
        <source>Aborted by user !
</source>
        <extracomment>A note in the job&apos;s log</extracomment>
        <translation>Conversion arrêtée par l&apos;utilisateur !
</translation>
    </message>
    <message>
        <source>The log cannot be kept on disk (%1): only the newest lines are kept.</source>
        <translation>Le journal ne peut pas être conservé sur le disque (%1) : seules les lignes les plus récentes sont conservées.</translation>
    </message>
    <message>
        <source>The log could not be written to disk (%1): from here on only the newest lines are kept. The conversion goes on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Le journal n&apos;a pas pu être écrit sur le disque (%1) : désormais, seules les lignes les plus récentes sont conservées. La conversion continue.</translation>
    </message>
    <message>
        <source>No conversion done ! No output for this command.</source>
        <translation>Aucune conversion effectuée ! Cette commande n&apos;a rien produit.</translation>
    </message>
    <message>
        <source>crashed</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg crashed</extracomment>
        <translation>plantage</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg could not be started</extracomment>
        <translation>démarrage impossible</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg&apos;s exit code</extracomment>
        <translation>code de retour %1</translation>
    </message>
    <message>
        <source>exit code 0, but no output file was written</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>code de retour 0, mais aucun fichier de sortie n&apos;a été écrit</translation>
    </message>
    <message>
        <source>exit code 0, but the output is empty</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>code de retour 0, mais le fichier de sortie est vide</translation>
    </message>
    <message>
        <source>Reason : </source>
        <extracomment>A note in the job&apos;s log: ffmpeg&apos;s own words for the failure follow</extracomment>
        <translation>Raison : </translation>
    </message>
    <message>
        <source>Conversion failed (%1)</source>
        <extracomment>A note in the job&apos;s log; %1 is why</extracomment>
        <translation>Échec de la conversion (%1)</translation>
    </message>
    <message>
        <source>Output file exists ! Conversion aborted !</source>
        <extracomment>A file whose output exists already is not converted</extracomment>
        <translation>Le fichier de sortie existe ! Conversion annulée !</translation>
    </message>
    <message>
        <source>This command writes its output to standard output (&quot;-&quot;), which only the command line can pass on, one file at a time.</source>
        <extracomment>A preset whose command ends in &quot;-&quot;</extracomment>
        <translation>Cette commande écrit sa sortie sur la sortie standard (« - »), que seule la ligne de commande peut transmettre, un fichier à la fois.</translation>
    </message>
    <message>
        <source>The output %1 is also the output of %2, converted in this run : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>La sortie %1 est aussi la sortie de %2, converti pendant cette exécution : ce fichier l&apos;écraserait.</translation>
    </message>
    <message>
        <source>The output %1 was made from another file, %2 : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>La sortie %1 a été faite à partir d&apos;un autre fichier, %2 : ce fichier l&apos;écraserait.</translation>
    </message>
    <message>
        <source>the output is %1 s long, %2 s were planned</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: what the check of the output decoded</extracomment>
        <translation>la sortie dure %1 s, %2 s étaient prévues</translation>
    </message>
    <message>
        <source>the output does not decode</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>la sortie ne se décode pas</translation>
    </message>
    <message>
        <source>the output is %1, above the size asked for</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a size goal was missed twice</extracomment>
        <translation>la sortie fait %1, au-delà de la taille demandée</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 gives a worst SSIM of %3 (mean %4)</source>
        <extracomment>A note in the job&apos;s log: one try of a quality search. %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>Recherche de qualité : %1 %2 donne un SSIM le plus bas de %3 (moyenne %4)</translation>
    </message>
    <message>
        <source>Quality: %1 %2, as an earlier search found for this file</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value</extracomment>
        <translation>Qualité : %1 %2, trouvé par une recherche précédente pour ce fichier</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen, the cheapest whose every sample reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Recherche de qualité : %1 %2 choisi, la valeur la plus économe dont chaque échantillon atteint un SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen: even the encoder&apos;s cheapest value reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Recherche de qualité : %1 %2 choisi : même la valeur la plus économe de l&apos;encodeur atteint un SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: no value reaches an SSIM of %3 in every sample; %1 %2, the best there is, is used</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Recherche de qualité : aucune valeur n&apos;atteint un SSIM de %3 dans chaque échantillon ; %1 %2, la meilleure, est utilisée</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen after %3 tries</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the number of tries</extracomment>
        <translation>Recherche de qualité : %1 %2 choisi après %3 essais</translation>
    </message>
    <message>
        <source>Expected: about %1, encoded in about %2</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size, %2 a duration</extracomment>
        <translation>Prévu : environ %1, encodé en environ %2</translation>
    </message>
    <message>
        <source>Expected: about %1</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size</extracomment>
        <translation>Prévu : environ %1</translation>
    </message>
    <message>
        <source>the quality of a sample could not be measured</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a quality goal&apos;s measure of a sample</extracomment>
        <translation>la qualité d&apos;un échantillon n&apos;a pas pu être mesurée</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a size can only be kept to over a known length.</source>
        <extracomment>A size goal&apos;s start refused: the probe found no length</extracomment>
        <translation>La durée de ce fichier est inconnue, et une taille ne peut être tenue que sur une durée connue.</translation>
    </message>
    <message>
        <source>The size asked for, %1, is too small for %2 s of this file: it takes at least %3.</source>
        <extracomment>A size goal&apos;s start refused; %1 is the size asked for (&quot;25.0 MB&quot;), %2 the length in seconds, %3 the least size</extracomment>
        <translation>La taille demandée, %1, est trop petite pour %2 s de ce fichier : il faut au moins %3.</translation>
    </message>
    <message>
        <source>There is no command to give a goal to.</source>
        <extracomment>Why a job&apos;s goal cannot be had</extracomment>
        <translation>Il n&apos;y a aucune commande à laquelle donner un objectif.</translation>
    </message>
    <message>
        <source>A goal needs an output file of its own, and this command writes to standard output, a pattern of files or a stream.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command ends in &quot;-&quot;, a pattern such as &quot;%03d.png&quot;, or a protocol</extracomment>
        <translation>Un objectif demande un fichier de sortie à lui, et cette commande écrit sur la sortie standard, dans un motif de fichiers ou dans un flux.</translation>
    </message>
    <message>
        <source>The preset copies the streams as they are: nothing is encoded that a goal could set.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the preset has &quot;-c copy&quot;</extracomment>
        <translation>Le préréglage copie les flux tels quels : rien n&apos;est encodé qu&apos;un objectif pourrait régler.</translation>
    </message>
    <message>
        <source>The preset names no encoder, and the program does not know which one its output format uses.</source>
        <extracomment>Why a job&apos;s goal cannot be had: no -c:v, and a container whose usual encoder is unknown</extracomment>
        <translation>Le préréglage ne nomme aucun encodeur, et le programme ne sait pas lequel son format de sortie utilise.</translation>
    </message>
    <message>
        <source>The program does not know how to set the rate or the quality of the encoder &apos;%1&apos;.</source>
        <extracomment>Why a job&apos;s goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>Le programme ne sait pas régler le débit ni la qualité de l&apos;encodeur « %1 ».</translation>
    </message>
    <message>
        <source>The encoder &apos;%1&apos; has no quality setting the program can search.</source>
        <extracomment>Why a quality goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>L&apos;encodeur « %1 » n&apos;a aucun réglage de qualité que le programme sache chercher.</translation>
    </message>
    <message>
        <source>A quality goal measures the picture, and this output has sound only.</source>
        <extracomment>Why a quality goal cannot be had</extracomment>
        <translation>Un objectif de qualité mesure l&apos;image, et cette sortie n&apos;a que du son.</translation>
    </message>
    <message>
        <source>The audio encoder &apos;%1&apos; is lossless: no bitrate sets its size.</source>
        <extracomment>Why a size goal cannot be had; %1 is an audio encoder&apos;s name (&quot;flac&quot;)</extracomment>
        <translation>L&apos;encodeur audio « %1 » est sans perte : aucun débit ne fixe sa taille.</translation>
    </message>
    <message>
        <source>This command writes neither video nor audio.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command has both -vn and -an</extracomment>
        <translation>Cette commande n&apos;écrit ni vidéo ni audio.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer.</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;)</extracomment>
        <translation>L&apos;encodeur matériel &apos;%1&apos; ne fonctionne pas sur cet ordinateur.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: %2</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;), %2 what ffmpeg said</extracomment>
        <translation>L&apos;encodeur matériel &apos;%1&apos; ne fonctionne pas sur cet ordinateur : %2</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;)</extracomment>
        <translation>L&apos;encodeur matériel &apos;%1&apos; ne fonctionne pas sur cet ordinateur : &apos;%2&apos; encode à sa place.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer (%3): &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;), %3 what ffmpeg said</extracomment>
        <translation>L&apos;encodeur matériel &apos;%1&apos; ne fonctionne pas sur cet ordinateur (%3) : &apos;%2&apos; encode à sa place.</translation>
    </message>
    <message>
        <source>it is still being tried, start again in a moment</source>
        <translation>il est encore en cours d&apos;essai, relancez dans un instant</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a quality is searched for on samples spread over a known length.</source>
        <extracomment>A quality goal&apos;s start refused: the probe found no length</extracomment>
        <translation>La durée de ce fichier est inconnue, et une qualité se cherche sur des échantillons répartis sur une durée connue.</translation>
    </message>
    <message>
        <source>The output %1 exists : this run writes %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the one written instead</extracomment>
        <translation>La sortie %1 existe : cette exécution écrit %2</translation>
    </message>
    <message>
        <source>No free numbered name was found beside %1.</source>
        <extracomment>Why a start was refused; %1 is an output file&apos;s path</extracomment>
        <translation>Aucun nom numéroté libre n&apos;a été trouvé à côté de %1.</translation>
    </message>
    <message>
        <source>The file %1, in the way of the replacement, is not this program&apos;s to remove.</source>
        <extracomment>Why a start was refused; %1 is a file&apos;s path</extracomment>
        <translation>Le fichier %1, qui gêne le remplacement, n&apos;est pas à ce programme de le supprimer.</translation>
    </message>
    <message>
        <source>The output %1 exists : it is replaced once this run has finished, written meanwhile as %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the file written meanwhile</extracomment>
        <translation>La sortie %1 existe : elle sera remplacée une fois cette exécution terminée, écrite entre-temps sous %2</translation>
    </message>
    <message>
        <source>---------- Converted again ----------</source>
        <extracomment>A line in the job&apos;s log between an ended run and the next one</extracomment>
        <translation>---------- Converti à nouveau ----------</translation>
    </message>
    <message>
        <source>The new output could not take the place of %1 (%2)</source>
        <extracomment>Why a conversion failed; %1 is the file to replace, %2 the system&apos;s reason</extracomment>
        <translation>La nouvelle sortie n&apos;a pas pu prendre la place de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopLink</name>
    <message>
        <source>no reason given</source>
        <extracomment>In a desktop notification, after a failed file&apos;s name</extracomment>
        <translation>aucune raison indiquée</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped</source>
        <extracomment>The body of a desktop notification; each %1 to %3 counts files</extracomment>
        <translation>%1 converti(s), %2 en échec, %3 ignoré(s)</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;%1 converted, %2 failed, %3 skipped&quot;; %1 counts files</extracomment>
        <translation>, %1 arrêté(s)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After the first five failed files of a notification; %1 counts the others</extracomment>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>The computer could not be suspended</source>
        <translation>Impossible de mettre l&apos;ordinateur en veille</translation>
    </message>
    <message>
        <source>The computer could not be powered off</source>
        <translation>Impossible d&apos;éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Conversion of %1 has ended</source>
        <extracomment>A desktop notification&apos;s title; %1 is a file&apos;s name</extracomment>
        <translation>Conversion de %1 terminée</translation>
    </message>
    <message>
        <source>Convert All has ended</source>
        <extracomment>A desktop notification&apos;s title</extracomment>
        <translation>Conversions terminées</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <extracomment>Why the computer is kept awake, as the desktop&apos;s power settings show it</extracomment>
        <translation>
            <numerusform>Conversion de %n fichier</numerusform>
            <numerusform>Conversion de %n fichiers</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be suspended in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>La file d&apos;attente est terminée. L&apos;ordinateur sera mis en veille dans %1 s.</translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be powered off in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>La file d&apos;attente est terminée. L&apos;ordinateur sera éteint dans %1 s.</translation>
    </message>
</context>
<context>
    <name>EncoderCheck</name>
    <message>
        <source>video</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>de la vidéo</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>de l&apos;audio</translation>
    </message>
    <message>
        <source>subtitle</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>des sous-titres</translation>
    </message>
    <message>
        <source>It has no video encoders.</source>
        <translation>Il ne dispose d&apos;aucun encodeur vidéo.</translation>
    </message>
    <message>
        <source>It has no audio encoders.</source>
        <translation>Il ne dispose d&apos;aucun encodeur audio.</translation>
    </message>
    <message>
        <source>It has no subtitle encoders.</source>
        <translation>Il ne dispose d&apos;aucun encodeur de sous-titres.</translation>
    </message>
    <message>
        <source>It lists no encoders.</source>
        <translation>Il n&apos;indique aucun encodeur.</translation>
    </message>
    <message>
        <source>Video encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, mpeg4&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ses encodeurs vidéo comprennent notamment : %1.</translation>
    </message>
    <message>
        <source>Audio encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;aac, libopus&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ses encodeurs audio comprennent notamment : %1.</translation>
    </message>
    <message>
        <source>Subtitle encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;mov_text, srt&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ses encodeurs de sous-titres comprennent notamment : %1.</translation>
    </message>
    <message>
        <source>Encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, aac&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ses encodeurs comprennent notamment : %1.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Le préréglage demande l&apos;encodeur vidéo « %1 », dont ce ffmpeg ne dispose pas.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Le préréglage demande l&apos;encodeur audio « %1 », dont ce ffmpeg ne dispose pas.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Le préréglage demande l&apos;encodeur de sous-titres « %1 », dont ce ffmpeg ne dispose pas.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;audio&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>Le préréglage demande l&apos;encodeur vidéo « %1 », mais dans ce ffmpeg, « %1 » encode %2.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>Le préréglage demande l&apos;encodeur audio « %1 », mais dans ce ffmpeg, « %1 » encode %2.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;audio&quot;)</extracomment>
        <translation>Le préréglage demande l&apos;encodeur de sous-titres « %1 », mais dans ce ffmpeg, « %1 » encode %2.</translation>
    </message>
    <message>
        <source>The preset asks for the encoder &apos;%1&apos;, which this ffmpeg does not have. %2</source>
        <extracomment>%1 is an encoder&apos;s name, %2 a sentence on the encoders this ffmpeg has</extracomment>
        <translation>Le préréglage demande l&apos;encodeur « %1 », dont ce ffmpeg ne dispose pas. %2</translation>
    </message>
</context>
<context>
    <name>EstimatePrinter</name>
    <message>
        <source>%1 : about %2, encoded in about %3</source>
        <extracomment>--estimate, a file&apos;s line: %1 is &quot;[1/3] name.mp4&quot;, %2 the whole output&apos;s predicted size, %3 the predicted encoding time (hh:mm:ss)</extracomment>
        <translation>%1 : environ %2, encodé en environ %3</translation>
    </message>
    <message>
        <source>; SSIM %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the sample&apos;s SSIM against the input (0 to 1)</extracomment>
        <translation>; SSIM %1</translation>
    </message>
    <message>
        <source>; encoder value %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the encoder&apos;s quality value a quality goal found (a CRF)</extracomment>
        <translation>; valeur de l&apos;encodeur %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files.</source>
        <extracomment>--estimate, the last line when no file could be estimated: %1 is 0, %n the files given</extracomment>
        <translation>
            <numerusform>Estimé : %1 sur %n fichier.</numerusform>
            <numerusform>Estimé : %1 sur %n fichiers.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files, about %2, encoded in about %3.</source>
        <extracomment>--estimate, the last line: %1 files of %n estimated, %2 their outputs&apos; predicted size, %3 the time to encode them all one after another (hh:mm:ss)</extracomment>
        <translation>
            <numerusform>Estimé : %1 sur %n fichier, environ %2, encodé en environ %3.</numerusform>
            <numerusform>Estimé : %1 sur %n fichiers, environ %2, encodés en environ %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>File_Unit</name>
    <message>
        <source>%1 GB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 Go</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <extracomment>A size; %1 is the number</extracomment>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <extracomment>A size under a KB; %1 is the number, empty for none</extracomment>
        <translation>%1 octets</translation>
    </message>
</context>
<context>
    <name>GoalChoice</name>
    <message>
        <source>Visually lossless</source>
        <extracomment>A quality goal&apos;s level: no difference to be seen</extracomment>
        <translation>Visuellement sans perte</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Bonne</translation>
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
        <translation>Objectif : une sortie d&apos;au plus %1, audio et conteneur compris</translation>
    </message>
    <message>
        <source>Goal: quality &quot;%1&quot;, an SSIM of %2 or more</source>
        <extracomment>A file&apos;s goal; %1 is a level&apos;s name (&quot;High&quot;), %2 its SSIM (0.98)</extracomment>
        <translation>Objectif : qualité « %1 », un SSIM de %2 ou plus</translation>
    </message>
    <message>
        <source>Goal: an SSIM of %1 or more</source>
        <extracomment>A file&apos;s goal; %1 is an SSIM (0.98)</extracomment>
        <translation>Objectif : un SSIM de %1 ou plus</translation>
    </message>
    <message>
        <source>Goal: as the preset says</source>
        <extracomment>A file without a goal: its preset&apos;s command runs as it is</extracomment>
        <translation>Objectif : comme le dit le préréglage</translation>
    </message>
    <message>
        <source>As the preset says</source>
        <extracomment>The goal dialog&apos;s first choice: the preset&apos;s command runs unchanged</extracomment>
        <translation>Comme le dit le préréglage</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The goal dialog&apos;s choice of an output size not to be passed</extracomment>
        <translation>Taille</translation>
    </message>
    <message>
        <source>at most, such as 25 MB or 1.4 GB</source>
        <extracomment>Beside the goal dialog&apos;s size: what may be typed</extracomment>
        <translation>au plus, par exemple 25 MB ou 1.4 GB</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>The goal dialog&apos;s choice of a least quality, measured as SSIM</extracomment>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>a level, or an SSIM such as 0.97</source>
        <extracomment>Beside the goal dialog&apos;s quality: what may be typed</extracomment>
        <translation>un niveau, ou un SSIM tel que 0.97</translation>
    </message>
    <message>
        <source>Not a size: type a number and a unit, such as 25 MB or 4.7 GB.</source>
        <extracomment>Under the goal dialog&apos;s size while what is typed is no size</extracomment>
        <translation>Pas une taille : tapez un nombre et une unité, par exemple 25 MB ou 4.7 GB.</translation>
    </message>
    <message>
        <source>Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.</source>
        <extracomment>Under the goal dialog&apos;s quality while what is typed is neither a level nor an SSIM</extracomment>
        <translation>Pas une qualité : choisissez un niveau, ou tapez un SSIM au-dessus de 0 et au plus 1, par exemple 0.97.</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>HardwareEncoderTrials</name>
    <message>
        <source>ffmpeg could not be started</source>
        <extracomment>Why a hardware encoder could not be tried</extracomment>
        <translation>ffmpeg n&apos;a pas pu être lancé</translation>
    </message>
</context>
<context>
    <name>Help_Frm</name>
    <message>
        <source>Help</source>
        <extracomment>The help page&apos;s title</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>In a preset&apos;s command</source>
        <extracomment>Help page: the heading over the placeholders</extracomment>
        <translation>Dans la commande d&apos;un préréglage</translation>
    </message>
    <message>
        <source>The first word is the program (ffmpeg), the last one the output file. A time range to convert is put after ffmpeg.</source>
        <extracomment>Help page, under the placeholders</extracomment>
        <translation>Le premier mot est le programme (ffmpeg), le dernier le fichier de sortie. Une plage de temps à convertir est placée après ffmpeg.</translation>
    </message>
    <message>
        <source>The menu</source>
        <extracomment>Help page: the heading over the menu&apos;s items</extracomment>
        <translation>Le menu</translation>
    </message>
    <message>
        <source>the input file&apos;s path</source>
        <extracomment>Help page: what [InputFile] becomes</extracomment>
        <translation>le chemin du fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>the folder outputs go to, with its trailing &quot;/&quot;: the input&apos;s own, or the one chosen with Output Folder...</source>
        <extracomment>Help page: what [InpuFilePath] becomes (its spelling is the program&apos;s own)</extracomment>
        <translation>le dossier où vont les sorties, avec son « / » final : celui de l&apos;entrée, ou celui choisi avec Dossier de sortie...</translation>
    </message>
    <message>
        <source>&quot;_&quot; and the input&apos;s name without its extension, spaces made &quot;_&quot; (&quot;Holiday 2014.MP4&quot; gives &quot;_Holiday_2014&quot;)</source>
        <extracomment>Help page: what [InputFileName] becomes</extracomment>
        <translation>« _ » suivi du nom de l&apos;entrée sans son extension, les espaces changés en « _ » (« Holiday 2014.MP4 » donne « _Holiday_2014 »)</translation>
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
        <translation>En attente</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>A file&apos;s main button while it converts: pressing it stops the conversion</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Aborted</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion was stopped by the user</extracomment>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Terminated</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has ended well</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has failed</extracomment>
        <translation>Échec</translation>
    </message>
</context>
<context>
    <name>NameAliases</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why no link to a file whose name is not UTF-8 could be made; %1 is a folder</extracomment>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>OutputJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why an output being written could not be noted; %1 is a folder</extracomment>
        <translation>impossible de créer le dossier %1</translation>
    </message>
</context>
<context>
    <name>OutputSpool</name>
    <message>
        <source>there is no cache folder</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk</extracomment>
        <translation>aucun dossier de cache</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>no free file name in &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>aucun nom de fichier libre dans « %1 »</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <extracomment>Why a job&apos;s log could not be written on</extracomment>
        <translation>le disque n&apos;accepte plus de données</translation>
    </message>
    <message>
        <source> ... (%1 more characters in the log)</source>
        <extracomment>After a very long line of ffmpeg&apos;s, cut in the Command Output page; %1 counts what was cut</extracomment>
        <translation> ... (%1 caractères de plus dans le journal)</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; keep &quot;Save Log&quot; as its button is named</extracomment>
        <translation>
            <numerusform>--&gt; %n ligne antérieure se trouve dans le journal (« Enregistrer le journal » l&apos;enregistre en entier).</numerusform>
            <numerusform>--&gt; %n lignes antérieures se trouvent dans le journal (« Enregistrer le journal » l&apos;enregistre en entier).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are not shown</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; what was lost follows</extracomment>
        <translation>
            <numerusform>--&gt; %n ligne antérieure n&apos;est pas affichée</numerusform>
            <numerusform>--&gt; %n lignes antérieures ne sont pas affichées</numerusform>
        </translation>
    </message>
    <message>
        <source>, and %1 of them could not be kept: the log could not be written to disk.</source>
        <translation>, dont %1 perdue(s) : le journal n&apos;a pas pu être écrit sur le disque.</translation>
    </message>
    <message>
        <source>the log file is shorter than written</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>le fichier journal est plus court que ce qui a été écrit</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n lines are missing here: the log could not be written to disk (%1).</source>
        <extracomment>In a saved log, where lines could not be kept; %1 is the system&apos;s reason</extracomment>
        <translation>
            <numerusform>--&gt; %n ligne manque ici : le journal n&apos;a pas pu être écrit sur le disque (%1).</numerusform>
            <numerusform>--&gt; %n lignes manquent ici : le journal n&apos;a pas pu être écrit sur le disque (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>another file took the place of the log file</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>un autre fichier a pris la place du fichier journal</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a symbolic link, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un lien symbolique, pas un fichier</translation>
    </message>
    <message>
        <source>a FIFO, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un FIFO, pas un fichier</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un socket, pas un fichier</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>un périphérique, pas un fichier</translation>
    </message>
    <message>
        <source>another file took its place while it was opened</source>
        <extracomment>Why a file of the program&apos;s own was not read</extracomment>
        <translation>un autre fichier a pris sa place pendant son ouverture</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>would be refused (output file exists)</source>
        <extracomment>--dry-run: a file whose output is there, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>serait refusé (le fichier de sortie existe)</translation>
    </message>
    <message>
        <source>would be refused</source>
        <extracomment>--dry-run: a file whose start would be refused, after &quot;[1/3] name.mp4 : &quot;; why may follow</extracomment>
        <translation>serait refusé</translation>
    </message>
    <message>
        <source>Dry run : %1 to convert, %2 already converted, %3 refused; nothing was run.</source>
        <extracomment>--dry-run&apos;s last line; %1 counts files that would be converted, %2 those already converted, %3 those that would be refused</extracomment>
        <translation>Essai à blanc : %1 à convertir, %2 déjà convertis, %3 refusés ; rien n&apos;a été exécuté.</translation>
    </message>
</context>
<context>
    <name>PresetChoices_Frm</name>
    <message>
        <source>New Preset From Choices</source>
        <extracomment>The title of the form that makes a preset from choices</extracomment>
        <translation>Nouveau préréglage à partir de choix</translation>
    </message>
    <message>
        <source>My preset</source>
        <extracomment>The title a preset made from choices starts with</extracomment>
        <translation>Mon préréglage</translation>
    </message>
    <message>
        <source>Copy (no re-encoding)</source>
        <translation>Copier (sans réencodage)</translation>
    </message>
    <message>
        <source>None (no video)</source>
        <translation>Aucune (pas de vidéo)</translation>
    </message>
    <message>
        <source>Best (archive)</source>
        <extracomment>A quality level: the encoder&apos;s value for the best picture the form offers</extracomment>
        <translation>Meilleure (archive)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Good (the encoder&apos;s default)</source>
        <extracomment>A quality level: the encoder&apos;s own default</extracomment>
        <translation>Bonne (la valeur par défaut de l&apos;encodeur)</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>A size goal</source>
        <extracomment>A quality choice: the job finds the quality value that gives a file of the size below</extracomment>
        <translation>Un objectif de taille</translation>
    </message>
    <message>
        <source>A quality goal</source>
        <extracomment>A quality choice: the job finds the quality value that reaches the level below</extracomment>
        <translation>Un objectif de qualité</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size goal&apos;s number: megabytes</extracomment>
        <translation> Mo</translation>
    </message>
    <message>
        <source>Visually lossless</source>
        <translation>Visuellement sans perte</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Bonne</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>The picture&apos;s size: as the input has it
----------
The frame rate: as the input has it
----------
The sound&apos;s channels: as the input has them</extracomment>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>Every frame a key frame (for editing)</source>
        <extracomment>A check box: every frame is a key frame, for editing programs</extracomment>
        <translation>Chaque image une image clé (pour le montage)</translation>
    </message>
    <message>
        <source>None (no sound)</source>
        <translation>Aucun (pas de son)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>The first track</source>
        <translation>La première piste</translation>
    </message>
    <message>
        <source>Every track</source>
        <translation>Toutes les pistes</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Subtitles: left out of the output</extracomment>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Subtitles: copied as they are</extracomment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Convert to the container&apos;s text subtitles</source>
        <extracomment>Subtitles: converted to the text subtitles the container takes</extracomment>
        <translation>Convertir en sous-titres texte du conteneur</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: tries the command on a short clip and keeps the preset when it works</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>Labels of the form&apos;s rows</extracomment>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Container :</source>
        <translation>Conteneur :</translation>
    </message>
    <message>
        <source>Video :</source>
        <translation>Vidéo :</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>Goal :</source>
        <translation>Objectif :</translation>
    </message>
    <message>
        <source>Picture height :</source>
        <translation>Hauteur de l&apos;image :</translation>
    </message>
    <message>
        <source>Frame rate :</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Bitrate or quality :</source>
        <translation>Débit ou qualité :</translation>
    </message>
    <message>
        <source>Channels :</source>
        <translation>Canaux :</translation>
    </message>
    <message>
        <source>Audio tracks :</source>
        <translation>Pistes audio :</translation>
    </message>
    <message>
        <source>Subtitles :</source>
        <translation>Sous-titres :</translation>
    </message>
    <message>
        <source>Output name :</source>
        <extracomment>The word the output&apos;s name starts with, before the input&apos;s name</extracomment>
        <translation>Nom de sortie :</translation>
    </message>
    <message>
        <source>Command (written from the choices; an edit makes it your own) :</source>
        <extracomment>Over the command the choices write; the user may still edit it</extracomment>
        <translation>Commande (écrite à partir des choix ; une modification en fait la vôtre) :</translation>
    </message>
    <message>
        <source>The encoder&apos;s own</source>
        <extracomment>The sound&apos;s bitrate: what the encoder uses when told nothing</extracomment>
        <translation>Celui de l&apos;encodeur</translation>
    </message>
    <message>
        <source>Variable, quality %1</source>
        <extracomment>A variable bitrate&apos;s quality value (-q:a); %1 the number</extracomment>
        <translation>Variable, qualité %1</translation>
    </message>
    <message>
        <source>Trying the command on a short clip...</source>
        <extracomment>While the command is tried on a clip of one second</extracomment>
        <translation>Essai de la commande sur un court extrait...</translation>
    </message>
    <message>
        <source>This command does not work with this ffmpeg, so the preset was not saved.

ffmpeg says: %1</source>
        <extracomment>The trial of a preset&apos;s command failed; %1 is ffmpeg&apos;s own reason</extracomment>
        <translation>Cette commande ne fonctionne pas avec ce ffmpeg : le préréglage n&apos;a pas été enregistré.

ffmpeg dit : %1</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(rien)</translation>
    </message>
    <message>
        <source>The command could not be tried: the trial&apos;s clip could not be made (%1). The preset was not saved.</source>
        <extracomment>The trial&apos;s clip could not be made; %1 why</extracomment>
        <translation>La commande n&apos;a pas pu être essayée : l&apos;extrait d&apos;essai n&apos;a pas pu être créé (%1). Le préréglage n&apos;a pas été enregistré.</translation>
    </message>
    <message>
        <source>An audio container holds no video: choose &quot;None&quot; for the video.</source>
        <translation>Un conteneur audio ne contient pas de vidéo : choisissez « Aucune » pour la vidéo.</translation>
    </message>
    <message>
        <source>Neither video nor sound would be written.</source>
        <translation>Ni vidéo ni son ne seraient écrits.</translation>
    </message>
    <message>
        <source>This container does not take video made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Ce conteneur n&apos;accepte pas la vidéo produite par %1.</translation>
    </message>
    <message>
        <source>This container does not take sound made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Ce conteneur n&apos;accepte pas le son produit par %1.</translation>
    </message>
    <message>
        <source>This container takes only a few formats, and a copied stream may be another: choose an encoder.</source>
        <translation>Ce conteneur n&apos;accepte que quelques formats, et un flux copié peut en avoir un autre : choisissez un encodeur.</translation>
    </message>
    <message>
        <source>A copied stream cannot change its picture size, frame rate, key frames or channels.</source>
        <translation>Un flux copié ne peut changer ni la taille de l&apos;image, ni la fréquence d&apos;images, ni les images clés, ni les canaux.</translation>
    </message>
    <message>
        <source>An audio container holds no subtitles.</source>
        <translation>Un conteneur audio ne contient pas de sous-titres.</translation>
    </message>
    <message>
        <source>This container takes only its own text subtitles (MP4 and MOV: mov_text; WebM: WebVTT), so subtitles such as ASS cannot be copied into it: convert them.</source>
        <translation>Ce conteneur n&apos;accepte que ses propres sous-titres texte (MP4 et MOV : mov_text ; WebM : WebVTT), des sous-titres comme ASS ne peuvent donc pas y être copiés : convertissez-les.</translation>
    </message>
    <message>
        <source>MKV takes every kind of subtitles: copy them.</source>
        <translation>MKV accepte tous les types de sous-titres : copiez-les.</translation>
    </message>
    <message>
        <source>The output name takes letters, digits, &quot;-&quot; and &quot;_&quot; only.</source>
        <translation>Le nom de sortie ne prend que des lettres, des chiffres, « - » et « _ ».</translation>
    </message>
    <message>
        <source>A goal needs an encoder: a copy keeps its size and quality.</source>
        <translation>Un objectif demande un encodeur : une copie garde sa taille et sa qualité.</translation>
    </message>
    <message>
        <source>A size goal cannot be reached with lossless sound.</source>
        <translation>Un objectif de taille ne peut pas être atteint avec un son sans perte.</translation>
    </message>
    <message>
        <source>A quality goal is for video: this preset writes sound only.</source>
        <translation>Un objectif de qualité concerne la vidéo : ce préréglage n&apos;écrit que du son.</translation>
    </message>
    <message>
        <source>The goal cannot be reached with these choices.</source>
        <translation>L&apos;objectif ne peut pas être atteint avec ces choix.</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>PresetTrial</name>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg n&apos;a pas pu être démarré</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview of %1</source>
        <extracomment>The title of a file&apos;s preview window; %1 is the file&apos;s name</extracomment>
        <translation>Aperçu de %1</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Preview window: stops encoding the sample</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Play Sample</source>
        <extracomment>Preview window: plays the encoded sample in ffplay</extracomment>
        <translation>Lire l&apos;échantillon</translation>
    </message>
    <message>
        <source>Encoding a sample of %1 s from %2…</source>
        <extracomment>Preview window, while the sample is made: %1 its length in seconds (10.0), %2 where it starts (hh:mm:ss)</extracomment>
        <translation>Encodage d&apos;un échantillon de %1 s à partir de %2…</translation>
    </message>
    <message>
        <source>Sample : %1 s from %2, %3</source>
        <extracomment>Preview window: %1 the sample&apos;s length in seconds (10.0), %2 where it starts (hh:mm:ss), %3 its size</extracomment>
        <translation>Échantillon : %1 s à partir de %2, %3</translation>
    </message>
    <message>
        <source>Whole output : about %1</source>
        <extracomment>Preview window: the whole output&apos;s size predicted from the sample&apos;s</extracomment>
        <translation>Sortie entière : environ %1</translation>
    </message>
    <message>
        <source>Encoding time : about %1</source>
        <extracomment>Preview window: the whole conversion&apos;s time predicted from the sample&apos;s (hh:mm:ss)</extracomment>
        <translation>Durée d&apos;encodage : environ %1</translation>
    </message>
    <message>
        <source>SSIM against the input : %1</source>
        <extracomment>Preview window: the sample&apos;s SSIM against the same stretch of the input (0 to 1)</extracomment>
        <translation>SSIM par rapport à l&apos;entrée : %1</translation>
    </message>
    <message>
        <source>SSIM against the input : no picture to compare</source>
        <extracomment>Preview window: a sample without a picture (audio only)</extracomment>
        <translation>SSIM par rapport à l&apos;entrée : aucune image à comparer</translation>
    </message>
    <message>
        <source>, at the encoder&apos;s value %1</source>
        <extracomment>Preview window, after the SSIM: the encoder&apos;s quality value (a CRF) the sample was encoded with</extracomment>
        <translation>, à la valeur d&apos;encodeur %1</translation>
    </message>
    <message>
        <source>Sample encoded and measured</source>
        <extracomment>Preview window: the sample is done</extracomment>
        <translation>Échantillon encodé et mesuré</translation>
    </message>
    <message>
        <source>The sample could not be encoded</source>
        <extracomment>Preview window: ffmpeg made no sample and said nothing of why</extracomment>
        <translation>L&apos;échantillon n&apos;a pas pu être encodé</translation>
    </message>
    <message>
        <source>The sample could not be encoded : %1</source>
        <extracomment>Preview window: %1 is what ffmpeg said</extracomment>
        <translation>L&apos;échantillon n&apos;a pas pu être encodé : %1</translation>
    </message>
    <message>
        <source>Preview aborted</source>
        <extracomment>Preview window: the user stopped the sample</extracomment>
        <translation>Aperçu arrêté</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Harvolt Video Converter</source>
        <extracomment>The program&apos;s name: the window&apos;s title and every message box&apos;s. As the desktop entry and the AppStream metadata give it (Name[de]= in data/harvolt-video-converter.desktop)</extracomment>
        <translation>Convertisseur vidéo Harvolt</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>unknown error</source>
        <extracomment>Why the starter presets were not installed, when the system gave no reason</extracomment>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <source>harvolt-video-converter: the starter presets were not installed: %1
</source>
        <extracomment>On standard error at start; %1 is why</extracomment>
        <translation>harvolt-video-converter : les préréglages par défaut n&apos;ont pas été installés : %1
</translation>
    </message>
</context>
<context>
    <name>ProgressPrinter</name>
    <message>
        <source>already converted (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>déjà converti (le fichier de sortie existe)</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>converti</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>échec</translation>
    </message>
    <message>
        <source>refused (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>refusé (le fichier de sortie existe)</translation>
    </message>
    <message>
        <source>aborted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>arrêté</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>non démarré</translation>
    </message>
    <message>
        <source> : %1 %</source>
        <extracomment>A file&apos;s progress in plain lines, after &quot;[1/3] name.mp4&quot;; %1 is the share done in percent</extracomment>
        <translation> : %1 %</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 converti(s)</translation>
    </message>
    <message>
        <source>%1 already converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 déjà converti(s)</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 refused (output file exists)</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 refusé(s) (fichier de sortie existant)</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 arrêté(s)</translation>
    </message>
    <message numerus="yes">
        <source> (%n incomplete output files deleted)</source>
        <extracomment>Follows &quot;%1 aborted&quot; in the summary line</extracomment>
        <translation>
            <numerusform> (%n fichier de sortie incomplet supprimé)</numerusform>
            <numerusform> (%n fichiers de sortie incomplets supprimés)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not started</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 non démarré(s)</translation>
    </message>
    <message>
        <source>Interrupted : </source>
        <extracomment>The summary line&apos;s start after Ctrl-C; its parts follow</extracomment>
        <translation>Interrompu : </translation>
    </message>
    <message>
        <source>Done : </source>
        <extracomment>The summary line&apos;s start; its parts follow</extracomment>
        <translation>Terminé : </translation>
    </message>
    <message>
        <source>Outputs : %1 in all</source>
        <extracomment>The line after the command line&apos;s summary; %1 is a size (&quot;45.6 MB&quot;)</extracomment>
        <translation>Sorties : %1 en tout</translation>
    </message>
    <message numerus="yes">
        <source>, %n measured</source>
        <extracomment>Follows &quot;Outputs : %1 in all&quot;: how many outputs were checked or measured</extracomment>
        <translation>
            <numerusform>, %n mesurée</numerusform>
            <numerusform>, %n mesurées</numerusform>
        </translation>
    </message>
    <message>
        <source>, worst SSIM %1</source>
        <extracomment>Follows &quot;Outputs : %1 in all, 3 measured&quot;; %1 is the lowest SSIM (0..1) of them</extracomment>
        <translation>, pire SSIM %1</translation>
    </message>
    <message>
        <source>%1 s decoded</source>
        <extracomment>A figure of an output, after &quot;converted -&gt; PATH (&quot;; %1 is the length its check decoded</extracomment>
        <translation>%1 s décodées</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>A figure of an output; %1 is its SSIM against the input (0..1)</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>A figure of an output; %1 is the encoder&apos;s quality value a search chose (a CRF, say)</extracomment>
        <translation>valeur de qualité %1</translation>
    </message>
    <message>
        <source>video at %1 kb/s</source>
        <extracomment>A figure of an output; %1 is the bitrate a size goal encoded its video at</extracomment>
        <translation>vidéo à %1 kb/s</translation>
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
        <translation>Mémoire utilisée : </translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID du processus :</translation>
    </message>
    <message>
        <source>Progression : 100 %</source>
        <translation>Progression : 100 %</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>Conversion Time : </source>
        <translation>Durée de conversion : </translation>
    </message>
    <message>
        <source>%1 ( %2 / %3 ) (%4)</source>
        <extracomment>Above a converting file&apos;s progress bar: %1 the share done, %2 the time elapsed, %3 the estimated conversion time, %4 the estimated output size</extracomment>
        <translation>%1 ( %2 / %3 ) (%4)</translation>
    </message>
    <message>
        <source>Estimated File size : %1 written of %2 (%3 % of original file )</source>
        <extracomment>%1 the size written so far, %2 the estimated output size, %3 that size in percent of the input&apos;s</extracomment>
        <translation>Taille estimée du fichier : %1 écrits sur %2 (%3 % du fichier d&apos;origine)</translation>
    </message>
    <message>
        <source>Memory Usage : %1 Kb ( %2 % )</source>
        <extracomment>ffmpeg&apos;s memory: %1 in thousands of bytes, %2 its share of the computer&apos;s memory in percent</extracomment>
        <translation>Mémoire utilisée : %1 Ko (%2 %)</translation>
    </message>
    <message>
        <source>Process ID : </source>
        <translation>ID du processus : </translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Estimated Conversion Time : %1 elapsed of  %2</source>
        <extracomment>%1 the time elapsed, %2 the estimated conversion time (hh:mm:ss)</extracomment>
        <translation>Durée de conversion estimée : %2 (écoulé : %1)</translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progression : </translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Impossible d&apos;écrire le fichier « %1 ». %2</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>%1 %2: worst SSIM %3, mean %4</source>
        <extracomment>A quality search&apos;s try on a file&apos;s panel: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>%1 %2 : SSIM le plus bas %3, moyenne %4</translation>
    </message>
    <message>
        <source>Searching the quality: trying %1 %2 for SSIM %3</source>
        <extracomment>On a file&apos;s panel while a quality search runs: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 the value being tried, %3 the SSIM asked for</extracomment>
        <translation>Recherche de la qualité : essai de %1 %2 pour un SSIM de %3</translation>
    </message>
    <message>
        <source>%1 %2, found before</source>
        <extracomment>On a file&apos;s panel: the value an earlier quality search found is used. %1 the encoder&apos;s option, %2 its value</extracomment>
        <translation>%1 %2, trouvé auparavant</translation>
    </message>
    <message>
        <source>%1 %2: the best there is, below SSIM %3</source>
        <extracomment>On a file&apos;s panel: no value reaches the SSIM asked for. %1 the encoder&apos;s option, %2 its best value, %3 the SSIM</extracomment>
        <translation>%1 %2 : la meilleure valeur, sous un SSIM de %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 chosen after %n tries</source>
        <extracomment>On a file&apos;s panel: the value a quality search chose. %1 the encoder&apos;s option, %2 its value, %n the number of tries</extracomment>
        <translation>
            <numerusform>%1 %2 choisi après %n essai</numerusform>
            <numerusform>%1 %2 choisi après %n essais</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1</source>
        <extracomment>On a file&apos;s panel: the size a quality search expects the output to have</extracomment>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>encoded in about %1</source>
        <extracomment>On a file&apos;s panel: the time a quality search expects the encode to take</extracomment>
        <translation>encodé en environ %1</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the JSON reader&apos;s own words, %2 a position</extracomment>
        <translation>JSON invalide : %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>not a session</source>
        <translation>ce n&apos;est pas un fichier de session</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>version absente</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>écrit par une version plus récente du programme</translation>
    </message>
    <message>
        <source>no list of files</source>
        <translation>liste de fichiers absente</translation>
    </message>
    <message>
        <source>file %1 is damaged</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the file&apos;s number in the list</extracomment>
        <translation>le fichier n° %1 est endommagé</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>le dossier %1 n&apos;est pas accessible en écriture</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The dark theme &quot;Carbon&quot; could not be applied.</source>
        <translation>Impossible d&apos;appliquer le thème sombre « Carbon ».</translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>The encoder %1 has no two passes in this ffmpeg: it was run once at the bitrate.</source>
        <extracomment>A note in the job&apos;s log: a size goal with an encoder such as libsvtav1; %1 is its name</extracomment>
        <translation>L&apos;encodeur %1 n&apos;a pas de deux passes dans ce ffmpeg : il a tourné une fois au débit.</translation>
    </message>
    <message>
        <source>The output is %1, above the %2 asked for: it is made again at %3 kb/s.</source>
        <extracomment>A note in the job&apos;s log; %1 is the output&apos;s size (&quot;25.3 MB&quot;), %2 the size asked for, %3 a bitrate in kb/s</extracomment>
        <translation>La sortie fait %1, au-delà des %2 demandés : elle est refaite à %3 kb/s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long, %2 s were planned.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 and %2 are seconds</extracomment>
        <translation>La sortie se décode en entier : elle dure %1 s, %2 s étaient prévues.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 is seconds</extracomment>
        <translation>La sortie se décode en entier : elle dure %1 s.</translation>
    </message>
    <message>
        <source>The whole output&apos;s SSIM against the input: %1.</source>
        <extracomment>A note in the job&apos;s log once its output was measured against its input; %1 is an SSIM (0..1)</extracomment>
        <translation>SSIM de la sortie entière par rapport à l&apos;entrée : %1.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>This app. is powered by :</source>
        <translation>Cette application repose sur :</translation>
    </message>
    <message>
        <source>Buy me a coffee :</source>
        <translation>Offrez-moi un café :</translation>
    </message>
    <message>
        <source>Send me an E-mail</source>
        <extracomment>A link that writes an e-mail to the developers</extracomment>
        <translation>Envoyez-moi un courriel</translation>
    </message>
    <message>
        <source>Version :</source>
        <extracomment>Until the window is shown, when the version number follows</extracomment>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Version : </source>
        <extracomment>The program&apos;s version number follows</extracomment>
        <translation>Version : </translation>
    </message>
</context>
<context>
    <name>TEncoders_Frm</name>
    <message>
        <source>Encoders</source>
        <extracomment>The title of the window that lists ffmpeg&apos;s encoders</extracomment>
        <translation>Encodeurs</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>A tab of the encoders window: the video encoders</extracomment>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>A tab of the encoders window: the audio encoders</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <extracomment>The encoders window&apos;s filter field, while empty</extracomment>
        <translation>Filtrer par nom ou description</translation>
    </message>
    <message>
        <source>being tried here...</source>
        <extracomment>A hardware encoder of the encoders window, while its trial runs</extracomment>
        <translation>essai en cours ici...</translation>
    </message>
    <message>
        <source>works here</source>
        <extracomment>A hardware encoder of the encoders window that passed its trial on this computer</extracomment>
        <translation>fonctionne ici</translation>
    </message>
    <message>
        <source>not available here</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial on this computer</extracomment>
        <translation>non disponible ici</translation>
    </message>
    <message>
        <source>not available here: %1</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial; %1 is what ffmpeg said</extracomment>
        <translation>non disponible ici : %1</translation>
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
        <translation>Progression</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A tab of a file&apos;s panel: the time range to convert</extracomment>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>Input Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Output Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Command Output</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s own output</extracomment>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s process id and memory</extracomment>
        <translation>Processus</translation>
    </message>
    <message>
        <source>Convert all Video</source>
        <extracomment>Trim page: the whole file is converted</extracomment>
        <translation>Convertir tout le fichier</translation>
    </message>
    <message>
        <source>Set Time to convert</source>
        <extracomment>Trim page: only the time range below is converted</extracomment>
        <translation>Choisir la plage à convertir</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Button beside a time of the range: plays the file in ffplay, and the time where it is quit is taken</extracomment>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Beginning Tme :   </source>
        <extracomment>Before the range&apos;s start time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Début :   </translation>
    </message>
    <message>
        <source>Ending Tme :   </source>
        <extracomment>Before the range&apos;s end time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Fin :   </translation>
    </message>
    <message>
        <source>Input File path :</source>
        <translation>Chemin du fichier d&apos;entrée :</translation>
    </message>
    <message>
        <source>Video :</source>
        <extracomment>Input Info page, before the probe: the video stream</extracomment>
        <translation>Vidéo :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <extracomment>Input Info page, before the probe: the audio stream</extracomment>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Small button: opens the input file&apos;s folder
----------
Small button: opens the output file&apos;s folder</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Output File path :</source>
        <translation>Chemin du fichier de sortie :</translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>Estimated File size :</source>
        <translation>Taille estimée du fichier :</translation>
    </message>
    <message>
        <source>Estimated Conversion Time : </source>
        <translation>Durée de conversion estimée : </translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progression : </translation>
    </message>
    <message>
        <source>Save Log</source>
        <extracomment>Button: saves ffmpeg&apos;s whole output to a text file</extracomment>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID du processus :</translation>
    </message>
    <message>
        <source>Memory Usage  :</source>
        <extracomment>Process page, before ffmpeg runs (two spaces)</extracomment>
        <translation>Mémoire utilisée  :</translation>
    </message>
    <message>
        <source>File : </source>
        <translation>Fichier : </translation>
    </message>
    <message>
        <source>Input File path : </source>
        <translation>Chemin du fichier d&apos;entrée : </translation>
    </message>
    <message>
        <source>Video Codec : </source>
        <translation>Codec vidéo : </translation>
    </message>
    <message>
        <source>Audio Codec : </source>
        <translation>Codec audio : </translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Button of a paused conversion</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button of a running conversion: stops ffmpeg until Resume</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Output File path : </source>
        <translation>Chemin du fichier de sortie : </translation>
    </message>
    <message>
        <source>Its preset &quot;%1&quot; has been removed: choose another one.</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset was removed in the Presets Manager; %1 is its title</extracomment>
        <translation>Son préréglage « %1 » a été supprimé : choisissez-en un autre.</translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>Above a paused conversion&apos;s progress bar; %1 is the progress as it stood</extracomment>
        <translation>En pause : %1</translation>
    </message>
    <message>
        <source>Goal...</source>
        <extracomment>A file&apos;s button beside its preset list: opens the choice of a size or quality the output is to have</extracomment>
        <translation>Objectif...</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of a waiting file under Convert: encodes a short sample and predicts the output&apos;s size and time</extracomment>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Frames along the file</source>
        <extracomment>The Trim page&apos;s strip of frames, for screen readers</extracomment>
        <translation>Images le long du fichier</translation>
    </message>
    <message>
        <source>Moment of the file</source>
        <extracomment>The Trim page&apos;s slider over the file&apos;s length, for screen readers</extracomment>
        <translation>Instant du fichier</translation>
    </message>
    <message>
        <source>Set as Beginning</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s beginning</extracomment>
        <translation>Définir comme début</translation>
    </message>
    <message>
        <source>Set as End</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s end</extracomment>
        <translation>Définir comme fin</translation>
    </message>
    <message>
        <source>No frames to show: this file has no video.</source>
        <extracomment>The Trim page, in place of its strip of frames, for a file without pictures</extracomment>
        <translation>Aucune image à montrer : ce fichier n&apos;a pas de vidéo.</translation>
    </message>
    <message>
        <source>No frames to show: the file&apos;s length is unknown.</source>
        <extracomment>The Trim page, in place of its strip of frames</extracomment>
        <translation>Aucune image à montrer : la durée du fichier est inconnue.</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>The Trim page&apos;s picture of the moment the slider shows; %1 is its time (hh:mm:ss)</extracomment>
        <translation>Image à %1</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <extracomment>Button of a file whose conversion failed or was aborted: it waits to be converted again</extracomment>
        <translation>Reconvertir</translation>
    </message>
</context>
<context>
    <name>TMain_Frm</name>
    <message>
        <source>Drag&apos;n Drop Files Here !</source>
        <extracomment>The hint in the empty window</extracomment>
        <translation>Glissez-déposez des fichiers ici !</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar&apos;s only menu, which holds every command</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Menu item: adds a file, chosen in a file dialog</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <extracomment>Menu item: adds every video and audio file below a folder</extracomment>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Convert All</source>
        <extracomment>Menu item: queues every waiting file that has a preset</extracomment>
        <translation>Tout convertir</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <extracomment>Menu item: running conversions finish, the queued files go back to waiting</extracomment>
        <translation>Arrêter la file d&apos;attente</translation>
    </message>
    <message>
        <source>Pause All</source>
        <extracomment>Menu item: pauses every running conversion and holds the queue</extracomment>
        <translation>Tout mettre en pause</translation>
    </message>
    <message>
        <source>Resume All</source>
        <extracomment>Menu item: resumes every paused conversion</extracomment>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source>Use One Preset For All...</source>
        <extracomment>Menu item: gives every waiting file the same preset</extracomment>
        <translation>Un préréglage pour tous...</translation>
    </message>
    <message>
        <source>Conversions At Once</source>
        <extracomment>Submenu: how many ffmpeg conversions run at the same time (1, 2, 4, 8...)</extracomment>
        <translation>Conversions simultanées</translation>
    </message>
    <message>
        <source>Output Folder...</source>
        <extracomment>Menu item: where converted files go (beside each input or into a chosen folder)</extracomment>
        <translation>Dossier de sortie...</translation>
    </message>
    <message>
        <source>When the queue ends</source>
        <extracomment>Submenu: what the computer does once Convert All has ended (nothing, quit, suspend, power off)</extracomment>
        <translation>À la fin de la file d&apos;attente</translation>
    </message>
    <message>
        <source>Preset Manager</source>
        <extracomment>Menu item: opens the window where presets (named ffmpeg commands) are edited</extracomment>
        <translation>Gestionnaire de préréglages</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Menu item: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Afficher les encodeurs</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: closes the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu bar entry: opens the About window</extracomment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>No \exes dir in install Folder ?</source>
        <translation>Pas de dossier \exes dans le dossier d&apos;installation ?</translation>
    </message>
    <message>
        <source>   Queued : %1</source>
        <extracomment>Part of the status line, only while files are queued; %1 counts them</extracomment>
        <translation>   En attente : %1</translation>
    </message>
    <message>
        <source>   Paused : %1</source>
        <extracomment>Part of the status line, only while conversions are paused; %1 counts them</extracomment>
        <translation>   En pause : %1</translation>
    </message>
    <message>
        <source>Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7</source>
        <extracomment>The status line: files counted by state; %2 is the queued part and %4 the paused part, each empty or its own text with its three leading spaces</extracomment>
        <translation>À convertir : %1%2   En cours : %3%4   Arrêtés : %5   Terminés : %6   Échecs : %7</translation>
    </message>
    <message>
        <source>Really close ?</source>
        <translation>Voulez-vous vraiment fermer ?</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; is not UTF-8 text and no link to it could be made (%2): rename it to convert it.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Le nom de « %1 » n&apos;est pas du texte UTF-8 et aucun lien vers ce fichier n&apos;a pu être créé (%2) : renommez-le pour le convertir.</translation>
    </message>
    <message>
        <source>%1 (one per core)</source>
        <extracomment>In Conversions At Once: the choice of as many conversions as the computer has cores; %1 is that number</extracomment>
        <translation>%1 (un par cœur)</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <extracomment>Checkable menu item: conversions run at a low CPU and disk priority</extracomment>
        <translation>Priorité basse</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Ne rien faire</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>Suspend</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer goes to sleep</extracomment>
        <translation>Mettre en veille</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer shuts down</extracomment>
        <translation>Éteindre</translation>
    </message>
    <message numerus="yes">
        <source>%n files have no preset selected and were not queued.</source>
        <translation>
            <numerusform>%n fichier n&apos;a aucun préréglage sélectionné et n&apos;a pas été mis en file d&apos;attente.</numerusform>
            <numerusform>%n fichiers n&apos;ont aucun préréglage sélectionné et n&apos;ont pas été mis en file d&apos;attente.</numerusform>
        </translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Aucun préréglage sélectionné !</translation>
    </message>
    <message>
        <source>Use One Preset For All</source>
        <extracomment>The title of the dialog that Use One Preset For All... opens</extracomment>
        <translation>Un préréglage pour tous</translation>
    </message>
    <message>
        <source>Preset for every waiting file :</source>
        <translation>Préréglage pour tous les fichiers à convertir :</translation>
    </message>
    <message>
        <source>Convert All has ended : %1 converted, %2 failed</source>
        <extracomment>%1 and %2 count files; the parts for aborted and skipped files may follow, then a full stop</extracomment>
        <translation>Conversions terminées : %1 converti(s), %2 en échec</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 arrêté(s)</translation>
    </message>
    <message>
        <source>, %1 skipped (output file exists)</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 ignoré(s) (fichier de sortie existant)</translation>
    </message>
    <message>
        <source>No video or audio files found</source>
        <translation>Aucun fichier vidéo ou audio trouvé</translation>
    </message>
    <message>
        <source>No files added</source>
        <translation>Aucun fichier ajouté</translation>
    </message>
    <message numerus="yes">
        <source>%n files added</source>
        <translation>
            <numerusform>%n fichier ajouté</numerusform>
            <numerusform>%n fichiers ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already loaded</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder; %1 counts files</extracomment>
        <translation>%1 déjà chargé(s)</translation>
    </message>
    <message numerus="yes">
        <source>%n not video or audio files</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder</extracomment>
        <translation>
            <numerusform>%n fichier ni vidéo ni audio</numerusform>
            <numerusform>%n fichiers ni vidéo ni audio</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 skipped (%2)</source>
        <extracomment>Follows &quot;N files added&quot; after Add Folder: %1 counts the files skipped, %2 lists the reasons</extracomment>
        <translation>, %1 ignoré(s) (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n dossier n&apos;a pas pu être lu.</numerusform>
            <numerusform>%n dossiers n&apos;ont pas pu être lus.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of files cannot be kept on disk (%1): after a crash it cannot be restored. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>La liste des fichiers ne peut pas être conservée sur le disque (%1) : elle ne pourra pas être restaurée après un plantage. Les conversions continuent.</translation>
    </message>
    <message>
        <source>The list of files of the last session cannot be read (%1): the program starts without it.</source>
        <extracomment>%1 is why (e.g. &quot;not JSON: ...&quot;)</extracomment>
        <translation>La liste des fichiers de la dernière session ne peut pas être lue (%1) : le programme démarre sans elle.</translation>
    </message>
    <message>
        <source> It was kept as %1.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation> Elle a été conservée sous %1.</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n files of the last session?</source>
        <extracomment>Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)</extracomment>
        <translation>
            <numerusform>Restaurer %n fichier de la dernière session ?</numerusform>
            <numerusform>Restaurer les %n fichiers de la dernière session ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore and Continue</source>
        <extracomment>Button: restores the files and queues again what was queued or converting</extracomment>
        <translation>Restaurer et continuer</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Button: restores the files, nothing runs</extracomment>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: forgets the last session&apos;s files</extracomment>
        <translation>Ne pas restaurer</translation>
    </message>
    <message>
        <source>Converted files now go beside each input file.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go beside their inputs</extracomment>
        <translation>Les fichiers convertis sont actuellement placés à côté de leur fichier d&apos;entrée.

Où les placer ?</translation>
    </message>
    <message>
        <source>Converted files now go to %1.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go into folder %1</extracomment>
        <translation>Les fichiers convertis sont actuellement placés dans %1.

Où les placer ?</translation>
    </message>
    <message>
        <source>Beside each input</source>
        <extracomment>Button: outputs go into the input&apos;s own folder</extracomment>
        <translation>À côté du fichier d&apos;entrée</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Choisir un dossier...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Files that came from Add Folder can keep the subfolders they were in, below %1.</source>
        <extracomment>%1 is the chosen output folder</extracomment>
        <translation>Les fichiers ajoutés par « Ajouter un dossier » peuvent conserver, sous %1, les sous-dossiers où ils se trouvaient.</translation>
    </message>
    <message>
        <source>Keep subfolders</source>
        <extracomment>Button: each output goes into the subfolder its input was in</extracomment>
        <translation>Conserver les sous-dossiers</translation>
    </message>
    <message>
        <source>All in one folder</source>
        <extracomment>Button: every output goes straight into the chosen folder</extracomment>
        <translation>Tout dans un seul dossier</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files, %2%</source>
        <extracomment>The window&apos;s title while Convert All runs: %1 files ended of %n, %2 the share done in percent</extracomment>
        <translation>
            <numerusform>%1 sur %n fichier, %2 %</numerusform>
            <numerusform>%1 sur %n fichiers, %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <extracomment>Follows the queue&apos;s progress in the window&apos;s title; %1 is a time (hh:mm:ss)</extracomment>
        <translation>, reste %1</translation>
    </message>
    <message>
        <source>The outputs being written cannot be noted on disk (%1): were the program cut off, an incomplete output could be left in place. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Les sorties en cours d&apos;écriture ne peuvent pas être notées sur le disque (%1) : si le programme était interrompu, une sortie incomplète pourrait rester en place. Les conversions continuent.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Follows a list of commands or files; %n counts the ones not shown</extracomment>
        <translation>
            <numerusform>… et %n autre</numerusform>
            <numerusform>… et %n autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</source>
        <extracomment>Asked when restoring; %1 lists ffmpeg commands, one per line</extracomment>
        <translation>
            <numerusform>%n fichier de la dernière session devait être converti avec une commande qu&apos;aucun préréglage ne contient plus :

%1

Le convertir avec elle ?</numerusform>
            <numerusform>%n fichiers de la dernière session devaient être convertis avec une commande qu&apos;aucun préréglage ne contient plus :

%1

Les convertir avec elle ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session are missing:

%1</source>
        <extracomment>%1 lists files, one per line</extracomment>
        <translation>
            <numerusform>%n fichier de la dernière session est introuvable :

%1</numerusform>
            <numerusform>%n fichiers de la dernière session sont introuvables :

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>The window&apos;s title while Pause All holds the queue; %1 is the queue&apos;s progress</extracomment>
        <translation>En pause : %1</translation>
    </message>
    <message>
        <source>Use One Goal For All...</source>
        <extracomment>Menu item: gives every waiting file the same goal (a size or a quality for its output)</extracomment>
        <translation>Un objectif pour tous...</translation>
    </message>
    <message>
        <source>Use One Goal For All</source>
        <extracomment>The title of the dialog that Use One Goal For All... opens</extracomment>
        <translation>Un objectif pour tous</translation>
    </message>
    <message>
        <source>Goal for every waiting file :</source>
        <translation>Objectif pour chaque fichier en attente :</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting files keep their goal: their presets cannot take this one.</source>
        <translation>
            <numerusform>%n fichier en attente garde son objectif : son préréglage ne peut pas prendre celui-ci.</numerusform>
            <numerusform>%n fichiers en attente gardent leur objectif : leurs préréglages ne peuvent pas prendre celui-ci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check Each Output</source>
        <extracomment>Checkable menu item: each output is decoded whole once converted, and one shorter than planned fails</extracomment>
        <translation>Vérifier chaque sortie</translation>
    </message>
    <message>
        <source>Watch Folder...</source>
        <extracomment>Menu item: opens the list of folders whose new files are converted on their own</extracomment>
        <translation>Surveiller un dossier...</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <extracomment>Button of the empty window, below &quot;Drag&apos;n Drop Files Here !&quot;: opens the Add dialog</extracomment>
        <translation>Ajouter des fichiers...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu item (F1): a short help page with the command placeholders and the menu&apos;s items</extracomment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Video and audio files</source>
        <extracomment>The Add dialog&apos;s first filter, before its list of extensions</extracomment>
        <translation>Fichiers vidéo et audio</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The Add dialog&apos;s last filter, before &quot;(*)&quot;</extracomment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Adds a file, chosen in a file dialog. Files can also be dropped on the window.</source>
        <extracomment>Help page: what Add does</extracomment>
        <translation>Ajoute un fichier, choisi dans une boîte de dialogue. On peut aussi déposer des fichiers sur la fenêtre.</translation>
    </message>
    <message>
        <source>Adds every video and audio file below a folder.</source>
        <extracomment>Help page: what Add Folder... does</extracomment>
        <translation>Ajoute chaque fichier vidéo et audio sous un dossier.</translation>
    </message>
    <message>
        <source>Queues every waiting file that has a preset; they convert a few at a time.</source>
        <extracomment>Help page: what Convert All does</extracomment>
        <translation>Met en file d&apos;attente chaque fichier en attente qui a un préréglage ; ils sont convertis quelques-uns à la fois.</translation>
    </message>
    <message>
        <source>Lets the running conversions finish and puts the queued files back to waiting.</source>
        <extracomment>Help page: what Stop Queue does</extracomment>
        <translation>Laisse finir les conversions en cours et remet en attente les fichiers de la file.</translation>
    </message>
    <message>
        <source>Pauses every running conversion (Resume All goes on).</source>
        <extracomment>Help page: what Pause All and Resume All do</extracomment>
        <translation>Met en pause chaque conversion en cours (Tout reprendre la relance).</translation>
    </message>
    <message>
        <source>Gives every waiting file the same preset.</source>
        <extracomment>Help page: what Use One Preset For All... does</extracomment>
        <translation>Donne le même préréglage à chaque fichier en attente.</translation>
    </message>
    <message>
        <source>Gives every waiting file the same size or quality goal.</source>
        <extracomment>Help page: what Use One Goal For All... does</extracomment>
        <translation>Donne le même objectif de taille ou de qualité à chaque fichier en attente.</translation>
    </message>
    <message>
        <source>How many files convert at the same time.</source>
        <extracomment>Help page: what Conversions At Once does</extracomment>
        <translation>Combien de fichiers sont convertis en même temps.</translation>
    </message>
    <message>
        <source>Conversions leave the computer responsive to other programs.</source>
        <extracomment>Help page: what Low Priority does</extracomment>
        <translation>Les conversions laissent l&apos;ordinateur réactif pour les autres programmes.</translation>
    </message>
    <message>
        <source>Where converted files go: beside each input, or into a chosen folder.</source>
        <extracomment>Help page: what Output Folder... does</extracomment>
        <translation>Où vont les fichiers convertis : à côté de chaque entrée, ou dans un dossier choisi.</translation>
    </message>
    <message>
        <source>Whether an output that is there already is refused, kept with a number added to the new one&apos;s name, or replaced once the new one is finished.</source>
        <extracomment>Help page: what If the Output Exists does</extracomment>
        <translation>Si une sortie déjà présente est refusée, gardée avec un numéro ajouté au nom de la nouvelle, ou remplacée une fois la nouvelle terminée.</translation>
    </message>
    <message>
        <source>What the computer does once Convert All has ended.</source>
        <extracomment>Help page: what When the queue ends does</extracomment>
        <translation>Ce que fait l&apos;ordinateur une fois Tout convertir terminé.</translation>
    </message>
    <message>
        <source>Decodes each output once converted; one shorter than planned fails.</source>
        <extracomment>Help page: what Check Each Output does</extracomment>
        <translation>Décode chaque sortie une fois convertie ; une sortie plus courte que prévu échoue.</translation>
    </message>
    <message>
        <source>Keeps folders watched while the window is open: each video or audio file that arrives and settles is converted with its folder&apos;s preset.</source>
        <extracomment>Help page: what Watch Folder... does</extracomment>
        <translation>Surveille des dossiers tant que la fenêtre est ouverte : chaque fichier vidéo ou audio qui arrive et ne change plus est converti avec le préréglage de son dossier.</translation>
    </message>
    <message>
        <source>Edits the presets: named ffmpeg commands with placeholders.</source>
        <extracomment>Help page: what Preset Manager does</extracomment>
        <translation>Modifie les préréglages : des commandes ffmpeg nommées, avec des marqueurs.</translation>
    </message>
    <message>
        <source>Lists the encoders this ffmpeg has.</source>
        <extracomment>Help page: what Print Encoders does</extracomment>
        <translation>Liste les encodeurs de ce ffmpeg.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <extracomment>Help page: what Exit does</extracomment>
        <translation>Ferme le programme.</translation>
    </message>
    <message>
        <source>If the Output Exists</source>
        <extracomment>Submenu beside Output Folder...: what becomes of a converted file&apos;s output that is there already</extracomment>
        <translation>Si la sortie existe</translation>
    </message>
    <message>
        <source>Refuse</source>
        <extracomment>In &quot;If the Output Exists&quot;: the conversion is refused, as it always was</extracomment>
        <translation>Refuser</translation>
    </message>
    <message>
        <source>Add a Number</source>
        <extracomment>In &quot;If the Output Exists&quot;: the new output is named &quot;name (1).mp4&quot;, the first free number</extracomment>
        <translation>Ajouter un numéro</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>In &quot;If the Output Exists&quot;: the old file is replaced once the new one is finished</extracomment>
        <translation>Remplacer</translation>
    </message>
</context>
<context>
    <name>TPresets_Manager</name>
    <message>
        <source>Presets Manager</source>
        <translation>Gestionnaire de préréglages</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the selected preset up the list</extracomment>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the selected preset down the list</extracomment>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: keeps the edits of the preset&apos;s title, description and command</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a new preset to the list</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected preset</extracomment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Button: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Afficher les encodeurs</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Command :</source>
        <extracomment>A preset&apos;s ffmpeg command</extracomment>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Save this preset ? </source>
        <extracomment>Asked when another preset is picked while the edits are not saved</extracomment>
        <translation>Enregistrer ce préréglage ? </translation>
    </message>
    <message>
        <source>Another window of the program has saved its presets since this list was read.

Keep both: its new presets are added at the end of this list, then saved.
Overwrite: the file gets this list only, and the other presets are lost.</source>
        <extracomment>&quot;Keep both&quot; and &quot;Overwrite&quot; name the dialog&apos;s buttons</extracomment>
        <translation>Une autre fenêtre du programme a enregistré ses préréglages depuis la lecture de cette liste.

Conserver les deux : ses nouveaux préréglages sont ajoutés à la fin de cette liste, puis enregistrés.
Écraser : le fichier ne reçoit que cette liste, et les autres préréglages sont perdus.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Conserver les deux</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Nothing was saved: these fields belong to no preset of the list (none was selected, or it has been removed). Select a preset, then edit it.</source>
        <extracomment>Save in the Presets Manager when the fields hold no preset of the list</extracomment>
        <translation>Rien n’a été enregistré : ces champs n’appartiennent à aucun préréglage de la liste (aucun n’était sélectionné, ou il a été supprimé). Sélectionnez un préréglage, puis modifiez-le.</translation>
    </message>
    <message>
        <source>Fall back to software when a hardware encoder does not work here</source>
        <extracomment>Check box over a preset&apos;s command, right of its label: when the hardware encoder it names fails its trial on this computer, the software encoder of the same format is used instead</extracomment>
        <translation>Revenir au logiciel quand un encodeur matériel ne fonctionne pas ici</translation>
    </message>
    <message>
        <source>New From Choices...</source>
        <extracomment>Button: makes a preset from choices (container, encoders, quality...) instead of a typed command</extracomment>
        <translation>Nouveau à partir de choix...</translation>
    </message>
</context>
<context>
    <name>TVideoConversion</name>
    <message>
        <source>Cover art</source>
        <extracomment>What the Trim page&apos;s picture shows for an audio file</extracomment>
        <translation>Pochette</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>What the Trim page&apos;s picture shows; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Image à %1</translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Aucun préréglage sélectionné !</translation>
    </message>
    <message>
        <source>Do you really want to abort ?</source>
        <translation>Voulez-vous vraiment arrêter la conversion ?</translation>
    </message>
    <message>
        <source>Convertion is running. Abort ?</source>
        <extracomment>Asked when a converting file&apos;s panel is closed (the misspelling is the program&apos;s own)</extracomment>
        <translation>Conversion en cours. L&apos;arrêter ?</translation>
    </message>
    <message>
        <source>%1 convertion log.txt</source>
        <extracomment>The name Save Log proposes: %1 is the input&apos;s file name (the misspelling is the program&apos;s own)</extracomment>
        <translation>%1 journal de conversion.txt</translation>
    </message>
    <message>
        <source>Chose Folder</source>
        <extracomment>The title of Save Log&apos;s file dialog (the misspelling is the program&apos;s own)</extracomment>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>The file type in Save Log&apos;s file dialog; keep &quot;(*.txt)&quot;</extracomment>
        <translation>Fichier texte (*.txt)</translation>
    </message>
    <message>
        <source>Beginning Time is greater than EndTime</source>
        <translation>Le début est après la fin</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>On a restored file&apos;s Progress page: the file is not there any more</extracomment>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that aborts the conversion. In a language where the word for &quot;cancel&quot; also means &quot;abort&quot;, say &quot;stop the conversion&quot; here and &quot;go on&quot; on the other.</extracomment>
        <translation>Arrêter la conversion</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that lets the conversion go on</extracomment>
        <translation>Continuer la conversion</translation>
    </message>
    <message>
        <source>The goal %1 does not apply to this preset and was dropped: %2</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset cannot take its goal: %1 is the goal (&quot;≤ 25 MB&quot;), %2 why not, in a sentence</extracomment>
        <translation>L&apos;objectif %1 ne s&apos;applique pas à ce préréglage et a été abandonné : %2</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>The title of a file&apos;s goal dialog</extracomment>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>What the output of %1 is to be:</source>
        <extracomment>Over the choices of a file&apos;s goal dialog; %1 is the file&apos;s name</extracomment>
        <translation>Ce que doit être la sortie de %1 :</translation>
    </message>
    <message>
        <source>Input at %1</source>
        <extracomment>Preview window, under the input&apos;s picture; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Entrée à %1</translation>
    </message>
    <message>
        <source>Sample at %1</source>
        <extracomment>Preview window, under the sample&apos;s picture; %1 is the input&apos;s time it shows (hh:mm:ss.fff)</extracomment>
        <translation>Échantillon à %1</translation>
    </message>
    <message>
        <source>This command names no output file : there is no sample to make of it.</source>
        <extracomment>Preview pressed for a preset whose command names no output file (standard output, say)</extracomment>
        <translation>Cette commande ne nomme aucun fichier de sortie : il n&apos;y a pas d&apos;échantillon à en faire.</translation>
    </message>
    <message>
        <source>There is nothing to preview : the time to convert is empty.</source>
        <extracomment>Preview pressed for a file whose duration is unknown, or whose range starts past its end</extracomment>
        <translation>Il n&apos;y a rien à prévisualiser : le temps à convertir est vide.</translation>
    </message>
    <message>
        <source>Checked: %1 s long</source>
        <extracomment>Under a converted file&apos;s progress bar: its output was decoded whole; %1 is seconds</extracomment>
        <translation>Vérifiée : %1 s</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>Under a converted file&apos;s progress bar: the whole output measured against the input; %1 is 0..1</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>Under a converted file&apos;s progress bar, after its SSIM; %1 is the encoder&apos;s value a quality search chose</extracomment>
        <translation>valeur de qualité %1</translation>
    </message>
    <message>
        <source>Beginning: %1</source>
        <extracomment>Under the Trim page&apos;s first picture; %1 is the range&apos;s beginning (hh:mm:ss)</extracomment>
        <translation>Début : %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <extracomment>Under the Trim page&apos;s second picture; %1 is the range&apos;s end (hh:mm:ss)</extracomment>
        <translation>Fin : %1</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the beginning</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s beginning opens it</extracomment>
        <translation>Quitter (q) à l&apos;instant à prendre comme début</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the end</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s end opens it</extracomment>
        <translation>Quitter (q) à l&apos;instant à prendre comme fin</translation>
    </message>
</context>
<context>
    <name>WatchFolders_Frm</name>
    <message>
        <source>Watch Folders</source>
        <extracomment>The title of the window that Menu → Watch Folder... opens</extracomment>
        <translation>Dossiers surveillés</translation>
    </message>
    <message>
        <source>While the window is open, the video and audio files that arrive in these folders are converted on their own, once they are complete.</source>
        <extracomment>Above the list of watched folders</extracomment>
        <translation>Tant que la fenêtre est ouverte, les fichiers vidéo et audio qui arrivent dans ces dossiers sont convertis d&apos;eux-mêmes, une fois complets.</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Columns of the list of watched folders: the folder, the preset its files get, where their outputs go</extracomment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Dossier de sortie</translation>
    </message>
    <message>
        <source>Folder :</source>
        <extracomment>A label before the folder to watch</extracomment>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Preset :</source>
        <extracomment>A label before the list of presets</extracomment>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source>Output folder :</source>
        <extracomment>A label before the folder the outputs go to</extracomment>
        <translation>Dossier de sortie :</translation>
    </message>
    <message>
        <source>As Output Folder... says</source>
        <extracomment>Shown in the empty output folder field</extracomment>
        <translation>Comme le dit Dossier de sortie...</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds the folder, preset and output folder above to the list</extracomment>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected folder from the list</extracomment>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder: choose the folder to watch.</source>
        <extracomment>%1 is what was typed or chosen as the folder to watch</extracomment>
        <translation>« %1 » n&apos;est pas un dossier : choisissez le dossier à surveiller.</translation>
    </message>
    <message>
        <source>%1 is watched already: remove it first to change its preset or output folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>%1 est déjà surveillé : retirez-le d&apos;abord pour changer son préréglage ou son dossier de sortie.</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>inotify is not available (%1): new files are found by the rescans alone</source>
        <extracomment>--watch: %1 is the system&apos;s reason; the folder is then scanned every minute instead</extracomment>
        <translation>inotify n&apos;est pas disponible (%1) : seuls les parcours répétés trouvent les nouveaux fichiers</translation>
    </message>
    <message>
        <source>no more inotify watches (fs.inotify.max_user_watches): the files of %1 are found by the rescans alone</source>
        <extracomment>--watch: %1 is a folder&apos;s path; keep fs.inotify.max_user_watches as it is</extracomment>
        <translation>plus de surveillances inotify (fs.inotify.max_user_watches) : seuls les parcours répétés trouvent les fichiers de %1</translation>
    </message>
    <message>
        <source>cannot note what became of %1</source>
        <extracomment>--watch: %1 is a file&apos;s path and the system&apos;s reason after &quot; : &quot;</extracomment>
        <translation>impossible de noter ce qu&apos;il est advenu de %1</translation>
    </message>
</context>
<context>
    <name>presets_Unit</name>
    <message>
        <source>Argument out of range</source>
        <extracomment>A presets file with nothing in it that can be read</extracomment>
        <translation>Argument hors limites</translation>
    </message>
</context>
</TS>
