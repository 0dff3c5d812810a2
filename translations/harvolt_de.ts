<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchRunner</name>
    <message>
        <source>The duration is unknown, so the range has no end</source>
        <extracomment>A file given --from without --to, whose probe found no duration</extracomment>
        <translation>Die Dauer ist unbekannt, daher hat der Bereich kein Ende</translation>
    </message>
    <message>
        <source>The output could not be noted as being written (%1) : were this run cut off, its incomplete output would look finished</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Ausgabe konnte nicht als „wird geschrieben“ vermerkt werden (%1) : bräche dieser Lauf ab, sähe die unvollständige Ausgabe fertig aus</translation>
    </message>
    <message>
        <source>The output file could not be noted (%1) : were this run cut off, its incomplete output would be left in place</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Ausgabedatei konnte nicht vermerkt werden (%1) : bräche dieser Lauf ab, bliebe die unvollständige Ausgabe liegen</translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run could not be removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Unvollständige Ausgabedatei eines unterbrochenen Laufs konnte nicht entfernt werden : </translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Unvollständige Ausgabedatei eines unterbrochenen Laufs entfernt : </translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : the program writing it still runs (process %1)</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>Ausgabedatei belassen, eventuell unfertig : das Programm, das sie schreibt, läuft noch (Prozess %1)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : it was being written on %1 (process %2)</source>
        <extracomment>%1 is a computer&apos;s name, %2 a process id</extracomment>
        <translation>Ausgabedatei belassen, eventuell unfertig : sie wurde auf %1 geschrieben (Prozess %2)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : a run that was cut off had begun writing it ; delete it to convert the file again</source>
        <translation>Ausgabedatei belassen, eventuell unfertig : ein abgebrochener Lauf hatte begonnen, sie zu schreiben ; löschen Sie sie, um die Datei erneut zu konvertieren</translation>
    </message>
    <message>
        <source>Nothing to estimate: the stretch to convert is empty</source>
        <extracomment>--estimate: a file whose range (or duration) leaves nothing to encode a sample of</extracomment>
        <translation>Nichts zu schätzen: der zu konvertierende Abschnitt ist leer</translation>
    </message>
    <message>
        <source>Nothing to estimate: the command names no output file</source>
        <extracomment>--estimate: a preset whose command names no output file</extracomment>
        <translation>Nichts zu schätzen: der Befehl nennt keine Ausgabedatei</translation>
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
        <translation>Konvertiert Video- und Audiodateien mit ffmpeg-Voreinstellungen.

Werden nur DATEIen angegeben, öffnet sich das Fenster mit einem Auftrag je
Datei. Mit --convert wird jede DATEI ohne Fenster mit dem Befehl einer
Voreinstellung konvertiert: höchstens N Dateien gleichzeitig, der Fortschritt
jeder Datei auf der Standardfehlerausgabe (im Terminal ein Balken je Datei,
sonst einfache Zeilen) und am Ende eine Zusammenfassung. Ein ORDNER steht für
alle Video- und Audiodateien darunter, in natürlicher Reihenfolge. Die Ausgaben
landen dort, wo der Befehl der Voreinstellung sie ablegt, oder in --output-dir;
eine Datei, deren Ausgabe schon existiert, wird abgelehnt, nie überschrieben
(mit --skip-existing gilt sie als konvertiert).</translation>
    </message>
    <message>
        <source>Convert the FILEs without a window.</source>
        <extracomment>--help: --convert</extracomment>
        <translation>Die DATEIen ohne Fenster konvertieren.</translation>
    </message>
    <message>
        <source>The preset to convert with, by its title.</source>
        <extracomment>--help: --preset TITLE</extracomment>
        <translation>Die zu verwendende Voreinstellung, angegeben über ihren Titel.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>--help: the value of --preset, named in its description</extracomment>
        <translation>TITEL</translation>
    </message>
    <message>
        <source>Convert at most N files at once (default: half the cores, at least one).</source>
        <extracomment>--help: --jobs N</extracomment>
        <translation>Höchstens N Dateien gleichzeitig konvertieren (Standard: die Hälfte der Kerne, mindestens einer).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>--help: the value of --jobs, named in its description</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Convert from this time of each file on (default: its beginning). TIME is seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5).</source>
        <extracomment>--help: --from TIME; keep the examples of times as they are</extracomment>
        <translation>Jede Datei ab dieser Zeit konvertieren (Standard: ab ihrem Anfang). ZEIT ist eine Sekundenzahl (90, 90.5), MM:SS oder HH:MM:SS, wahlweise mit Sekundenbruchteil (00:01:30.5).</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>--help: the value of --from and --to, named in their descriptions</extracomment>
        <translation>ZEIT</translation>
    </message>
    <message>
        <source>Convert up to this time of each file (default: its end); at or past the end, up to the very end.</source>
        <extracomment>--help: --to TIME</extracomment>
        <translation>Jede Datei bis zu dieser Zeit konvertieren (Standard: bis zu ihrem Ende); liegt die Zeit am oder nach dem Ende, bis ganz zum Ende.</translation>
    </message>
    <message>
        <source>Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by itself goes straight into DIR, a file found below a FOLDER keeps the subfolders it is in below that FOLDER.</source>
        <extracomment>--help: --output-dir DIR</extracomment>
        <translation>Die Ausgaben in ZIEL ablegen (wird bei Bedarf angelegt) statt neben die jeweilige Eingabe: eine einzeln angegebene DATEI kommt direkt nach ZIEL, eine unterhalb eines ORDNERs gefundene Datei behält die Unterordner, in denen sie unterhalb dieses ORDNERs liegt.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>--help: the value of --output-dir, named in its description</extracomment>
        <translation>ZIEL</translation>
    </message>
    <message>
        <source>Print the title and command of every preset, one preset a line.</source>
        <extracomment>--help: --list-presets</extracomment>
        <translation>Titel und Befehl jeder Voreinstellung ausgeben, eine Voreinstellung pro Zeile.</translation>
    </message>
    <message>
        <source>Read the presets from FILE instead of the user&apos;s presets.xml.</source>
        <extracomment>--help: --presets FILE</extracomment>
        <translation>Die Voreinstellungen aus DATEI statt aus der presets.xml des Benutzers lesen.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value of --presets, named in its description
----------
--help: the files given</extracomment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>Video or audio files, and folders standing for every video and audio file below them.</source>
        <extracomment>--help: what the FILE arguments may be</extracomment>
        <translation>Video- oder Audiodateien sowie Ordner, die für alle Video- und Audiodateien darunter stehen.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <extracomment>--help: the usage line&apos;s files; FILE as in the description</extracomment>
        <translation>[DATEI...]</translation>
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
Exit-Status:
  0    alle Dateien konvertiert (oder Hilfe, Version bzw. Liste ausgegeben)
  1    eine Datei ist fehlgeschlagen oder wurde abgelehnt, weil ihre
       Ausgabedatei existiert, oder ein ORDNER enthielt keine Video- oder
       Audiodatei oder war nicht lesbar
  2    Aufruffehler: unbekannte Option oder Voreinstellung, ungültige Zeit,
       keine Dateien, unlesbare Voreinstellungen, ein Ausgabeordner, der sich
       nicht anlegen lässt
  130  durch Strg+C unterbrochen: jedes gestartete ffmpeg wurde beendet und
       seine unvollständige Ausgabe gelöscht (128 + Nummer des Signals bei
       SIGTERM und SIGHUP)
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
Beispiele:
  harvolt-video-converter --convert --preset &quot;H.264 / AAC MP4&quot; *.mov
       konvertiert alle .mov-Dateien des Ordners, auf einem Rechner mit vier
       Kernen zwei gleichzeitig
  harvolt-video-converter --convert --preset &quot;Stream copy to MKV&quot; --from 00:01:00 --to 00:02:30 talk.mp4
       kopiert anderthalb Minuten von talk.mp4 nach copy_talk.mkv daneben
  harvolt-video-converter --convert --preset &quot;Audio only - MP3&quot; --output-dir /srv/mp3 --skip-existing /srv/flac
       konvertiert alle Dateien unterhalb von /srv/flac in die gleichen
       Unterordner von /srv/mp3; erneut ausgeführt, konvertiert es nur, was dort
       noch fehlt
</translation>
    </message>
    <message>
        <source>text</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>Text</translation>
    </message>
    <message>
        <source>a CDATA section</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>ein CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>a comment</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>ein Kommentar</translation>
    </message>
    <message>
        <source>an XML declaration</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>eine XML-Deklaration</translation>
    </message>
    <message>
        <source>a document type</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>eine Dokumenttypdeklaration</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in a presets file</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a presets file is refused, after &quot;Cannot read the presets of FILE : &quot;</extracomment>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>not well-formed XML at %1: %2</source>
        <extracomment>%1 is where (&quot;line 3, column 7&quot;), %2 the XML reader&apos;s own words</extracomment>
        <translation>kein wohlgeformtes XML bei %1: %2</translation>
    </message>
    <message>
        <source>not a presets file: it begins with %1 (%2), not &lt;Presets&gt;</source>
        <extracomment>%1 is an element (&lt;Something&gt;), %2 where; keep the XML names as they are</extracomment>
        <translation>keine Voreinstellungsdatei: sie beginnt mit %1 (%2), nicht mit &lt;Presets&gt;</translation>
    </message>
    <message>
        <source>&lt;Presets&gt; must begin the file, not %1 (%2)</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names as they are</extracomment>
        <translation>&lt;Presets&gt; muss am Anfang der Datei stehen, nicht %1 (%2)</translation>
    </message>
    <message>
        <source>%1 in the &lt;%2&gt; of preset %3 (%4), which holds only text</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 an element&apos;s name, %3 the preset&apos;s number, %4 where</extracomment>
        <translation>%1 im Element &lt;%2&gt; der Voreinstellung %3 (%4), das nur Text enthalten darf</translation>
    </message>
    <message>
        <source>%1 in preset %2 (%3), which holds only &lt;Title&gt;, &lt;Description&gt; and &lt;Command&gt;</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 the preset&apos;s number, %3 where; keep the XML names</extracomment>
        <translation>%1 in Voreinstellung %2 (%3), die nur &lt;Title&gt;, &lt;Description&gt; und &lt;Command&gt; enthalten darf</translation>
    </message>
    <message>
        <source>%1 between the presets (%2), where only &lt;Preset&gt; entries go</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names</extracomment>
        <translation>%1 zwischen den Voreinstellungen (%2), wo nur &lt;Preset&gt;-Einträge stehen dürfen</translation>
    </message>
    <message>
        <source>preset %1 has a second &lt;%2&gt; (%3)</source>
        <extracomment>%1 is the preset&apos;s number, %2 an element&apos;s name, %3 where</extracomment>
        <translation>Voreinstellung %1 hat ein zweites &lt;%2&gt; (%3)</translation>
    </message>
    <message>
        <source>the file holds no presets</source>
        <translation>die Datei enthält keine Voreinstellungen</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no title</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>Voreinstellung %1 (%2) hat keinen Titel</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no command</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>Voreinstellung %1 (%2) hat keinen Befehl</translation>
    </message>
    <message>
        <source>the file is cut off in preset %1 (it ends at %2)</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>die Datei bricht in Voreinstellung %1 ab (sie endet bei %2)</translation>
    </message>
    <message>
        <source>the file is cut off before &lt;/Presets&gt; (it ends at %1)</source>
        <extracomment>%1 is where</extracomment>
        <translation>die Datei bricht vor &lt;/Presets&gt; ab (sie endet bei %1)</translation>
    </message>
    <message>
        <source>preset %1 (%2) would not be read as written: keep its title and command plain text, with &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; for those characters</source>
        <extracomment>%1 is the preset&apos;s number, %2 where; keep the XML entities as they are</extracomment>
        <translation>Voreinstellung %1 (%2) würde nicht so gelesen, wie sie geschrieben ist: Titel und Befehl als reinen Text belassen, mit &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; für diese Zeichen</translation>
    </message>
    <message>
        <source>No presets file &quot;%1&quot;</source>
        <extracomment>%1 is the path given to --presets</extracomment>
        <translation>Voreinstellungsdatei „%1“ existiert nicht</translation>
    </message>
    <message>
        <source>Cannot read the presets of &quot;%1&quot; : %2</source>
        <extracomment>%1 is a presets file&apos;s path, %2 why</extracomment>
        <translation>Die Voreinstellungen aus „%1“ können nicht gelesen werden : %2</translation>
    </message>
    <message>
        <source>no video or audio file</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>keine Video- oder Audiodatei</translation>
    </message>
    <message numerus="yes">
        <source>%n video or audio files</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>
            <numerusform>%n Video- oder Audiodatei</numerusform>
            <numerusform>%n Video- oder Audiodateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n other files left out</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n andere Datei ausgelassen</numerusform>
            <numerusform>, %n andere Dateien ausgelassen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n folders could not be read</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n Ordner konnte nicht gelesen werden</numerusform>
            <numerusform>, %n Ordner konnten nicht gelesen werden</numerusform>
        </translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1
Try &apos;harvolt-video-converter --help&apos;.
</source>
        <extracomment>A usage error: %1 says what is wrong; keep the program&apos;s name and --help</extracomment>
        <translation>harvolt-video-converter: %1
„harvolt-video-converter --help“ gibt weitere Informationen.
</translation>
    </message>
    <message>
        <source>No preset is titled &quot;%1&quot; (--list-presets lists them)</source>
        <extracomment>%1 is the title given to --preset</extracomment>
        <translation>Keine Voreinstellung heißt „%1“ (--list-presets listet sie auf)</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1 presets are titled &quot;%2&quot; in &quot;%3&quot;; the first (preset %4 of %5) is used
</source>
        <extracomment>%1 (two or more) presets have the title %2 in the presets file %3; %4 is the first one&apos;s number, %5 how many presets the file holds</extracomment>
        <translation>harvolt-video-converter: %1 Voreinstellungen heißen „%2“ in „%3“; die erste (Voreinstellung %4 von %5) wird verwendet
</translation>
    </message>
    <message>
        <source>Cannot make the output folder &quot;%1&quot;</source>
        <extracomment>%1 is the folder given to --output-dir</extracomment>
        <translation>Der Ausgabeordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1: its name is not UTF-8 and no link to it could be made (%2)
