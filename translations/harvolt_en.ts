<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>%n video or audio files</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>
            <numerusform>%n video or audio file</numerusform>
            <numerusform>%n video or audio files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n other files left out</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n other file left out</numerusform>
            <numerusform>, %n other files left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n folders could not be read</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n folder could not be read</numerusform>
            <numerusform>, %n folders could not be read</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DesktopLink</name>
    <message numerus="yes">
        <source>Converting %n files</source>
        <extracomment>Why the computer is kept awake, as the desktop&apos;s power settings show it</extracomment>
        <translation>
            <numerusform>Converting %n file</numerusform>
            <numerusform>Converting %n files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EstimatePrinter</name>
    <message numerus="yes">
        <source>Estimated : %1 of %n files.</source>
        <extracomment>--estimate, the last line when no file could be estimated: %1 is 0, %n the files given</extracomment>
        <translation>
            <numerusform>Estimated : %1 of %n file.</numerusform>
            <numerusform>Estimated : %1 of %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files, about %2, encoded in about %3.</source>
        <extracomment>--estimate, the last line: %1 files of %n estimated, %2 their outputs&apos; predicted size, %3 the time to encode them all one after another (hh:mm:ss)</extracomment>
        <translation>
            <numerusform>Estimated : %1 of %n file, about %2, encoded in about %3.</numerusform>
            <numerusform>Estimated : %1 of %n files, about %2, encoded in about %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputSpool</name>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; keep &quot;Save Log&quot; as its button is named</extracomment>
        <translation>
            <numerusform>--&gt; %n earlier line is in the log (Save Log writes the whole log).</numerusform>
            <numerusform>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are not shown</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; what was lost follows</extracomment>
        <translation>
            <numerusform>--&gt; %n earlier line is not shown</numerusform>
            <numerusform>--&gt; %n earlier lines are not shown</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n lines are missing here: the log could not be written to disk (%1).</source>
        <extracomment>In a saved log, where lines could not be kept; %1 is the system&apos;s reason</extracomment>
        <translation>
            <numerusform>--&gt; %n line is missing here: the log could not be written to disk (%1).</numerusform>
            <numerusform>--&gt; %n lines are missing here: the log could not be written to disk (%1).</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressPrinter</name>
    <message numerus="yes">
        <source> (%n incomplete output files deleted)</source>
        <extracomment>Follows &quot;%1 aborted&quot; in the summary line</extracomment>
        <translation>
            <numerusform> (%n incomplete output file deleted)</numerusform>
            <numerusform> (%n incomplete output files deleted)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message numerus="yes">
        <source>%1 %2 chosen after %n tries</source>
        <extracomment>On a file&apos;s panel: the value a quality search chose. %1 the encoder&apos;s option, %2 its value, %n the number of tries</extracomment>
        <translation>
            <numerusform>%1 %2 chosen after %n try</numerusform>
            <numerusform>%1 %2 chosen after %n tries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TMain_Frm</name>
    <message numerus="yes">
        <source>%n files have no preset selected and were not queued.</source>
        <translation>
            <numerusform>%n file has no preset selected and was not queued.</numerusform>
            <numerusform>%n files have no preset selected and were not queued.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files added</source>
        <translation>
            <numerusform>%n file added</numerusform>
            <numerusform>%n files added</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n not video or audio files</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder</extracomment>
        <translation>
            <numerusform>%n not a video or audio file</numerusform>
            <numerusform>%n not video or audio files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n folder could not be read.</numerusform>
            <numerusform>%n folders could not be read.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n files of the last session?</source>
        <extracomment>Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)</extracomment>
        <translation>
            <numerusform>Restore the file of the last session?</numerusform>
            <numerusform>Restore the %n files of the last session?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files, %2%</source>
        <extracomment>The window&apos;s title while Convert All runs: %1 files ended of %n, %2 the share done in percent</extracomment>
        <translation>
            <numerusform>%1 of %n files, %2%</numerusform>
            <numerusform>%1 of %n files, %2%</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Follows a list of commands or files; %n counts the ones not shown</extracomment>
        <translation>
            <numerusform>… and %n more</numerusform>
            <numerusform>… and %n more</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</source>
        <extracomment>Asked when restoring; %1 lists ffmpeg commands, one per line</extracomment>
        <translation>
            <numerusform>%n file of the last session was to be converted with a command that no preset holds any more:

%1

Convert it with it?</numerusform>
            <numerusform>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session are missing:

%1</source>
        <extracomment>%1 lists files, one per line</extracomment>
        <translation>
            <numerusform>%n file of the last session is missing:

%1</numerusform>
            <numerusform>%n files of the last session are missing:

%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n waiting files keep their goal: their presets cannot take this one.</source>
        <translation>
            <numerusform>%n waiting file keeps its goal: its preset cannot take this one.</numerusform>
            <numerusform>%n waiting files keep their goal: their presets cannot take this one.</numerusform>
        </translation>
    </message>
</context>
</TS>