</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>harvolt-video-converter: %1: der Name ist kein UTF-8, und es konnte keine Verknüpfung darauf angelegt werden (%2)
</translation>
    </message>
    <message>
        <source>--list-presets and --convert cannot go together</source>
        <translation>--list-presets und --convert schließen sich gegenseitig aus</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --list-presets</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 gehört zu --convert, nicht zu --list-presets</translation>
    </message>
    <message>
        <source>--list-presets takes no files</source>
        <translation>--list-presets nimmt keine Dateien an</translation>
    </message>
    <message>
        <source>nothing to do: give --convert, --list-presets, --help or --version</source>
        <translation>nichts zu tun: --convert, --list-presets, --help oder --version angeben</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 gehört zu --convert</translation>
    </message>
    <message>
        <source>--presets goes with --convert or --list-presets</source>
        <translation>--presets gehört zu --convert oder --list-presets</translation>
    </message>
    <message>
        <source>--convert needs --preset TITLE</source>
        <translation>--convert braucht --preset TITEL</translation>
    </message>
    <message>
        <source>--output-dir wants a folder</source>
        <translation>--output-dir erwartet einen Ordner</translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number allowed, %2 what was given</extracomment>
        <translation>--jobs erwartet eine Zahl von 1 bis %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not &quot;%2&quot;</source>
        <extracomment>%1 is &quot;from&quot; or &quot;to&quot; (the option&apos;s name without its dashes), %2 what was given</extracomment>
        <translation>--%1 erwartet eine Zeit wie 90, 1:30 oder 00:01:30.5 (unter 24 Stunden), nicht „%2“</translation>
    </message>
    <message>
        <source>--to %1 does not come after --from %2</source>
        <extracomment>%1 and %2 are times (hh:mm:ss)</extracomment>
        <translation>--to %1 liegt nicht nach --from %2</translation>
    </message>
    <message>
        <source>--convert needs at least one FILE</source>
        <translation>--convert braucht mindestens eine DATEI</translation>
    </message>
    <message>
        <source>Usage: harvolt-video-converter [options] [FILE...]</source>
        <extracomment>--help&apos;s first line; keep the program&apos;s name, and &quot;[FILE...]&quot; as the usage line&apos;s files are written</extracomment>
        <translation>Aufruf: harvolt-video-converter [Optionen] [DATEI...]</translation>
    </message>
    <message>
        <source>Count a file whose output exists as converted instead of refusing it, so that the same command run again finishes a batch that was stopped. An output that a killed run (SIGKILL, a power cut) left unfinished is deleted and converted again; one made from another input is never counted.</source>
        <extracomment>--help: --skip-existing</extracomment>
        <translation>Eine Datei, deren Ausgabe existiert, als konvertiert zählen, statt sie abzulehnen, sodass derselbe Befehl, erneut ausgeführt, einen unterbrochenen Stapel zu Ende bringt. Eine Ausgabe, die ein gewaltsam beendeter Lauf (SIGKILL, Stromausfall) unfertig hinterlassen hat, wird gelöscht und neu konvertiert; eine aus einer anderen Eingabe erzeugte zählt nie.</translation>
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
Dateien:
  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml
       die Voreinstellungen; existiert die Datei beim Start nicht, werden die
       mitgelieferten Voreinstellungen aus
       share/harvolt-video-converter/presets.xml dorthin kopiert
  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/
       welche Ausgabe wessen ist, je eine kleine Datei: daran unterscheidet
       --skip-existing eine Ausgabe, die ein gewaltsam beendeter Lauf unfertig
       hinterlassen hat, von einer fertigen, und eine aus einer anderen Eingabe
       von der dieser Eingabe
</translation>
    </message>
    <message>
        <source>Make each output at most SIZE, audio and container included, by the video&apos;s rate in two passes: 700M, 1.4G, 25MB (k, M, G are powers of 1000; KiB, MiB, GiB of 1024). An audio-only preset gets it as its audio&apos;s rate.</source>
        <extracomment>--help: --target-size SIZE; keep the examples of sizes as they are</extracomment>
        <translation>Jede Ausgabe höchstens SIZE groß machen, Audio und Container eingeschlossen, über die Bitrate des Videos in zwei Durchgängen: 700M, 1.4G, 25MB (k, M, G sind Potenzen von 1000; KiB, MiB, GiB von 1024). Eine reine Audio-Voreinstellung bekommt es als Bitrate ihres Audios.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>--help: the value of --target-size, named in its description</extracomment>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>Make each output at least this good, at the least size: the encoder&apos;s quality value is searched on samples of the file until the worst one reaches an SSIM (above 0, at most 1) or a LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</source>
        <extracomment>--help: --target-quality SSIM|LEVEL; keep the level names and numbers as they are</extracomment>
        <translation>Jede Ausgabe mindestens so gut machen, bei kleinster Größe: der Qualitätswert des Encoders wird an Proben der Datei gesucht, bis die schlechteste eine SSIM (über 0, höchstens 1) oder eine Stufe LEVEL erreicht: visually-lossless (0.99), high (0.98), good (0.96).</translation>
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
        <translation>harvolt-video-converter: die Voreinstellung „%1“ kann %2 nicht nehmen: %3
</translation>
    </message>
    <message>
        <source>--target-size and --target-quality cannot go together</source>
        <translation>--target-size und --target-quality gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--target-size wants a size such as 700M, 1.4G or 25MB, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the examples as they are</extracomment>
        <translation>--target-size erwartet eine Größe wie 700M, 1.4G oder 25MB, nicht „%1“</translation>
    </message>
    <message>
        <source>--target-quality wants an SSIM above 0 and at most 1 (0.98) or a level (visually-lossless, high, good), not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the level names and numbers as they are</extracomment>
        <translation>--target-quality erwartet eine SSIM über 0 und höchstens 1 (0.98) oder eine Stufe (visually-lossless, high, good), nicht „%1“</translation>
    </message>
    <message>
        <source>Convert nothing: encode a sample of each file (10 s, from --from or around its middle) with the preset and print the whole output&apos;s predicted size and encoding time, and the sample&apos;s SSIM against the input, a line per file on standard output, then their sums. The exit status is a conversion&apos;s, for the estimates.</source>
        <extracomment>--help: --estimate</extracomment>
        <translation>Nichts konvertieren: von jeder Datei eine Probe (10 s, ab --from oder um ihre Mitte) mit der Voreinstellung kodieren und die vorhergesagte Größe und Kodierzeit der ganzen Ausgabe sowie die SSIM der Probe gegenüber der Eingabe ausgeben, eine Zeile je Datei auf der Standardausgabe, dann die Summen. Der Exit-Status ist der einer Konvertierung, für die Schätzungen.</translation>
    </message>
    <message>
        <source>Decode each output whole once converted: one shorter than planned (by more than a frame), or one that does not decode, counts as failed.</source>
        <extracomment>--help: --verify</extracomment>
        <translation>Jede Ausgabe nach der Umwandlung ganz dekodieren: eine, die kürzer als geplant ist (um mehr als ein Bild), oder eine, die sich nicht dekodieren lässt, gilt als fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Write every event of the batch as one line of JSON on standard output instead of the progress on standard error: each file&apos;s start (its command as a list of arguments), progress, notes and end, and the summary (see JSON OUTPUT below).</source>
        <extracomment>--help: --json</extracomment>
        <translation>Jedes Ereignis des Stapels als eine Zeile JSON auf die Standardausgabe schreiben statt des Fortschritts auf die Standardfehlerausgabe: Start jeder Datei (ihr Befehl als Liste von Argumenten), Fortschritt, Hinweise und Ende sowie die Zusammenfassung (siehe JSON-AUSGABE unten).</translation>
    </message>
    <message>
        <source>Run nothing: print, for each file, the output it would make and the command that would make it, or why it would be refused. No ffmpeg is started, so what only the file&apos;s probe tells (its length, an encoder ffmpeg lacks) is not checked. The exit status is a conversion&apos;s, for the plans.</source>
        <extracomment>--help: --dry-run</extracomment>
        <translation>Nichts ausführen: für jede Datei die Ausgabe, die sie ergäbe, und den Befehl, der sie erzeugte, ausgeben oder warum sie abgelehnt würde. Es wird kein ffmpeg gestartet; was nur die Untersuchung der Datei zeigt (ihre Länge, ein Encoder, der ffmpeg fehlt), wird daher nicht geprüft. Der Exit-Status ist der einer Umwandlung, für die Pläne.</translation>
    </message>
    <message>
        <source>--dry-run and --estimate cannot go together</source>
        <translation>--dry-run und --estimate gehen nicht zusammen</translation>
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
JSON-Ausgabe:
  Mit --json ist jede Zeile der Standardausgabe ein JSON-Objekt; &quot;event&quot; nennt
  seine Art. Die Ereignisse einer Datei haben &quot;index&quot; (ab 1), &quot;count&quot;, &quot;input&quot;.
  start     &quot;output&quot;, &quot;command&quot; (die Argumente, das Programm zuerst)
  progress  &quot;percent&quot;, &quot;elapsed_seconds&quot; und, wenn bekannt, &quot;remaining_seconds&quot;,
            &quot;time_done_seconds&quot;, &quot;speed&quot;, &quot;output_bytes&quot;, &quot;estimated_bytes&quot;
  note      &quot;text&quot;: eine eigene Zeile des Programms zur Datei
  estimate  (--estimate) &quot;predicted_bytes&quot;, &quot;predicted_seconds&quot;,
            &quot;length_seconds&quot;, &quot;ssim&quot;, &quot;quality_value&quot;
  plan      (--dry-run) &quot;output&quot;, &quot;command&quot;, &quot;outcome&quot;: was ihr Start täte
  end       &quot;outcome&quot;: &quot;kind&quot; (converted, failed, refused, aborted,
            not-started), &quot;cause&quot;, &quot;failure&quot;, &quot;exit_code&quot;, &quot;reason&quot;,
            &quot;output&quot;, &quot;measures&quot;
  summary   &quot;converted&quot;, &quot;already_converted&quot;, &quot;failed&quot;, &quot;refused_existing&quot;,
            &quot;aborted&quot;, &quot;not_started&quot;, &quot;outputs_removed&quot;, &quot;interrupted&quot;,
            &quot;exit_code&quot;, und &quot;dry_run&quot; bei einem Probelauf
  Eine unbekannte Zahl fehlt. Größen sind Bytes, Zeiten Sekunden.
</translation>
    </message>
    <message>
        <source>Convert every video or audio file that appears below DIR (new subfolders too) with --preset, without a window, until stopped (SIGTERM, Ctrl-C): once it has settled (see --settle); names of files still coming (.part, .crdownload, .tmp, a trailing ~, hidden ones) wait for their final name. The files there at the start count too. A file is converted once, also across restarts; one that failed, again once it changes. Takes --preset, --output-dir, --jobs, --settle and the conversion&apos;s options, no FILEs.</source>
        <extracomment>--help: --watch DIR</extracomment>
        <translation>Jede Video- oder Audiodatei, die unter ORDNER erscheint (auch in neuen Unterordnern), ohne Fenster mit --preset konvertieren, bis das Programm beendet wird (SIGTERM, Strg+C): sobald sie sich gesetzt hat (siehe --settle); Namen noch ankommender Dateien (.part, .crdownload, .tmp, ein ~ am Ende, versteckte) warten auf ihren endgültigen Namen. Die beim Start vorhandenen Dateien zählen auch. Eine Datei wird einmal konvertiert, auch über Neustarts hinweg; eine fehlgeschlagene erneut, sobald sie sich ändert. Nimmt --preset, --output-dir, --jobs, --settle und die Optionen der Konvertierung, keine DATEIen.</translation>
    </message>
    <message>
        <source>DIR</source>
        <comment>the folder watched</comment>
        <extracomment>--help: the value of --watch, named in its description: the folder watched</extracomment>
        <translation>ORDNER</translation>
    </message>
    <message>
        <source>With --watch: a file is converted once its size and modification time have not changed for SECONDS (default 10) and no process of this user has it open for writing.</source>
        <extracomment>--help: --settle SECONDS</extracomment>
        <translation>Mit --watch: eine Datei wird konvertiert, sobald sich ihre Größe und Änderungszeit SEKUNDEN lang (Vorgabe 10) nicht geändert haben und kein Prozess dieses Benutzers sie zum Schreiben geöffnet hat.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <extracomment>--help: the value of --settle, named in its description</extracomment>
        <translation>SEKUNDEN</translation>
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
Einen Ordner beobachten:
  harvolt-video-converter --watch ~/Camera --preset &quot;H.264 / AAC MP4&quot; --output-dir ~/Converted
       konvertiert, was in ~/Camera ankommt, nach ~/Converted, bis es beendet wird;
       Rückgabewert 128 + die Nummer des Signals (143 bei SIGTERM), 2 bei einem
       Aufruffehler oder einem ORDNER, der nicht lesbar ist. Seine Ausgaben werden
       nie erneut konvertiert, auch unter ORDNER nicht. inotify meldet neue Dateien;
       der ganze Ordner wird jede Minute erneut durchsucht, für das, was inotify
       entgeht (Netzwerkdateisysteme). HARVOLT_WATCH_RESCAN_ONLY=1 lässt inotify weg,
       HARVOLT_WATCH_RESCAN_SECONDS setzt den Takt der Durchsuchungen. Was aus jeder
       Datei wurde, steht in
       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/
</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it is no folder that can be read</source>
        <extracomment>%1 is the folder given to --watch</extracomment>
        <translation>„%1“ kann nicht beobachtet werden: es ist kein lesbarer Ordner</translation>
    </message>
    <message>
        <source>Watching %1 (files settle for %2 s)
</source>
        <extracomment>--watch has begun; %1 is the folder, %2 the settle time in seconds</extracomment>
        <translation>Beobachte %1 (Dateien setzen sich %2 s lang)
</translation>
    </message>
    <message>
        <source>--watch and %1 cannot go together</source>
        <extracomment>%1 is --convert or --list-presets</extracomment>
        <translation>--watch und %1 gehen nicht zusammen</translation>
    </message>
    <message>
        <source>--watch wants a folder</source>
        <translation>--watch braucht einen Ordner</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --watch</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 gehört zu --convert, nicht zu --watch</translation>
    </message>
    <message>
        <source>--settle wants seconds above 0, at most %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number of seconds allowed, %2 what was given</extracomment>
        <translation>--settle braucht Sekunden über 0, höchstens %1, nicht „%2“</translation>
    </message>
    <message>
        <source>--watch takes no FILEs: it converts what appears in its folder</source>
        <translation>--watch nimmt keine DATEIen: es konvertiert, was in seinem Ordner erscheint</translation>
    </message>
    <message>
        <source>--watch needs --preset TITLE</source>
        <translation>--watch braucht --preset TITEL</translation>
    </message>
    <message>
        <source>--settle goes with --watch</source>
        <translation>--settle gehört zu --watch</translation>
    </message>
    <message>
        <source>What becomes of a file whose output exists: refuse it (the default), number the new output (&quot;name (1).mp4&quot;, the first free one), or replace the old output once the new one is finished (written beside it meanwhile: a failed or stopped run leaves the old one as it was). Not with --skip-existing.</source>
        <extracomment>--help: --if-exists RULE; keep refuse, number and replace as they are</extracomment>
        <translation>Was mit einer Datei geschieht, deren Ausgabe schon existiert: ablehnen (refuse, die Vorgabe), die neue Ausgabe nummerieren (number: „name (1).mp4“, die erste freie Nummer) oder die alte Ausgabe ersetzen, sobald die neue fertig ist (replace: bis dahin daneben geschrieben; ein fehlgeschlagener oder gestoppter Lauf lässt die alte unverändert). Nicht mit --skip-existing.</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>--help: the value of --if-exists, named in its description</extracomment>
        <translation>REGEL</translation>
    </message>
    <message>
        <source>--if-exists wants refuse, number or replace, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep refuse, number and replace as they are</extracomment>
        <translation>--if-exists erwartet refuse, number oder replace, nicht „%1“</translation>
    </message>
    <message>
        <source>--skip-existing and --if-exists cannot go together</source>
        <translation>--skip-existing und --if-exists können nicht zusammen angegeben werden</translation>
    </message>
    <message>
        <source>Open a window of its own with the FILEs, even while a window of the program runs (which otherwise takes them in and comes to the front); beside that window, it keeps no list of files for after a crash.</source>
        <extracomment>--help: --new-window</extracomment>
        <translation>Ein eigenes Fenster mit den DATEIen öffnen, auch während ein Fenster des Programms läuft (das sie sonst übernimmt und nach vorn kommt); neben jenem Fenster führt es keine Liste der Dateien für nach einem Absturz.</translation>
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
Fenster:
  DATEIen, die übergeben werden, während ein Fenster des Programms läuft (aus
  einem Dateimanager, einem Terminal oder xdg-open), gehen über D-Bus an dieses
  Fenster: Es übernimmt sie wie abgelegte Dateien und kommt nach vorn, und der
  neue Start endet sofort. --new-window öffnet stattdessen ein eigenes Fenster.
  Ohne Sitzungsbus öffnet jeder Start sein eigenes Fenster.
</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Incomplete output file removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Unvollständige Ausgabedatei entfernt : </translation>
    </message>
    <message>
        <source>Incomplete output file could not be removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Unvollständige Ausgabedatei konnte nicht entfernt werden : </translation>
    </message>
    <message>
        <source>This is a FIFO (named pipe), not a file: it cannot be converted.</source>
        <translation>Dies ist ein FIFO (benannte Pipe), keine Datei: er kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>This is a socket, not a file: it cannot be converted.</source>
        <translation>Dies ist ein Socket, keine Datei: er kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>This is a device, not a file: it cannot be converted.</source>
        <translation>Dies ist ein Gerät, keine Datei: es kann nicht konvertiert werden.</translation>
    </message>
    <message>
        <source>No answer while reading the file.</source>
        <extracomment>A file whose probe (or whose conversion&apos;s first reading) ran a minute without an answer</extracomment>
        <translation>Keine Antwort beim Lesen der Datei.</translation>
    </message>
    <message>
        <source>An Error occured</source>
        <extracomment>The probe gave no output (the misspelling is the program&apos;s own)</extracomment>
        <translation>Ein Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>The range starts at %1, at or after the end of the file (%2).</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>Der Bereich beginnt bei %1, am oder nach dem Ende der Datei (%2).</translation>
    </message>
    <message>
        <source>The range ends at %1, not after its beginning at %2.</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>Der Bereich endet bei %1, nicht nach seinem Beginn bei %2.</translation>
    </message>
    <message>
        <source>Output file left in place, this run did not write it : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Ausgabedatei belassen, dieser Lauf hat sie nicht geschrieben : </translation>
    </message>
    <message>
        <source>Aborted by user !
</source>
        <extracomment>A note in the job&apos;s log</extracomment>
        <translation>Vom Benutzer abgebrochen!
</translation>
    </message>
    <message>
        <source>The log cannot be kept on disk (%1): only the newest lines are kept.</source>
        <translation>Das Protokoll kann nicht auf dem Datenträger gespeichert werden (%1): nur die neuesten Zeilen bleiben erhalten.</translation>
    </message>
    <message>
        <source>The log could not be written to disk (%1): from here on only the newest lines are kept. The conversion goes on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Das Protokoll konnte nicht auf den Datenträger geschrieben werden (%1): ab hier bleiben nur die neuesten Zeilen erhalten. Die Konvertierung läuft weiter.</translation>
    </message>
    <message>
        <source>No conversion done ! No output for this command.</source>
        <translation>Keine Konvertierung erfolgt! Dieser Befehl hat keine Ausgabe.</translation>
    </message>
    <message>
        <source>crashed</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg crashed</extracomment>
        <translation>abgestürzt</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg could not be started</extracomment>
        <translation>konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg&apos;s exit code</extracomment>
        <translation>Exit-Code %1</translation>
    </message>
    <message>
        <source>exit code 0, but no output file was written</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>Exit-Code 0, aber keine Ausgabedatei geschrieben</translation>
    </message>
    <message>
        <source>exit code 0, but the output is empty</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>Exit-Code 0, aber die Ausgabe ist leer</translation>
    </message>
    <message>
        <source>Reason : </source>
        <extracomment>A note in the job&apos;s log: ffmpeg&apos;s own words for the failure follow</extracomment>
        <translation>Grund : </translation>
    </message>
    <message>
        <source>Conversion failed (%1)</source>
        <extracomment>A note in the job&apos;s log; %1 is why</extracomment>
        <translation>Konvertierung fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <source>Output file exists ! Conversion aborted !</source>
        <extracomment>A file whose output exists already is not converted</extracomment>
        <translation>Ausgabedatei existiert bereits! Konvertierung abgebrochen!</translation>
    </message>
    <message>
        <source>This command writes its output to standard output (&quot;-&quot;), which only the command line can pass on, one file at a time.</source>
        <extracomment>A preset whose command ends in &quot;-&quot;</extracomment>
        <translation>Dieser Befehl schreibt seine Ausgabe in die Standardausgabe („-“), die nur die Befehlszeile weitergeben kann, eine Datei nach der anderen.</translation>
    </message>
    <message>
        <source>The output %1 is also the output of %2, converted in this run : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>Die Ausgabe %1 ist auch die Ausgabe von %2, in diesem Lauf konvertiert : diese Datei würde sie überschreiben.</translation>
    </message>
    <message>
        <source>The output %1 was made from another file, %2 : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>Die Ausgabe %1 wurde aus einer anderen Datei erzeugt, %2 : diese Datei würde sie überschreiben.</translation>
    </message>
    <message>
        <source>the output is %1 s long, %2 s were planned</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: what the check of the output decoded</extracomment>
        <translation>die Ausgabe ist %1 s lang, geplant waren %2 s</translation>
    </message>
    <message>
        <source>the output does not decode</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>die Ausgabe lässt sich nicht dekodieren</translation>
    </message>
    <message>
        <source>the output is %1, above the size asked for</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a size goal was missed twice</extracomment>
        <translation>die Ausgabe ist %1 groß, über der gewünschten Größe</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 gives a worst SSIM of %3 (mean %4)</source>
        <extracomment>A note in the job&apos;s log: one try of a quality search. %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>Qualitätssuche: %1 %2 ergibt eine schlechteste SSIM von %3 (Mittel %4)</translation>
    </message>
    <message>
        <source>Quality: %1 %2, as an earlier search found for this file</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value</extracomment>
        <translation>Qualität: %1 %2, wie eine frühere Suche für diese Datei ergab</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen, the cheapest whose every sample reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Qualitätssuche: %1 %2 gewählt, der sparsamste Wert, bei dem jede Probe eine SSIM von %3 erreicht</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen: even the encoder&apos;s cheapest value reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Qualitätssuche: %1 %2 gewählt: selbst der sparsamste Wert des Encoders erreicht eine SSIM von %3</translation>
    </message>
    <message>
        <source>Quality search: no value reaches an SSIM of %3 in every sample; %1 %2, the best there is, is used</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Qualitätssuche: kein Wert erreicht in jeder Probe eine SSIM von %3; %1 %2, der beste, wird verwendet</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen after %3 tries</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the number of tries</extracomment>
        <translation>Qualitätssuche: %1 %2 nach %3 Versuchen gewählt</translation>
    </message>
    <message>
        <source>Expected: about %1, encoded in about %2</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size, %2 a duration</extracomment>
        <translation>Erwartet: etwa %1, kodiert in etwa %2</translation>
    </message>
    <message>
        <source>Expected: about %1</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size</extracomment>
        <translation>Erwartet: etwa %1</translation>
    </message>
    <message>
        <source>the quality of a sample could not be measured</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a quality goal&apos;s measure of a sample</extracomment>
        <translation>die Qualität einer Probe ließ sich nicht messen</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a size can only be kept to over a known length.</source>
        <extracomment>A size goal&apos;s start refused: the probe found no length</extracomment>
        <translation>Die Länge dieser Datei ist unbekannt, und eine Größe lässt sich nur über eine bekannte Länge einhalten.</translation>
    </message>
    <message>
        <source>The size asked for, %1, is too small for %2 s of this file: it takes at least %3.</source>
        <extracomment>A size goal&apos;s start refused; %1 is the size asked for (&quot;25.0 MB&quot;), %2 the length in seconds, %3 the least size</extracomment>
        <translation>Die gewünschte Größe, %1, ist zu klein für %2 s dieser Datei: sie braucht mindestens %3.</translation>
    </message>
    <message>
        <source>There is no command to give a goal to.</source>
        <extracomment>Why a job&apos;s goal cannot be had</extracomment>
        <translation>Es gibt keinen Befehl, dem ein Ziel gegeben werden könnte.</translation>
    </message>
    <message>
        <source>A goal needs an output file of its own, and this command writes to standard output, a pattern of files or a stream.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command ends in &quot;-&quot;, a pattern such as &quot;%03d.png&quot;, or a protocol</extracomment>
        <translation>Ein Ziel braucht eine eigene Ausgabedatei, und dieser Befehl schreibt in die Standardausgabe, in ein Dateimuster oder in einen Stream.</translation>
    </message>
    <message>
        <source>The preset copies the streams as they are: nothing is encoded that a goal could set.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the preset has &quot;-c copy&quot;</extracomment>
        <translation>Die Voreinstellung kopiert die Streams unverändert: Es wird nichts kodiert, das ein Ziel einstellen könnte.</translation>
    </message>
    <message>
        <source>The preset names no encoder, and the program does not know which one its output format uses.</source>
        <extracomment>Why a job&apos;s goal cannot be had: no -c:v, and a container whose usual encoder is unknown</extracomment>
        <translation>Die Voreinstellung nennt keinen Encoder, und das Programm weiß nicht, welchen ihr Ausgabeformat verwendet.</translation>
    </message>
    <message>
        <source>The program does not know how to set the rate or the quality of the encoder &apos;%1&apos;.</source>
        <extracomment>Why a job&apos;s goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>Das Programm weiß nicht, wie es die Bitrate oder die Qualität des Encoders „%1“ einstellt.</translation>
    </message>
    <message>
        <source>The encoder &apos;%1&apos; has no quality setting the program can search.</source>
        <extracomment>Why a quality goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>Der Encoder „%1“ hat keine Qualitätseinstellung, die das Programm durchsuchen kann.</translation>
    </message>
    <message>
        <source>A quality goal measures the picture, and this output has sound only.</source>
        <extracomment>Why a quality goal cannot be had</extracomment>
        <translation>Ein Qualitätsziel misst das Bild, und diese Ausgabe hat nur Ton.</translation>
    </message>
    <message>
        <source>The audio encoder &apos;%1&apos; is lossless: no bitrate sets its size.</source>
        <extracomment>Why a size goal cannot be had; %1 is an audio encoder&apos;s name (&quot;flac&quot;)</extracomment>
        <translation>Der Audio-Encoder „%1“ ist verlustfrei: Keine Bitrate bestimmt seine Größe.</translation>
    </message>
    <message>
        <source>This command writes neither video nor audio.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command has both -vn and -an</extracomment>
        <translation>Dieser Befehl schreibt weder Video noch Audio.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer.</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;)</extracomment>
        <translation>Der Hardware-Encoder &apos;%1&apos; funktioniert auf diesem Computer nicht.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: %2</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;), %2 what ffmpeg said</extracomment>
        <translation>Der Hardware-Encoder &apos;%1&apos; funktioniert auf diesem Computer nicht: %2</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;)</extracomment>
        <translation>Der Hardware-Encoder &apos;%1&apos; funktioniert auf diesem Computer nicht: &apos;%2&apos; kodiert stattdessen.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer (%3): &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;), %3 what ffmpeg said</extracomment>
        <translation>Der Hardware-Encoder &apos;%1&apos; funktioniert auf diesem Computer nicht (%3): &apos;%2&apos; kodiert stattdessen.</translation>
    </message>
    <message>
        <source>it is still being tried, start again in a moment</source>
        <translation>er wird noch getestet, bitte gleich noch einmal starten</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a quality is searched for on samples spread over a known length.</source>
        <extracomment>A quality goal&apos;s start refused: the probe found no length</extracomment>
        <translation>Die Länge dieser Datei ist nicht bekannt, und eine Qualität wird an Proben gesucht, die über eine bekannte Länge verteilt sind.</translation>
    </message>
    <message>
        <source>The output %1 exists : this run writes %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the one written instead</extracomment>
        <translation>Die Ausgabe %1 existiert : dieser Lauf schreibt %2</translation>
    </message>
    <message>
        <source>No free numbered name was found beside %1.</source>
        <extracomment>Why a start was refused; %1 is an output file&apos;s path</extracomment>
        <translation>Neben %1 wurde kein freier nummerierter Name gefunden.</translation>
    </message>
    <message>
        <source>The file %1, in the way of the replacement, is not this program&apos;s to remove.</source>
        <extracomment>Why a start was refused; %1 is a file&apos;s path</extracomment>
        <translation>Die Datei %1 steht der Ersetzung im Weg und darf von diesem Programm nicht entfernt werden.</translation>
    </message>
    <message>
        <source>The output %1 exists : it is replaced once this run has finished, written meanwhile as %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the file written meanwhile</extracomment>
        <translation>Die Ausgabe %1 existiert : sie wird ersetzt, sobald dieser Lauf fertig ist, bis dahin als %2 geschrieben</translation>
    </message>
    <message>
        <source>---------- Converted again ----------</source>
        <extracomment>A line in the job&apos;s log between an ended run and the next one</extracomment>
        <translation>---------- Erneut konvertiert ----------</translation>
    </message>
    <message>
        <source>The new output could not take the place of %1 (%2)</source>
        <extracomment>Why a conversion failed; %1 is the file to replace, %2 the system&apos;s reason</extracomment>
        <translation>Die neue Ausgabe konnte nicht an die Stelle von %1 treten (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopLink</name>
    <message>
        <source>no reason given</source>
        <extracomment>In a desktop notification, after a failed file&apos;s name</extracomment>
        <translation>kein Grund angegeben</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped</source>
        <extracomment>The body of a desktop notification; each %1 to %3 counts files</extracomment>
        <translation>%1 konvertiert, %2 fehlgeschlagen, %3 übersprungen</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;%1 converted, %2 failed, %3 skipped&quot;; %1 counts files</extracomment>
        <translation>, %1 abgebrochen</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After the first five failed files of a notification; %1 counts the others</extracomment>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>The computer could not be suspended</source>
        <translation>Der Rechner konnte nicht in Bereitschaft versetzt werden</translation>
    </message>
    <message>
        <source>The computer could not be powered off</source>
        <translation>Der Rechner konnte nicht ausgeschaltet werden</translation>
    </message>
    <message>
        <source>Conversion of %1 has ended</source>
        <extracomment>A desktop notification&apos;s title; %1 is a file&apos;s name</extracomment>
        <translation>Konvertierung von %1 beendet</translation>
    </message>
    <message>
        <source>Convert All has ended</source>
        <extracomment>A desktop notification&apos;s title</extracomment>
        <translation>„Alle konvertieren“ ist beendet</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <extracomment>Why the computer is kept awake, as the desktop&apos;s power settings show it</extracomment>
        <translation>
            <numerusform>%n Datei wird konvertiert</numerusform>
            <numerusform>%n Dateien werden konvertiert</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be suspended in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>Die Warteschlange ist abgearbeitet. Der Rechner wird in %1 s in Bereitschaft versetzt.</translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be powered off in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>Die Warteschlange ist abgearbeitet. Der Rechner wird in %1 s ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>EncoderCheck</name>
    <message>
        <source>video</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>Video</translation>
    </message>
    <message>
        <source>audio</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>subtitle</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>It has no video encoders.</source>
        <translation>Es bietet keine Video-Encoder.</translation>
    </message>
    <message>
        <source>It has no audio encoders.</source>
        <translation>Es bietet keine Audio-Encoder.</translation>
    </message>
    <message>
        <source>It has no subtitle encoders.</source>
        <translation>Es bietet keine Untertitel-Encoder.</translation>
    </message>
    <message>
        <source>It lists no encoders.</source>
        <translation>Es listet keine Encoder auf.</translation>
    </message>
    <message>
        <source>Video encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, mpeg4&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Es bietet unter anderem diese Video-Encoder: %1.</translation>
    </message>
    <message>
        <source>Audio encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;aac, libopus&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Es bietet unter anderem diese Audio-Encoder: %1.</translation>
    </message>
    <message>
        <source>Subtitle encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;mov_text, srt&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Es bietet unter anderem diese Untertitel-Encoder: %1.</translation>
    </message>
    <message>
        <source>Encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, aac&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Es bietet unter anderem diese Encoder: %1.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Die Voreinstellung verlangt den Video-Encoder „%1“, den dieses ffmpeg nicht hat.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Die Voreinstellung verlangt den Audio-Encoder „%1“, den dieses ffmpeg nicht hat.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>Die Voreinstellung verlangt den Untertitel-Encoder „%1“, den dieses ffmpeg nicht hat.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;audio&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>Die Voreinstellung verlangt den Video-Encoder „%1“, aber in diesem ffmpeg ist „%1“ ein %2-Encoder.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>Die Voreinstellung verlangt den Audio-Encoder „%1“, aber in diesem ffmpeg ist „%1“ ein %2-Encoder.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;audio&quot;)</extracomment>
        <translation>Die Voreinstellung verlangt den Untertitel-Encoder „%1“, aber in diesem ffmpeg ist „%1“ ein %2-Encoder.</translation>
    </message>
    <message>
        <source>The preset asks for the encoder &apos;%1&apos;, which this ffmpeg does not have. %2</source>
        <extracomment>%1 is an encoder&apos;s name, %2 a sentence on the encoders this ffmpeg has</extracomment>
        <translation>Die Voreinstellung verlangt den Encoder „%1“, den dieses ffmpeg nicht hat. %2</translation>
    </message>
</context>
<context>
    <name>EstimatePrinter</name>
    <message>
        <source>%1 : about %2, encoded in about %3</source>
        <extracomment>--estimate, a file&apos;s line: %1 is &quot;[1/3] name.mp4&quot;, %2 the whole output&apos;s predicted size, %3 the predicted encoding time (hh:mm:ss)</extracomment>
        <translation>%1 : etwa %2, kodiert in etwa %3</translation>
    </message>
    <message>
        <source>; SSIM %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the sample&apos;s SSIM against the input (0 to 1)</extracomment>
        <translation>; SSIM %1</translation>
    </message>
    <message>
        <source>; encoder value %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the encoder&apos;s quality value a quality goal found (a CRF)</extracomment>
        <translation>; Encoder-Wert %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files.</source>
        <extracomment>--estimate, the last line when no file could be estimated: %1 is 0, %n the files given</extracomment>
        <translation>
            <numerusform>Geschätzt: %1 von %n Datei.</numerusform>
            <numerusform>Geschätzt: %1 von %n Dateien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files, about %2, encoded in about %3.</source>
        <extracomment>--estimate, the last line: %1 files of %n estimated, %2 their outputs&apos; predicted size, %3 the time to encode them all one after another (hh:mm:ss)</extracomment>
        <translation>
            <numerusform>Geschätzt: %1 von %n Datei, etwa %2, kodiert in etwa %3.</numerusform>
            <numerusform>Geschätzt: %1 von %n Dateien, etwa %2, kodiert in etwa %3.</numerusform>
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
        <translation>%1 Bytes</translation>
    </message>
</context>
<context>
    <name>GoalChoice</name>
    <message>
        <source>Visually lossless</source>
        <extracomment>A quality goal&apos;s level: no difference to be seen</extracomment>
        <translation>Visuell verlustfrei</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Gut</translation>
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
        <translation>Ziel: eine Ausgabe von höchstens %1, Audio und Container eingeschlossen</translation>
    </message>
    <message>
        <source>Goal: quality &quot;%1&quot;, an SSIM of %2 or more</source>
        <extracomment>A file&apos;s goal; %1 is a level&apos;s name (&quot;High&quot;), %2 its SSIM (0.98)</extracomment>
        <translation>Ziel: Qualität „%1“, eine SSIM von %2 oder mehr</translation>
    </message>
    <message>
        <source>Goal: an SSIM of %1 or more</source>
        <extracomment>A file&apos;s goal; %1 is an SSIM (0.98)</extracomment>
        <translation>Ziel: eine SSIM von %1 oder mehr</translation>
    </message>
    <message>
        <source>Goal: as the preset says</source>
        <extracomment>A file without a goal: its preset&apos;s command runs as it is</extracomment>
        <translation>Ziel: wie die Voreinstellung es sagt</translation>
    </message>
    <message>
        <source>As the preset says</source>
        <extracomment>The goal dialog&apos;s first choice: the preset&apos;s command runs unchanged</extracomment>
        <translation>Wie die Voreinstellung es sagt</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The goal dialog&apos;s choice of an output size not to be passed</extracomment>
        <translation>Größe</translation>
    </message>
    <message>
        <source>at most, such as 25 MB or 1.4 GB</source>
        <extracomment>Beside the goal dialog&apos;s size: what may be typed</extracomment>
        <translation>höchstens, etwa 25 MB oder 1.4 GB</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>The goal dialog&apos;s choice of a least quality, measured as SSIM</extracomment>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>a level, or an SSIM such as 0.97</source>
        <extracomment>Beside the goal dialog&apos;s quality: what may be typed</extracomment>
        <translation>eine Stufe oder eine SSIM wie 0.97</translation>
    </message>
    <message>
        <source>Not a size: type a number and a unit, such as 25 MB or 4.7 GB.</source>
        <extracomment>Under the goal dialog&apos;s size while what is typed is no size</extracomment>
        <translation>Keine Größe: eine Zahl und eine Einheit eingeben, etwa 25 MB oder 4.7 GB.</translation>
    </message>
    <message>
        <source>Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.</source>
        <extracomment>Under the goal dialog&apos;s quality while what is typed is neither a level nor an SSIM</extracomment>
        <translation>Keine Qualität: eine Stufe wählen oder eine SSIM über 0 und höchstens 1 eingeben, etwa 0.97.</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>HardwareEncoderTrials</name>
    <message>
        <source>ffmpeg could not be started</source>
        <extracomment>Why a hardware encoder could not be tried</extracomment>
        <translation>ffmpeg konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>Help_Frm</name>
    <message>
        <source>Help</source>
        <extracomment>The help page&apos;s title</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>In a preset&apos;s command</source>
        <extracomment>Help page: the heading over the placeholders</extracomment>
        <translation>Im Befehl einer Voreinstellung</translation>
    </message>
    <message>
        <source>The first word is the program (ffmpeg), the last one the output file. A time range to convert is put after ffmpeg.</source>
        <extracomment>Help page, under the placeholders</extracomment>
        <translation>Das erste Wort ist das Programm (ffmpeg), das letzte die Ausgabedatei. Ein zu konvertierender Zeitbereich wird nach ffmpeg eingefügt.</translation>
    </message>
    <message>
        <source>The menu</source>
        <extracomment>Help page: the heading over the menu&apos;s items</extracomment>
        <translation>Das Menü</translation>
    </message>
    <message>
        <source>the input file&apos;s path</source>
        <extracomment>Help page: what [InputFile] becomes</extracomment>
        <translation>der Pfad der Eingabedatei</translation>
    </message>
    <message>
        <source>the folder outputs go to, with its trailing &quot;/&quot;: the input&apos;s own, or the one chosen with Output Folder...</source>
        <extracomment>Help page: what [InpuFilePath] becomes (its spelling is the program&apos;s own)</extracomment>
        <translation>der Ordner, in den die Ausgaben kommen, mit abschließendem „/“: der der Eingabe oder der mit Ausgabeordner... gewählte</translation>
    </message>
    <message>
        <source>&quot;_&quot; and the input&apos;s name without its extension, spaces made &quot;_&quot; (&quot;Holiday 2014.MP4&quot; gives &quot;_Holiday_2014&quot;)</source>
        <extracomment>Help page: what [InputFileName] becomes</extracomment>
        <translation>„_“ und der Name der Eingabe ohne Erweiterung, Leerzeichen zu „_“ gemacht („Holiday 2014.MP4“ ergibt „_Holiday_2014“)</translation>
    </message>
</context>
<context>
    <name>JobState</name>
    <message>
        <source>Convert</source>
        <extracomment>A file&apos;s main button while it waits: pressing it starts the conversion</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>A file&apos;s main button while it waits in Convert All&apos;s queue: pressing it takes the file out</extracomment>
        <translation>Eingereiht</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>A file&apos;s main button while it converts: pressing it stops the conversion</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Aborted</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion was stopped by the user</extracomment>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Terminated</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has ended well</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has failed</extracomment>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>NameAliases</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why no link to a file whose name is not UTF-8 could be made; %1 is a folder</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>OutputJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why an output being written could not be noted; %1 is a folder</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>OutputSpool</name>
    <message>
        <source>there is no cache folder</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk</extracomment>
        <translation>es gibt keinen Cache-Ordner</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no free file name in &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>kein freier Dateiname in „%1“</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <extracomment>Why a job&apos;s log could not be written on</extracomment>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source> ... (%1 more characters in the log)</source>
        <extracomment>After a very long line of ffmpeg&apos;s, cut in the Command Output page; %1 counts what was cut</extracomment>
        <translation> ... (%1 weitere Zeichen im Protokoll)</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; keep &quot;Save Log&quot; as its button is named</extracomment>
        <translation>
            <numerusform>--&gt; %n frühere Zeile steht im Protokoll („Speichern“ schreibt das ganze Protokoll).</numerusform>
            <numerusform>--&gt; %n frühere Zeilen stehen im Protokoll („Speichern“ schreibt das ganze Protokoll).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are not shown</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; what was lost follows</extracomment>
        <translation>
            <numerusform>--&gt; %n frühere Zeile wird nicht angezeigt</numerusform>
            <numerusform>--&gt; %n frühere Zeilen werden nicht angezeigt</numerusform>
        </translation>
    </message>
    <message>
        <source>, and %1 of them could not be kept: the log could not be written to disk.</source>
        <translation>, und %1 davon gingen verloren: das Protokoll konnte nicht auf den Datenträger geschrieben werden.</translation>
    </message>
    <message>
        <source>the log file is shorter than written</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>die Protokolldatei ist kürzer als geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n lines are missing here: the log could not be written to disk (%1).</source>
        <extracomment>In a saved log, where lines could not be kept; %1 is the system&apos;s reason</extracomment>
        <translation>
            <numerusform>--&gt; Hier fehlt %n Zeile: das Protokoll konnte nicht auf den Datenträger geschrieben werden (%1).</numerusform>
            <numerusform>--&gt; Hier fehlen %n Zeilen: das Protokoll konnte nicht auf den Datenträger geschrieben werden (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>another file took the place of the log file</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>eine andere Datei hat den Platz der Protokolldatei eingenommen</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a symbolic link, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>eine symbolische Verknüpfung, keine Datei</translation>
    </message>
    <message>
        <source>a FIFO, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>ein FIFO, keine Datei</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>another file took its place while it was opened</source>
        <extracomment>Why a file of the program&apos;s own was not read</extracomment>
        <translation>eine andere Datei hat beim Öffnen ihren Platz eingenommen</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>would be refused (output file exists)</source>
        <extracomment>--dry-run: a file whose output is there, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>würde abgelehnt (Ausgabedatei existiert)</translation>
    </message>
    <message>
        <source>would be refused</source>
        <extracomment>--dry-run: a file whose start would be refused, after &quot;[1/3] name.mp4 : &quot;; why may follow</extracomment>
        <translation>würde abgelehnt</translation>
    </message>
    <message>
        <source>Dry run : %1 to convert, %2 already converted, %3 refused; nothing was run.</source>
        <extracomment>--dry-run&apos;s last line; %1 counts files that would be converted, %2 those already converted, %3 those that would be refused</extracomment>
        <translation>Probelauf : %1 umzuwandeln, %2 schon umgewandelt, %3 abgelehnt; nichts wurde ausgeführt.</translation>
    </message>
</context>
<context>
    <name>PresetChoices_Frm</name>
    <message>
        <source>New Preset From Choices</source>
        <extracomment>The title of the form that makes a preset from choices</extracomment>
        <translation>Neue Voreinstellung aus Auswahl</translation>
    </message>
    <message>
        <source>My preset</source>
        <extracomment>The title a preset made from choices starts with</extracomment>
        <translation>Meine Voreinstellung</translation>
    </message>
    <message>
        <source>Copy (no re-encoding)</source>
        <translation>Kopieren (ohne Neukodierung)</translation>
    </message>
    <message>
        <source>None (no video)</source>
        <translation>Keins (kein Video)</translation>
    </message>
    <message>
        <source>Best (archive)</source>
        <extracomment>A quality level: the encoder&apos;s value for the best picture the form offers</extracomment>
        <translation>Beste (Archiv)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Good (the encoder&apos;s default)</source>
        <extracomment>A quality level: the encoder&apos;s own default</extracomment>
        <translation>Gut (Vorgabe des Encoders)</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>A size goal</source>
        <extracomment>A quality choice: the job finds the quality value that gives a file of the size below</extracomment>
        <translation>Ein Größenziel</translation>
    </message>
    <message>
        <source>A quality goal</source>
        <extracomment>A quality choice: the job finds the quality value that reaches the level below</extracomment>
        <translation>Ein Qualitätsziel</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size goal&apos;s number: megabytes</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Visually lossless</source>
        <translation>Visuell verlustfrei</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>The picture&apos;s size: as the input has it
----------
The frame rate: as the input has it
----------
The sound&apos;s channels: as the input has them</extracomment>
        <translation>Beibehalten</translation>
    </message>
    <message>
        <source>Every frame a key frame (for editing)</source>
        <extracomment>A check box: every frame is a key frame, for editing programs</extracomment>
        <translation>Jedes Bild ein Schlüsselbild (für den Schnitt)</translation>
    </message>
    <message>
        <source>None (no sound)</source>
        <translation>Keins (kein Ton)</translation>
    </message>
    <message>
        <source>Mono</source>
        <translation>Mono</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>The first track</source>
        <translation>Die erste Spur</translation>
    </message>
    <message>
        <source>Every track</source>
        <translation>Alle Spuren</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Subtitles: left out of the output</extracomment>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Subtitles: copied as they are</extracomment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Convert to the container&apos;s text subtitles</source>
        <extracomment>Subtitles: converted to the text subtitles the container takes</extracomment>
        <translation>In die Textuntertitel des Containers umwandeln</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: tries the command on a short clip and keeps the preset when it works</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>Labels of the form&apos;s rows</extracomment>
        <translation>Titel :</translation>
    </message>
    <message>
        <source>Container :</source>
        <translation>Container :</translation>
    </message>
    <message>
        <source>Video :</source>
        <translation>Video :</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualität :</translation>
    </message>
    <message>
        <source>Goal :</source>
        <translation>Ziel :</translation>
    </message>
    <message>
        <source>Picture height :</source>
        <translation>Bildhöhe :</translation>
    </message>
    <message>
        <source>Frame rate :</source>
        <translation>Bildrate :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Bitrate or quality :</source>
        <translation>Bitrate oder Qualität :</translation>
    </message>
    <message>
        <source>Channels :</source>
        <translation>Kanäle :</translation>
    </message>
    <message>
        <source>Audio tracks :</source>
        <translation>Tonspuren :</translation>
    </message>
    <message>
        <source>Subtitles :</source>
        <translation>Untertitel :</translation>
    </message>
    <message>
        <source>Output name :</source>
        <extracomment>The word the output&apos;s name starts with, before the input&apos;s name</extracomment>
        <translation>Ausgabename :</translation>
    </message>
    <message>
        <source>Command (written from the choices; an edit makes it your own) :</source>
        <extracomment>Over the command the choices write; the user may still edit it</extracomment>
        <translation>Befehl (aus der Auswahl geschrieben; eine Änderung macht ihn zu Ihrem eigenen) :</translation>
    </message>
    <message>
        <source>The encoder&apos;s own</source>
        <extracomment>The sound&apos;s bitrate: what the encoder uses when told nothing</extracomment>
        <translation>Die des Encoders</translation>
    </message>
    <message>
        <source>Variable, quality %1</source>
        <extracomment>A variable bitrate&apos;s quality value (-q:a); %1 the number</extracomment>
        <translation>Variabel, Qualität %1</translation>
    </message>
    <message>
        <source>Trying the command on a short clip...</source>
        <extracomment>While the command is tried on a clip of one second</extracomment>
        <translation>Der Befehl wird an einem kurzen Clip erprobt...</translation>
    </message>
    <message>
        <source>This command does not work with this ffmpeg, so the preset was not saved.

ffmpeg says: %1</source>
        <extracomment>The trial of a preset&apos;s command failed; %1 is ffmpeg&apos;s own reason</extracomment>
        <translation>Dieser Befehl funktioniert mit diesem ffmpeg nicht, daher wurde die Voreinstellung nicht gespeichert.

ffmpeg meldet: %1</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nichts)</translation>
    </message>
    <message>
        <source>The command could not be tried: the trial&apos;s clip could not be made (%1). The preset was not saved.</source>
        <extracomment>The trial&apos;s clip could not be made; %1 why</extracomment>
        <translation>Der Befehl konnte nicht erprobt werden: Der Probeclip ließ sich nicht erstellen (%1). Die Voreinstellung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <source>An audio container holds no video: choose &quot;None&quot; for the video.</source>
        <translation>Ein Audiocontainer enthält kein Video: Wählen Sie „Keins“ für das Video.</translation>
    </message>
    <message>
        <source>Neither video nor sound would be written.</source>
        <translation>Es würde weder Video noch Ton geschrieben.</translation>
    </message>
    <message>
        <source>This container does not take video made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Dieser Container nimmt kein mit %1 erzeugtes Video auf.</translation>
    </message>
    <message>
        <source>This container does not take sound made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Dieser Container nimmt keinen mit %1 erzeugten Ton auf.</translation>
    </message>
    <message>
        <source>This container takes only a few formats, and a copied stream may be another: choose an encoder.</source>
        <translation>Dieser Container nimmt nur wenige Formate auf, und ein kopierter Datenstrom kann ein anderes haben: Wählen Sie einen Encoder.</translation>
    </message>
    <message>
        <source>A copied stream cannot change its picture size, frame rate, key frames or channels.</source>
        <translation>Ein kopierter Datenstrom kann Bildgröße, Bildrate, Schlüsselbilder oder Kanäle nicht ändern.</translation>
    </message>
    <message>
        <source>An audio container holds no subtitles.</source>
        <translation>Ein Audiocontainer enthält keine Untertitel.</translation>
    </message>
    <message>
        <source>This container takes only its own text subtitles (MP4 and MOV: mov_text; WebM: WebVTT), so subtitles such as ASS cannot be copied into it: convert them.</source>
        <translation>Dieser Container nimmt nur seine eigenen Textuntertitel auf (MP4 und MOV: mov_text; WebM: WebVTT), daher lassen sich Untertitel wie ASS nicht hineinkopieren: Wandeln Sie sie um.</translation>
    </message>
    <message>
        <source>MKV takes every kind of subtitles: copy them.</source>
        <translation>MKV nimmt jede Art von Untertiteln auf: Kopieren Sie sie.</translation>
    </message>
    <message>
        <source>The output name takes letters, digits, &quot;-&quot; and &quot;_&quot; only.</source>
        <translation>Der Ausgabename darf nur Buchstaben, Ziffern, „-“ und „_“ enthalten.</translation>
    </message>
    <message>
        <source>A goal needs an encoder: a copy keeps its size and quality.</source>
        <translation>Ein Ziel braucht einen Encoder: Eine Kopie behält ihre Größe und Qualität.</translation>
    </message>
    <message>
        <source>A size goal cannot be reached with lossless sound.</source>
        <translation>Ein Größenziel ist mit verlustfreiem Ton nicht erreichbar.</translation>
    </message>
    <message>
        <source>A quality goal is for video: this preset writes sound only.</source>
        <translation>Ein Qualitätsziel gilt dem Video: Diese Voreinstellung schreibt nur Ton.</translation>
    </message>
    <message>
        <source>The goal cannot be reached with these choices.</source>
        <translation>Das Ziel ist mit dieser Auswahl nicht erreichbar.</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
</context>
<context>
    <name>PresetTrial</name>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>ffmpeg konnte nicht gestartet werden</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview of %1</source>
        <extracomment>The title of a file&apos;s preview window; %1 is the file&apos;s name</extracomment>
        <translation>Vorschau von %1</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Preview window: stops encoding the sample</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Play Sample</source>
        <extracomment>Preview window: plays the encoded sample in ffplay</extracomment>
        <translation>Probe abspielen</translation>
    </message>
    <message>
        <source>Encoding a sample of %1 s from %2…</source>
        <extracomment>Preview window, while the sample is made: %1 its length in seconds (10.0), %2 where it starts (hh:mm:ss)</extracomment>
        <translation>Eine Probe von %1 s ab %2 wird kodiert…</translation>
    </message>
    <message>
        <source>Sample : %1 s from %2, %3</source>
        <extracomment>Preview window: %1 the sample&apos;s length in seconds (10.0), %2 where it starts (hh:mm:ss), %3 its size</extracomment>
        <translation>Probe: %1 s ab %2, %3</translation>
    </message>
    <message>
        <source>Whole output : about %1</source>
        <extracomment>Preview window: the whole output&apos;s size predicted from the sample&apos;s</extracomment>
        <translation>Ganze Ausgabe: etwa %1</translation>
    </message>
    <message>
        <source>Encoding time : about %1</source>
        <extracomment>Preview window: the whole conversion&apos;s time predicted from the sample&apos;s (hh:mm:ss)</extracomment>
        <translation>Kodierzeit: etwa %1</translation>
    </message>
    <message>
        <source>SSIM against the input : %1</source>
        <extracomment>Preview window: the sample&apos;s SSIM against the same stretch of the input (0 to 1)</extracomment>
        <translation>SSIM gegenüber der Eingabe: %1</translation>
    </message>
    <message>
        <source>SSIM against the input : no picture to compare</source>
        <extracomment>Preview window: a sample without a picture (audio only)</extracomment>
        <translation>SSIM gegenüber der Eingabe: kein Bild zum Vergleichen</translation>
    </message>
    <message>
        <source>, at the encoder&apos;s value %1</source>
        <extracomment>Preview window, after the SSIM: the encoder&apos;s quality value (a CRF) the sample was encoded with</extracomment>
        <translation>, beim Encoder-Wert %1</translation>
    </message>
    <message>
        <source>Sample encoded and measured</source>
        <extracomment>Preview window: the sample is done</extracomment>
        <translation>Probe kodiert und gemessen</translation>
    </message>
    <message>
        <source>The sample could not be encoded</source>
        <extracomment>Preview window: ffmpeg made no sample and said nothing of why</extracomment>
        <translation>Die Probe konnte nicht kodiert werden</translation>
    </message>
    <message>
        <source>The sample could not be encoded : %1</source>
        <extracomment>Preview window: %1 is what ffmpeg said</extracomment>
        <translation>Die Probe konnte nicht kodiert werden: %1</translation>
    </message>
    <message>
        <source>Preview aborted</source>
        <extracomment>Preview window: the user stopped the sample</extracomment>
        <translation>Vorschau abgebrochen</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Harvolt Video Converter</source>
        <extracomment>The program&apos;s name: the window&apos;s title and every message box&apos;s. As the desktop entry and the AppStream metadata give it (Name[de]= in data/harvolt-video-converter.desktop)</extracomment>
        <translation>Harvolt Videokonverter</translation>
    </message>
</context>
<context>
    <name>ProgramStart</name>
    <message>
        <source>unknown error</source>
        <extracomment>Why the starter presets were not installed, when the system gave no reason</extracomment>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>harvolt-video-converter: the starter presets were not installed: %1
</source>
        <extracomment>On standard error at start; %1 is why</extracomment>
        <translation>harvolt-video-converter: die mitgelieferten Voreinstellungen wurden nicht eingerichtet: %1
</translation>
    </message>
</context>
<context>
    <name>ProgressPrinter</name>
    <message>
        <source>already converted (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>bereits konvertiert (Ausgabedatei existiert)</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>refused (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>abgelehnt (Ausgabedatei existiert)</translation>
    </message>
    <message>
        <source>aborted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source> : %1 %</source>
        <extracomment>A file&apos;s progress in plain lines, after &quot;[1/3] name.mp4&quot;; %1 is the share done in percent</extracomment>
        <translation> : %1 %</translation>
    </message>
    <message>
        <source>%1 converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 konvertiert</translation>
    </message>
    <message>
        <source>%1 already converted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 bereits konvertiert</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 refused (output file exists)</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 abgelehnt (Ausgabedatei existiert)</translation>
    </message>
    <message>
        <source>%1 aborted</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 abgebrochen</translation>
    </message>
    <message numerus="yes">
        <source> (%n incomplete output files deleted)</source>
        <extracomment>Follows &quot;%1 aborted&quot; in the summary line</extracomment>
        <translation>
            <numerusform> (%n unvollständige Ausgabedatei gelöscht)</numerusform>
            <numerusform> (%n unvollständige Ausgabedateien gelöscht)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not started</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 nicht gestartet</translation>
    </message>
    <message>
        <source>Interrupted : </source>
        <extracomment>The summary line&apos;s start after Ctrl-C; its parts follow</extracomment>
        <translation>Unterbrochen : </translation>
    </message>
    <message>
        <source>Done : </source>
        <extracomment>The summary line&apos;s start; its parts follow</extracomment>
        <translation>Fertig : </translation>
    </message>
    <message>
        <source>Outputs : %1 in all</source>
        <extracomment>The line after the command line&apos;s summary; %1 is a size (&quot;45.6 MB&quot;)</extracomment>
        <translation>Ausgaben : %1 insgesamt</translation>
    </message>
    <message numerus="yes">
        <source>, %n measured</source>
        <extracomment>Follows &quot;Outputs : %1 in all&quot;: how many outputs were checked or measured</extracomment>
        <translation>
            <numerusform>, %n gemessen</numerusform>
            <numerusform>, %n gemessen</numerusform>
        </translation>
    </message>
    <message>
        <source>, worst SSIM %1</source>
        <extracomment>Follows &quot;Outputs : %1 in all, 3 measured&quot;; %1 is the lowest SSIM (0..1) of them</extracomment>
        <translation>, schlechteste SSIM %1</translation>
    </message>
    <message>
        <source>%1 s decoded</source>
        <extracomment>A figure of an output, after &quot;converted -&gt; PATH (&quot;; %1 is the length its check decoded</extracomment>
        <translation>%1 s dekodiert</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>A figure of an output; %1 is its SSIM against the input (0..1)</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>A figure of an output; %1 is the encoder&apos;s quality value a search chose (a CRF, say)</extracomment>
        <translation>Qualitätswert %1</translation>
    </message>
    <message>
        <source>video at %1 kb/s</source>
        <extracomment>A figure of an output; %1 is the bitrate a size goal encoded its video at</extracomment>
        <translation>Video mit %1 kb/s</translation>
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
        <translation>Speicherbelegung : </translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>Prozess-ID :</translation>
    </message>
    <message>
        <source>Progression : 100 %</source>
        <translation>Fortschritt : 100 %</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Dateigröße : </translation>
    </message>
    <message>
        <source>Conversion Time : </source>
        <translation>Konvertierungsdauer : </translation>
    </message>
    <message>
        <source>%1 ( %2 / %3 ) (%4)</source>
        <extracomment>Above a converting file&apos;s progress bar: %1 the share done, %2 the time elapsed, %3 the estimated conversion time, %4 the estimated output size</extracomment>
        <translation>%1 ( %2 / %3 ) (%4)</translation>
    </message>
    <message>
        <source>Estimated File size : %1 written of %2 (%3 % of original file )</source>
        <extracomment>%1 the size written so far, %2 the estimated output size, %3 that size in percent of the input&apos;s</extracomment>
        <translation>Geschätzte Dateigröße : %1 von %2 geschrieben (%3 % der Originaldatei )</translation>
    </message>
    <message>
        <source>Memory Usage : %1 Kb ( %2 % )</source>
        <extracomment>ffmpeg&apos;s memory: %1 in thousands of bytes, %2 its share of the computer&apos;s memory in percent</extracomment>
        <translation>Speicherbelegung : %1 KB ( %2 % )</translation>
    </message>
    <message>
        <source>Process ID : </source>
        <translation>Prozess-ID : </translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Dauer : </translation>
    </message>
    <message>
        <source>Estimated Conversion Time : %1 elapsed of  %2</source>
        <extracomment>%1 the time elapsed, %2 the estimated conversion time (hh:mm:ss)</extracomment>
        <translation>Geschätzte Konvertierungsdauer : %1 von %2 vergangen</translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Fortschritt : </translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>%1 %2: worst SSIM %3, mean %4</source>
        <extracomment>A quality search&apos;s try on a file&apos;s panel: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>%1 %2: schlechteste SSIM %3, Mittel %4</translation>
    </message>
    <message>
        <source>Searching the quality: trying %1 %2 for SSIM %3</source>
        <extracomment>On a file&apos;s panel while a quality search runs: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 the value being tried, %3 the SSIM asked for</extracomment>
        <translation>Qualitätssuche: versuche %1 %2 für SSIM %3</translation>
    </message>
    <message>
        <source>%1 %2, found before</source>
        <extracomment>On a file&apos;s panel: the value an earlier quality search found is used. %1 the encoder&apos;s option, %2 its value</extracomment>
        <translation>%1 %2, früher gefunden</translation>
    </message>
    <message>
        <source>%1 %2: the best there is, below SSIM %3</source>
        <extracomment>On a file&apos;s panel: no value reaches the SSIM asked for. %1 the encoder&apos;s option, %2 its best value, %3 the SSIM</extracomment>
        <translation>%1 %2: der beste, unter SSIM %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 chosen after %n tries</source>
        <extracomment>On a file&apos;s panel: the value a quality search chose. %1 the encoder&apos;s option, %2 its value, %n the number of tries</extracomment>
        <translation>
            <numerusform>%1 %2 nach %n Versuch gewählt</numerusform>
            <numerusform>%1 %2 nach %n Versuchen gewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1</source>
        <extracomment>On a file&apos;s panel: the size a quality search expects the output to have</extracomment>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>encoded in about %1</source>
        <extracomment>On a file&apos;s panel: the time a quality search expects the encode to take</extracomment>
        <translation>kodiert in etwa %1</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the JSON reader&apos;s own words, %2 a position</extracomment>
        <translation>kein JSON: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>not a session</source>
        <translation>keine Sitzung</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>keine Version</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>von einer neueren Version des Programms geschrieben</translation>
    </message>
    <message>
        <source>no list of files</source>
        <translation>keine Dateiliste</translation>
    </message>
    <message>
        <source>file %1 is damaged</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the file&apos;s number in the list</extracomment>
        <translation>Datei %1 ist beschädigt</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>in den Ordner %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The dark theme &quot;Carbon&quot; could not be applied.</source>
        <translation>Das dunkle Design „Carbon“ konnte nicht angewendet werden.</translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>The encoder %1 has no two passes in this ffmpeg: it was run once at the bitrate.</source>
        <extracomment>A note in the job&apos;s log: a size goal with an encoder such as libsvtav1; %1 is its name</extracomment>
        <translation>Der Encoder %1 hat in diesem ffmpeg keine zwei Durchgänge: Er lief einmal mit der Bitrate.</translation>
    </message>
    <message>
        <source>The output is %1, above the %2 asked for: it is made again at %3 kb/s.</source>
        <extracomment>A note in the job&apos;s log; %1 is the output&apos;s size (&quot;25.3 MB&quot;), %2 the size asked for, %3 a bitrate in kb/s</extracomment>
        <translation>Die Ausgabe ist %1 groß, über den gewünschten %2: Sie wird mit %3 kb/s neu erstellt.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long, %2 s were planned.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 and %2 are seconds</extracomment>
        <translation>Die Ausgabe lässt sich ganz dekodieren: %1 s lang, geplant waren %2 s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 is seconds</extracomment>
        <translation>Die Ausgabe lässt sich ganz dekodieren: %1 s lang.</translation>
    </message>
    <message>
        <source>The whole output&apos;s SSIM against the input: %1.</source>
        <extracomment>A note in the job&apos;s log once its output was measured against its input; %1 is an SSIM (0..1)</extracomment>
        <translation>SSIM der ganzen Ausgabe gegenüber der Eingabe: %1.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>This app. is powered by :</source>
        <translation>Basiert auf :</translation>
    </message>
    <message>
        <source>Buy me a coffee :</source>
        <translation>Einen Kaffee spendieren :</translation>
    </message>
    <message>
        <source>Send me an E-mail</source>
        <extracomment>A link that writes an e-mail to the developers</extracomment>
        <translation>E-Mail an die Entwickler</translation>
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
        <translation>Encoder</translation>
    </message>
    <message>
        <source>Video</source>
        <extracomment>A tab of the encoders window: the video encoders</extracomment>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <extracomment>A tab of the encoders window: the audio encoders</extracomment>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <extracomment>The encoders window&apos;s filter field, while empty</extracomment>
        <translation>Nach Name oder Beschreibung filtern</translation>
    </message>
    <message>
        <source>being tried here...</source>
        <extracomment>A hardware encoder of the encoders window, while its trial runs</extracomment>
        <translation>wird hier getestet...</translation>
    </message>
    <message>
        <source>works here</source>
        <extracomment>A hardware encoder of the encoders window that passed its trial on this computer</extracomment>
        <translation>funktioniert hier</translation>
    </message>
    <message>
        <source>not available here</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial on this computer</extracomment>
        <translation>hier nicht verfügbar</translation>
    </message>
    <message>
        <source>not available here: %1</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial; %1 is what ffmpeg said</extracomment>
        <translation>hier nicht verfügbar: %1</translation>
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
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A tab of a file&apos;s panel: the time range to convert</extracomment>
        <translation>Zuschnitt</translation>
    </message>
    <message>
        <source>Input Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Output Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Command Output</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s own output</extracomment>
        <translation>Befehlsausgabe</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s process id and memory</extracomment>
        <translation>Prozess</translation>
    </message>
    <message>
        <source>Convert all Video</source>
        <extracomment>Trim page: the whole file is converted</extracomment>
        <translation>Ganzes Video konvertieren</translation>
    </message>
    <message>
        <source>Set Time to convert</source>
        <extracomment>Trim page: only the time range below is converted</extracomment>
        <translation>Nur Zeitbereich konvertieren</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Button beside a time of the range: plays the file in ffplay, and the time where it is quit is taken</extracomment>
        <translation>Setzen</translation>
    </message>
    <message>
        <source>Beginning Tme :   </source>
        <extracomment>Before the range&apos;s start time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Startzeit :   </translation>
    </message>
    <message>
        <source>Ending Tme :   </source>
        <extracomment>Before the range&apos;s end time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Endzeit :   </translation>
    </message>
    <message>
        <source>Input File path :</source>
        <translation>Eingabedatei :</translation>
    </message>
    <message>
        <source>Video :</source>
        <extracomment>Input Info page, before the probe: the video stream</extracomment>
        <translation>Video :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <extracomment>Input Info page, before the probe: the audio stream</extracomment>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Dauer :</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Dateigröße :</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Small button: opens the input file&apos;s folder
----------
Small button: opens the output file&apos;s folder</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Output File path :</source>
        <translation>Ausgabedatei :</translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Dauer : </translation>
    </message>
    <message>
        <source>Estimated File size :</source>
        <translation>Geschätzte Dateigröße :</translation>
    </message>
    <message>
        <source>Estimated Conversion Time : </source>
        <translation>Geschätzte Konvertierungsdauer : </translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Fortschritt : </translation>
    </message>
    <message>
        <source>Save Log</source>
        <extracomment>Button: saves ffmpeg&apos;s whole output to a text file</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>Prozess-ID :</translation>
    </message>
    <message>
        <source>Memory Usage  :</source>
        <extracomment>Process page, before ffmpeg runs (two spaces)</extracomment>
        <translation>Speicherbelegung  :</translation>
    </message>
    <message>
        <source>File : </source>
        <translation>Datei : </translation>
    </message>
    <message>
        <source>Input File path : </source>
        <translation>Eingabedatei : </translation>
    </message>
    <message>
        <source>Video Codec : </source>
        <translation>Videocodec : </translation>
    </message>
    <message>
        <source>Audio Codec : </source>
        <translation>Audiocodec : </translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Dateigröße : </translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Button of a paused conversion</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button of a running conversion: stops ffmpeg until Resume</extracomment>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Output File path : </source>
        <translation>Ausgabedatei : </translation>
    </message>
    <message>
        <source>Its preset &quot;%1&quot; has been removed: choose another one.</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset was removed in the Presets Manager; %1 is its title</extracomment>
        <translation>Seine Voreinstellung „%1“ wurde entfernt: Wählen Sie eine andere.</translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>Above a paused conversion&apos;s progress bar; %1 is the progress as it stood</extracomment>
        <translation>Angehalten : %1</translation>
    </message>
    <message>
        <source>Goal...</source>
        <extracomment>A file&apos;s button beside its preset list: opens the choice of a size or quality the output is to have</extracomment>
        <translation>Ziel...</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of a waiting file under Convert: encodes a short sample and predicts the output&apos;s size and time</extracomment>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Frames along the file</source>
        <extracomment>The Trim page&apos;s strip of frames, for screen readers</extracomment>
        <translation>Bilder entlang der Datei</translation>
    </message>
    <message>
        <source>Moment of the file</source>
        <extracomment>The Trim page&apos;s slider over the file&apos;s length, for screen readers</extracomment>
        <translation>Zeitpunkt in der Datei</translation>
    </message>
    <message>
        <source>Set as Beginning</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s beginning</extracomment>
        <translation>Als Anfang setzen</translation>
    </message>
    <message>
        <source>Set as End</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s end</extracomment>
        <translation>Als Ende setzen</translation>
    </message>
    <message>
        <source>No frames to show: this file has no video.</source>
        <extracomment>The Trim page, in place of its strip of frames, for a file without pictures</extracomment>
        <translation>Keine Bilder: Diese Datei hat kein Video.</translation>
    </message>
    <message>
        <source>No frames to show: the file&apos;s length is unknown.</source>
        <extracomment>The Trim page, in place of its strip of frames</extracomment>
        <translation>Keine Bilder: Die Länge der Datei ist unbekannt.</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>The Trim page&apos;s picture of the moment the slider shows; %1 is its time (hh:mm:ss)</extracomment>
        <translation>Bild bei %1</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <extracomment>Button of a file whose conversion failed or was aborted: it waits to be converted again</extracomment>
        <translation>Erneut konvertieren</translation>
    </message>
</context>
<context>
    <name>TMain_Frm</name>
    <message>
        <source>Drag&apos;n Drop Files Here !</source>
        <extracomment>The hint in the empty window</extracomment>
        <translation>Dateien hierher ziehen!</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar&apos;s only menu, which holds every command</extracomment>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Menu item: adds a file, chosen in a file dialog</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <extracomment>Menu item: adds every video and audio file below a folder</extracomment>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Convert All</source>
        <extracomment>Menu item: queues every waiting file that has a preset</extracomment>
        <translation>Alle konvertieren</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <extracomment>Menu item: running conversions finish, the queued files go back to waiting</extracomment>
        <translation>Warteschlange beenden</translation>
    </message>
    <message>
        <source>Pause All</source>
        <extracomment>Menu item: pauses every running conversion and holds the queue</extracomment>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Resume All</source>
        <extracomment>Menu item: resumes every paused conversion</extracomment>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source>Use One Preset For All...</source>
        <extracomment>Menu item: gives every waiting file the same preset</extracomment>
        <translation>Eine Voreinstellung für alle...</translation>
    </message>
    <message>
        <source>Conversions At Once</source>
        <extracomment>Submenu: how many ffmpeg conversions run at the same time (1, 2, 4, 8...)</extracomment>
        <translation>Gleichzeitige Konvertierungen</translation>
    </message>
    <message>
        <source>Output Folder...</source>
        <extracomment>Menu item: where converted files go (beside each input or into a chosen folder)</extracomment>
        <translation>Ausgabeordner...</translation>
    </message>
    <message>
        <source>When the queue ends</source>
        <extracomment>Submenu: what the computer does once Convert All has ended (nothing, quit, suspend, power off)</extracomment>
        <translation>Nach Ende der Warteschlange</translation>
    </message>
    <message>
        <source>Preset Manager</source>
        <extracomment>Menu item: opens the window where presets (named ffmpeg commands) are edited</extracomment>
        <translation>Voreinstellungen verwalten</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Menu item: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Encoderliste</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: closes the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu bar entry: opens the About window</extracomment>
        <translation>Über</translation>
    </message>
    <message>
        <source>No \exes dir in install Folder ?</source>
        <translation>Kein Ordner \exes im Installationsordner?</translation>
    </message>
    <message>
        <source>   Queued : %1</source>
        <extracomment>Part of the status line, only while files are queued; %1 counts them</extracomment>
        <translation>   Eingereiht : %1</translation>
    </message>
    <message>
        <source>   Paused : %1</source>
        <extracomment>Part of the status line, only while conversions are paused; %1 counts them</extracomment>
        <translation>   Angehalten : %1</translation>
    </message>
    <message>
        <source>Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7</source>
        <extracomment>The status line: files counted by state; %2 is the queued part and %4 the paused part, each empty or its own text with its three leading spaces</extracomment>
        <translation>Wartend : %1%2   Laufend : %3%4   Gestoppt : %5   Fertig : %6   Fehler : %7</translation>
    </message>
    <message>
        <source>Really close ?</source>
        <translation>Wirklich schließen?</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; is not UTF-8 text and no link to it could be made (%2): rename it to convert it.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Der Name von „%1“ ist kein UTF-8-Text, und es konnte keine Verknüpfung darauf angelegt werden (%2): benennen Sie die Datei um, um sie zu konvertieren.</translation>
    </message>
    <message>
        <source>%1 (one per core)</source>
        <extracomment>In Conversions At Once: the choice of as many conversions as the computer has cores; %1 is that number</extracomment>
        <translation>%1 (eine pro Kern)</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <extracomment>Checkable menu item: conversions run at a low CPU and disk priority</extracomment>
        <translation>Niedrige Priorität</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Nichts tun</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>Suspend</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer goes to sleep</extracomment>
        <translation>Bereitschaft</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer shuts down</extracomment>
        <translation>Ausschalten</translation>
    </message>
    <message numerus="yes">
        <source>%n files have no preset selected and were not queued.</source>
        <translation>
            <numerusform>%n Datei hat keine Voreinstellung und wurde nicht eingereiht.</numerusform>
            <numerusform>%n Dateien haben keine Voreinstellung und wurden nicht eingereiht.</numerusform>
        </translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Keine Voreinstellung ausgewählt!</translation>
    </message>
    <message>
        <source>Use One Preset For All</source>
        <extracomment>The title of the dialog that Use One Preset For All... opens</extracomment>
        <translation>Eine Voreinstellung für alle</translation>
    </message>
    <message>
        <source>Preset for every waiting file :</source>
        <translation>Voreinstellung für alle wartenden Dateien :</translation>
    </message>
    <message>
        <source>Convert All has ended : %1 converted, %2 failed</source>
        <extracomment>%1 and %2 count files; the parts for aborted and skipped files may follow, then a full stop</extracomment>
        <translation>„Alle konvertieren“ ist beendet : %1 konvertiert, %2 fehlgeschlagen</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 abgebrochen</translation>
    </message>
    <message>
        <source>, %1 skipped (output file exists)</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 übersprungen (Ausgabedatei existiert)</translation>
    </message>
    <message>
        <source>No video or audio files found</source>
        <translation>Keine Video- oder Audiodateien gefunden</translation>
    </message>
    <message>
        <source>No files added</source>
        <translation>Keine Dateien hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>%n files added</source>
        <translation>
            <numerusform>%n Datei hinzugefügt</numerusform>
            <numerusform>%n Dateien hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already loaded</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder; %1 counts files</extracomment>
        <translation>%1 bereits geladen</translation>
    </message>
    <message numerus="yes">
        <source>%n not video or audio files</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder</extracomment>
        <translation>
            <numerusform>%n keine Video- oder Audiodatei</numerusform>
            <numerusform>%n keine Video- oder Audiodateien</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 skipped (%2)</source>
        <extracomment>Follows &quot;N files added&quot; after Add Folder: %1 counts the files skipped, %2 lists the reasons</extracomment>
        <translation>, %1 übersprungen (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n Ordner konnte nicht gelesen werden.</numerusform>
            <numerusform>%n Ordner konnten nicht gelesen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of files cannot be kept on disk (%1): after a crash it cannot be restored. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Dateiliste kann nicht auf dem Datenträger gespeichert werden (%1): nach einem Absturz lässt sie sich nicht wiederherstellen. Die Konvertierungen laufen weiter.</translation>
    </message>
    <message>
        <source>The list of files of the last session cannot be read (%1): the program starts without it.</source>
        <extracomment>%1 is why (e.g. &quot;not JSON: ...&quot;)</extracomment>
        <translation>Die Dateiliste der letzten Sitzung kann nicht gelesen werden (%1): das Programm startet ohne sie.</translation>
    </message>
    <message>
        <source> It was kept as %1.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation> Sie wurde als %1 aufbewahrt.</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n files of the last session?</source>
        <extracomment>Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)</extracomment>
        <translation>
            <numerusform>%n Datei der letzten Sitzung wiederherstellen?</numerusform>
            <numerusform>%n Dateien der letzten Sitzung wiederherstellen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore and Continue</source>
        <extracomment>Button: restores the files and queues again what was queued or converting</extracomment>
        <translation>Wiederherstellen und fortsetzen</translation>
    </message>
    <message>
        <source>Restore</source>
        <extracomment>Button: restores the files, nothing runs</extracomment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Discard</source>
        <extracomment>Button: forgets the last session&apos;s files</extracomment>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Converted files now go beside each input file.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go beside their inputs</extracomment>
        <translation>Konvertierte Dateien werden zurzeit neben der jeweiligen Eingabedatei abgelegt.

Wo sollen sie abgelegt werden?</translation>
    </message>
    <message>
        <source>Converted files now go to %1.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go into folder %1</extracomment>
        <translation>Konvertierte Dateien werden zurzeit in %1 abgelegt.

Wo sollen sie abgelegt werden?</translation>
    </message>
    <message>
        <source>Beside each input</source>
        <extracomment>Button: outputs go into the input&apos;s own folder</extracomment>
        <translation>Neben der Eingabedatei</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Ordner wählen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Files that came from Add Folder can keep the subfolders they were in, below %1.</source>
        <extracomment>%1 is the chosen output folder</extracomment>
        <translation>Dateien aus „Ordner hinzufügen“ können ihre Unterordner unterhalb von %1 beibehalten.</translation>
    </message>
    <message>
        <source>Keep subfolders</source>
        <extracomment>Button: each output goes into the subfolder its input was in</extracomment>
        <translation>Unterordner beibehalten</translation>
    </message>
    <message>
        <source>All in one folder</source>
        <extracomment>Button: every output goes straight into the chosen folder</extracomment>
        <translation>Alle in einen Ordner</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files, %2%</source>
        <extracomment>The window&apos;s title while Convert All runs: %1 files ended of %n, %2 the share done in percent</extracomment>
        <translation>
            <numerusform>%1 von %n Datei, %2 %</numerusform>
            <numerusform>%1 von %n Dateien, %2 %</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <extracomment>Follows the queue&apos;s progress in the window&apos;s title; %1 is a time (hh:mm:ss)</extracomment>
        <translation>, noch %1</translation>
    </message>
    <message>
        <source>The outputs being written cannot be noted on disk (%1): were the program cut off, an incomplete output could be left in place. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Die Ausgaben, die geschrieben werden, können nicht auf der Festplatte vermerkt werden (%1): würde das Programm abgebrochen, könnte eine unvollständige Ausgabe liegen bleiben. Die Konvertierungen laufen weiter.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Follows a list of commands or files; %n counts the ones not shown</extracomment>
        <translation>
            <numerusform>… und %n weitere</numerusform>
            <numerusform>… und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</source>
        <extracomment>Asked when restoring; %1 lists ffmpeg commands, one per line</extracomment>
        <translation>
            <numerusform>%n Datei der letzten Sitzung sollte mit einem Befehl konvertiert werden, den kein Profil mehr enthält:

%1

Mit diesem Befehl konvertieren?</numerusform>
            <numerusform>%n Dateien der letzten Sitzung sollten mit einem Befehl konvertiert werden, den kein Profil mehr enthält:

%1

Mit diesem Befehl konvertieren?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session are missing:

%1</source>
        <extracomment>%1 lists files, one per line</extracomment>
        <translation>
            <numerusform>%n Datei der letzten Sitzung fehlt:

%1</numerusform>
            <numerusform>%n Dateien der letzten Sitzung fehlen:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>The window&apos;s title while Pause All holds the queue; %1 is the queue&apos;s progress</extracomment>
        <translation>Angehalten : %1</translation>
    </message>
    <message>
        <source>Use One Goal For All...</source>
        <extracomment>Menu item: gives every waiting file the same goal (a size or a quality for its output)</extracomment>
        <translation>Ein Ziel für alle...</translation>
    </message>
    <message>
        <source>Use One Goal For All</source>
        <extracomment>The title of the dialog that Use One Goal For All... opens</extracomment>
        <translation>Ein Ziel für alle</translation>
    </message>
    <message>
        <source>Goal for every waiting file :</source>
        <translation>Ziel für jede wartende Datei :</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting files keep their goal: their presets cannot take this one.</source>
        <translation>
            <numerusform>%n wartende Datei behält ihr Ziel: ihre Voreinstellung kann dieses nicht nehmen.</numerusform>
            <numerusform>%n wartende Dateien behalten ihr Ziel: ihre Voreinstellungen können dieses nicht nehmen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check Each Output</source>
        <extracomment>Checkable menu item: each output is decoded whole once converted, and one shorter than planned fails</extracomment>
        <translation>Jede Ausgabe prüfen</translation>
    </message>
    <message>
        <source>Watch Folder...</source>
        <extracomment>Menu item: opens the list of folders whose new files are converted on their own</extracomment>
        <translation>Ordner beobachten...</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <extracomment>Button of the empty window, below &quot;Drag&apos;n Drop Files Here !&quot;: opens the Add dialog</extracomment>
        <translation>Dateien hinzufügen...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu item (F1): a short help page with the command placeholders and the menu&apos;s items</extracomment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Video and audio files</source>
        <extracomment>The Add dialog&apos;s first filter, before its list of extensions</extracomment>
        <translation>Video- und Audiodateien</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The Add dialog&apos;s last filter, before &quot;(*)&quot;</extracomment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Adds a file, chosen in a file dialog. Files can also be dropped on the window.</source>
        <extracomment>Help page: what Add does</extracomment>
        <translation>Fügt eine Datei hinzu, in einem Dateidialog gewählt. Dateien können auch auf das Fenster gezogen werden.</translation>
    </message>
    <message>
        <source>Adds every video and audio file below a folder.</source>
        <extracomment>Help page: what Add Folder... does</extracomment>
        <translation>Fügt jede Video- und Audiodatei unterhalb eines Ordners hinzu.</translation>
    </message>
    <message>
        <source>Queues every waiting file that has a preset; they convert a few at a time.</source>
        <extracomment>Help page: what Convert All does</extracomment>
        <translation>Reiht jede wartende Datei mit Voreinstellung ein; sie werden einige zugleich konvertiert.</translation>
    </message>
    <message>
        <source>Lets the running conversions finish and puts the queued files back to waiting.</source>
        <extracomment>Help page: what Stop Queue does</extracomment>
        <translation>Lässt die laufenden Konvertierungen fertig werden und setzt die eingereihten Dateien wieder auf wartend.</translation>
    </message>
    <message>
        <source>Pauses every running conversion (Resume All goes on).</source>
        <extracomment>Help page: what Pause All and Resume All do</extracomment>
        <translation>Hält jede laufende Konvertierung an (Alle fortsetzen setzt sie fort).</translation>
    </message>
    <message>
        <source>Gives every waiting file the same preset.</source>
        <extracomment>Help page: what Use One Preset For All... does</extracomment>
        <translation>Gibt jeder wartenden Datei dieselbe Voreinstellung.</translation>
    </message>
    <message>
        <source>Gives every waiting file the same size or quality goal.</source>
        <extracomment>Help page: what Use One Goal For All... does</extracomment>
        <translation>Gibt jeder wartenden Datei dasselbe Größen- oder Qualitätsziel.</translation>
    </message>
    <message>
        <source>How many files convert at the same time.</source>
        <extracomment>Help page: what Conversions At Once does</extracomment>
        <translation>Wie viele Dateien gleichzeitig konvertiert werden.</translation>
    </message>
    <message>
        <source>Conversions leave the computer responsive to other programs.</source>
        <extracomment>Help page: what Low Priority does</extracomment>
        <translation>Konvertierungen lassen den Rechner für andere Programme reaktionsfähig.</translation>
    </message>
    <message>
        <source>Where converted files go: beside each input, or into a chosen folder.</source>
        <extracomment>Help page: what Output Folder... does</extracomment>
        <translation>Wohin konvertierte Dateien kommen: neben jede Eingabe oder in einen gewählten Ordner.</translation>
    </message>
    <message>
        <source>Whether an output that is there already is refused, kept with a number added to the new one&apos;s name, or replaced once the new one is finished.</source>
        <extracomment>Help page: what If the Output Exists does</extracomment>
        <translation>Ob eine schon vorhandene Ausgabe abgelehnt wird, mit einer Nummer im Namen der neuen behalten wird oder ersetzt wird, sobald die neue fertig ist.</translation>
    </message>
    <message>
        <source>What the computer does once Convert All has ended.</source>
        <extracomment>Help page: what When the queue ends does</extracomment>
        <translation>Was der Rechner tut, wenn Alle konvertieren beendet ist.</translation>
    </message>
    <message>
        <source>Decodes each output once converted; one shorter than planned fails.</source>
        <extracomment>Help page: what Check Each Output does</extracomment>
        <translation>Dekodiert jede Ausgabe nach der Konvertierung; eine kürzer als geplante gilt als fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Keeps folders watched while the window is open: each video or audio file that arrives and settles is converted with its folder&apos;s preset.</source>
        <extracomment>Help page: what Watch Folder... does</extracomment>
        <translation>Überwacht Ordner, solange das Fenster offen ist: jede Video- oder Audiodatei, die ankommt und zur Ruhe kommt, wird mit der Voreinstellung ihres Ordners umgewandelt.</translation>
    </message>
    <message>
        <source>Edits the presets: named ffmpeg commands with placeholders.</source>
        <extracomment>Help page: what Preset Manager does</extracomment>
        <translation>Bearbeitet die Voreinstellungen: benannte ffmpeg-Befehle mit Platzhaltern.</translation>
    </message>
    <message>
        <source>Lists the encoders this ffmpeg has.</source>
        <extracomment>Help page: what Print Encoders does</extracomment>
        <translation>Listet die Encoder dieses ffmpeg auf.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <extracomment>Help page: what Exit does</extracomment>
        <translation>Beendet das Programm.</translation>
    </message>
    <message>
        <source>If the Output Exists</source>
        <extracomment>Submenu beside Output Folder...: what becomes of a converted file&apos;s output that is there already</extracomment>
        <translation>Wenn die Ausgabe existiert</translation>
    </message>
    <message>
        <source>Refuse</source>
        <extracomment>In &quot;If the Output Exists&quot;: the conversion is refused, as it always was</extracomment>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Add a Number</source>
        <extracomment>In &quot;If the Output Exists&quot;: the new output is named &quot;name (1).mp4&quot;, the first free number</extracomment>
        <translation>Nummer anhängen</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>In &quot;If the Output Exists&quot;: the old file is replaced once the new one is finished</extracomment>
        <translation>Ersetzen</translation>
    </message>
</context>
<context>
    <name>TPresets_Manager</name>
    <message>
        <source>Presets Manager</source>
        <translation>Voreinstellungen verwalten</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the selected preset up the list</extracomment>
        <translation>Aufwärts</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the selected preset down the list</extracomment>
        <translation>Abwärts</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: keeps the edits of the preset&apos;s title, description and command</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a new preset to the list</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected preset</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Button: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Encoderliste</translation>
    </message>
    <message>
        <source>Title :</source>
        <extracomment>A preset&apos;s name</extracomment>
        <translation>Titel :</translation>
    </message>
    <message>
        <source>Description :</source>
        <translation>Beschreibung :</translation>
    </message>
    <message>
        <source>Command :</source>
        <extracomment>A preset&apos;s ffmpeg command</extracomment>
        <translation>Befehl :</translation>
    </message>
    <message>
        <source>Save this preset ? </source>
        <extracomment>Asked when another preset is picked while the edits are not saved</extracomment>
        <translation>Diese Voreinstellung speichern? </translation>
    </message>
    <message>
        <source>Another window of the program has saved its presets since this list was read.

Keep both: its new presets are added at the end of this list, then saved.
Overwrite: the file gets this list only, and the other presets are lost.</source>
        <extracomment>&quot;Keep both&quot; and &quot;Overwrite&quot; name the dialog&apos;s buttons</extracomment>
        <translation>Ein anderes Fenster des Programms hat seine Voreinstellungen gespeichert, seit diese Liste gelesen wurde.

Beide behalten: Dessen neue Voreinstellungen werden ans Ende dieser Liste angefügt, dann wird gespeichert.
Überschreiben: Die Datei erhält nur diese Liste, die anderen Voreinstellungen gehen verloren.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Nothing was saved: these fields belong to no preset of the list (none was selected, or it has been removed). Select a preset, then edit it.</source>
        <extracomment>Save in the Presets Manager when the fields hold no preset of the list</extracomment>
        <translation>Nichts gespeichert: Diese Felder gehören zu keiner Voreinstellung der Liste (keine war ausgewählt, oder sie wurde entfernt). Wählen Sie eine Voreinstellung und bearbeiten Sie sie dann.</translation>
    </message>
    <message>
        <source>Fall back to software when a hardware encoder does not work here</source>
        <extracomment>Check box over a preset&apos;s command, right of its label: when the hardware encoder it names fails its trial on this computer, the software encoder of the same format is used instead</extracomment>
        <translation>Software verwenden, wenn ein Hardware-Encoder hier nicht funktioniert</translation>
    </message>
    <message>
        <source>New From Choices...</source>
        <extracomment>Button: makes a preset from choices (container, encoders, quality...) instead of a typed command</extracomment>
        <translation>Neu aus Auswahl...</translation>
    </message>
</context>
<context>
    <name>TVideoConversion</name>
    <message>
        <source>Cover art</source>
        <extracomment>What the Trim page&apos;s picture shows for an audio file</extracomment>
        <translation>Cover</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>What the Trim page&apos;s picture shows; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Bild bei %1</translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Keine Voreinstellung ausgewählt!</translation>
    </message>
    <message>
        <source>Do you really want to abort ?</source>
        <translation>Möchten Sie die Konvertierung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Convertion is running. Abort ?</source>
        <extracomment>Asked when a converting file&apos;s panel is closed (the misspelling is the program&apos;s own)</extracomment>
        <translation>Die Konvertierung läuft. Abbrechen?</translation>
    </message>
    <message>
        <source>%1 convertion log.txt</source>
        <extracomment>The name Save Log proposes: %1 is the input&apos;s file name (the misspelling is the program&apos;s own)</extracomment>
        <translation>%1 Konvertierungsprotokoll.txt</translation>
    </message>
    <message>
        <source>Chose Folder</source>
        <extracomment>The title of Save Log&apos;s file dialog (the misspelling is the program&apos;s own)</extracomment>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>The file type in Save Log&apos;s file dialog; keep &quot;(*.txt)&quot;</extracomment>
        <translation>Textdatei (*.txt)</translation>
    </message>
    <message>
        <source>Beginning Time is greater than EndTime</source>
        <translation>Die Startzeit liegt nach der Endzeit</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>On a restored file&apos;s Progress page: the file is not there any more</extracomment>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that aborts the conversion. In a language where the word for &quot;cancel&quot; also means &quot;abort&quot;, say &quot;stop the conversion&quot; here and &quot;go on&quot; on the other.</extracomment>
        <translation>Konvertierung abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that lets the conversion go on</extracomment>
        <translation>Weiter konvertieren</translation>
    </message>
    <message>
        <source>The goal %1 does not apply to this preset and was dropped: %2</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset cannot take its goal: %1 is the goal (&quot;≤ 25 MB&quot;), %2 why not, in a sentence</extracomment>
        <translation>Das Ziel %1 passt nicht zu dieser Voreinstellung und wurde verworfen: %2</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>The title of a file&apos;s goal dialog</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>What the output of %1 is to be:</source>
        <extracomment>Over the choices of a file&apos;s goal dialog; %1 is the file&apos;s name</extracomment>
        <translation>Wie die Ausgabe von %1 sein soll:</translation>
    </message>
    <message>
        <source>Input at %1</source>
        <extracomment>Preview window, under the input&apos;s picture; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Eingabe bei %1</translation>
    </message>
    <message>
        <source>Sample at %1</source>
        <extracomment>Preview window, under the sample&apos;s picture; %1 is the input&apos;s time it shows (hh:mm:ss.fff)</extracomment>
        <translation>Probe bei %1</translation>
    </message>
    <message>
        <source>This command names no output file : there is no sample to make of it.</source>
        <extracomment>Preview pressed for a preset whose command names no output file (standard output, say)</extracomment>
        <translation>Dieser Befehl nennt keine Ausgabedatei: es gibt keine Probe davon.</translation>
    </message>
    <message>
        <source>There is nothing to preview : the time to convert is empty.</source>
        <extracomment>Preview pressed for a file whose duration is unknown, or whose range starts past its end</extracomment>
        <translation>Es gibt nichts in der Vorschau zu zeigen: die zu konvertierende Zeit ist leer.</translation>
    </message>
    <message>
        <source>Checked: %1 s long</source>
        <extracomment>Under a converted file&apos;s progress bar: its output was decoded whole; %1 is seconds</extracomment>
        <translation>Geprüft: %1 s lang</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>Under a converted file&apos;s progress bar: the whole output measured against the input; %1 is 0..1</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>Under a converted file&apos;s progress bar, after its SSIM; %1 is the encoder&apos;s value a quality search chose</extracomment>
        <translation>Qualitätswert %1</translation>
    </message>
    <message>
        <source>Beginning: %1</source>
        <extracomment>Under the Trim page&apos;s first picture; %1 is the range&apos;s beginning (hh:mm:ss)</extracomment>
        <translation>Anfang: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <extracomment>Under the Trim page&apos;s second picture; %1 is the range&apos;s end (hh:mm:ss)</extracomment>
        <translation>Ende: %1</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the beginning</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s beginning opens it</extracomment>
        <translation>Beenden (q) im Moment, der der Anfang sein soll</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the end</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s end opens it</extracomment>
        <translation>Beenden (q) im Moment, der das Ende sein soll</translation>
    </message>
</context>
<context>
    <name>WatchFolders_Frm</name>
    <message>
        <source>Watch Folders</source>
        <extracomment>The title of the window that Menu → Watch Folder... opens</extracomment>
        <translation>Beobachtete Ordner</translation>
    </message>
    <message>
        <source>While the window is open, the video and audio files that arrive in these folders are converted on their own, once they are complete.</source>
        <extracomment>Above the list of watched folders</extracomment>
        <translation>Solange das Fenster offen ist, werden die Video- und Audiodateien, die in diese Ordner kommen, von selbst konvertiert, sobald sie vollständig sind.</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Columns of the list of watched folders: the folder, the preset its files get, where their outputs go</extracomment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Voreinstellung</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Ausgabeordner</translation>
    </message>
    <message>
        <source>Folder :</source>
        <extracomment>A label before the folder to watch</extracomment>
        <translation>Ordner :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Wählen...</translation>
    </message>
    <message>
        <source>Preset :</source>
        <extracomment>A label before the list of presets</extracomment>
        <translation>Voreinstellung :</translation>
    </message>
    <message>
        <source>Output folder :</source>
        <extracomment>A label before the folder the outputs go to</extracomment>
        <translation>Ausgabeordner :</translation>
    </message>
    <message>
        <source>As Output Folder... says</source>
        <extracomment>Shown in the empty output folder field</extracomment>
        <translation>Wie Ausgabeordner... sagt</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds the folder, preset and output folder above to the list</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected folder from the list</extracomment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder: choose the folder to watch.</source>
        <extracomment>%1 is what was typed or chosen as the folder to watch</extracomment>
        <translation>„%1“ ist kein Ordner: wählen Sie den zu beobachtenden Ordner.</translation>
    </message>
    <message>
        <source>%1 is watched already: remove it first to change its preset or output folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>%1 wird schon beobachtet: entfernen Sie ihn erst, um seine Voreinstellung oder seinen Ausgabeordner zu ändern.</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>inotify is not available (%1): new files are found by the rescans alone</source>
        <extracomment>--watch: %1 is the system&apos;s reason; the folder is then scanned every minute instead</extracomment>
        <translation>inotify ist nicht verfügbar (%1): neue Dateien finden allein die erneuten Durchsuchungen</translation>
    </message>
    <message>
        <source>no more inotify watches (fs.inotify.max_user_watches): the files of %1 are found by the rescans alone</source>
        <extracomment>--watch: %1 is a folder&apos;s path; keep fs.inotify.max_user_watches as it is</extracomment>
        <translation>keine inotify-Überwachungen mehr (fs.inotify.max_user_watches): die Dateien von %1 finden allein die erneuten Durchsuchungen</translation>
    </message>
    <message>
        <source>cannot note what became of %1</source>
        <extracomment>--watch: %1 is a file&apos;s path and the system&apos;s reason after &quot; : &quot;</extracomment>
        <translation>kann nicht festhalten, was aus %1 wurde</translation>
    </message>
</context>
<context>
    <name>presets_Unit</name>
    <message>
        <source>Argument out of range</source>
        <extracomment>A presets file with nothing in it that can be read</extracomment>
        <translation>Argument außerhalb des gültigen Bereichs</translation>
    </message>
</context>
</TS>
