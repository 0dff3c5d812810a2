<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchRunner</name>
    <message>
        <source>The duration is unknown, so the range has no end</source>
        <extracomment>A file given --from without --to, whose probe found no duration</extracomment>
        <translation>A duração é desconhecida, então o intervalo não tem fim</translation>
    </message>
    <message>
        <source>The output could not be noted as being written (%1) : were this run cut off, its incomplete output would look finished</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não foi possível registrar que a saída está sendo gravada (%1) : se esta execução for interrompida, a saída incompleta parecerá concluída</translation>
    </message>
    <message>
        <source>The output file could not be noted (%1) : were this run cut off, its incomplete output would be left in place</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não foi possível registrar o arquivo de saída (%1) : se esta execução for interrompida, a saída incompleta não será removida</translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run could not be removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Não foi possível remover o arquivo de saída incompleto de uma execução interrompida : </translation>
    </message>
    <message>
        <source>Incomplete output file of an interrupted run removed : </source>
        <extracomment>The output file&apos;s path follows</extracomment>
        <translation>Arquivo de saída incompleto de uma execução interrompida removido : </translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : the program writing it still runs (process %1)</source>
        <extracomment>%1 is a process id</extracomment>
        <translation>Arquivo de saída mantido, talvez incompleto : o programa que o grava ainda está em execução (processo %1)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : it was being written on %1 (process %2)</source>
        <extracomment>%1 is a computer&apos;s name, %2 a process id</extracomment>
        <translation>Arquivo de saída mantido, talvez incompleto : estava sendo gravado no computador %1 (processo %2)</translation>
    </message>
    <message>
        <source>Output file left in place, maybe unfinished : a run that was cut off had begun writing it ; delete it to convert the file again</source>
        <translation>Arquivo de saída mantido, talvez incompleto : uma execução interrompida tinha começado a gravá-lo ; exclua-o para converter o arquivo de novo</translation>
    </message>
    <message>
        <source>Nothing to estimate: the stretch to convert is empty</source>
        <extracomment>--estimate: a file whose range (or duration) leaves nothing to encode a sample of</extracomment>
        <translation>Nada a estimar: o trecho a converter está vazio</translation>
    </message>
    <message>
        <source>Nothing to estimate: the command names no output file</source>
        <extracomment>--estimate: a preset whose command names no output file</extracomment>
        <translation>Nada a estimar: o comando não indica nenhum arquivo de saída</translation>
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
        <translation>Converte arquivos de vídeo e áudio com predefinições do ffmpeg.

Só com arquivos, abre a janela com uma tarefa para cada ARQUIVO. Com --convert,
converte cada ARQUIVO com o comando de uma predefinição, sem janela: no máximo N
arquivos de uma vez, o progresso de cada um na saída de erro padrão (uma barra
por arquivo num terminal, linhas simples nos outros casos) e um resumo no fim.
Uma PASTA representa todos os arquivos de vídeo e áudio dentro dela, em ordem
natural. As saídas vão para onde o comando da predefinição as põe, ou para
--output-dir; um arquivo cuja saída já existe é recusado, nunca sobrescrito
(com --skip-existing, ele conta como convertido).</translation>
    </message>
    <message>
        <source>Convert the FILEs without a window.</source>
        <extracomment>--help: --convert</extracomment>
        <translation>Converte cada ARQUIVO sem abrir janela.</translation>
    </message>
    <message>
        <source>The preset to convert with, by its title.</source>
        <extracomment>--help: --preset TITLE</extracomment>
        <translation>A predefinição usada na conversão, indicada pelo título.</translation>
    </message>
    <message>
        <source>TITLE</source>
        <extracomment>--help: the value of --preset, named in its description</extracomment>
        <translation>TÍTULO</translation>
    </message>
    <message>
        <source>Convert at most N files at once (default: half the cores, at least one).</source>
        <extracomment>--help: --jobs N</extracomment>
        <translation>Converte no máximo N arquivos de uma vez (padrão: metade dos núcleos, no mínimo um).</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>--help: the value of --jobs, named in its description</extracomment>
        <translation>N</translation>
    </message>
    <message>
        <source>Convert from this time of each file on (default: its beginning). TIME is seconds (90, 90.5), MM:SS or HH:MM:SS, with an optional fraction (00:01:30.5).</source>
        <extracomment>--help: --from TIME; keep the examples of times as they are</extracomment>
        <translation>Converte cada arquivo a partir deste tempo (padrão: o início). TEMPO é dado em segundos (90, 90.5), MM:SS ou HH:MM:SS, com fração opcional (00:01:30.5).</translation>
    </message>
    <message>
        <source>TIME</source>
        <extracomment>--help: the value of --from and --to, named in their descriptions</extracomment>
        <translation>TEMPO</translation>
    </message>
    <message>
        <source>Convert up to this time of each file (default: its end); at or past the end, up to the very end.</source>
        <extracomment>--help: --to TIME</extracomment>
        <translation>Converte cada arquivo até este tempo (padrão: o fim); se for no fim ou depois dele, converte até o final.</translation>
    </message>
    <message>
        <source>Put the outputs into DIR (made if missing) instead of beside each input: a FILE given by itself goes straight into DIR, a file found below a FOLDER keeps the subfolders it is in below that FOLDER.</source>
        <extracomment>--help: --output-dir DIR</extracomment>
        <translation>Põe as saídas em DIR (criado se não existir) em vez de na pasta de cada entrada: um ARQUIVO dado diretamente vai direto para DIR; um arquivo encontrado dentro de uma PASTA mantém as subpastas em que está dentro dessa PASTA.</translation>
    </message>
    <message>
        <source>DIR</source>
        <extracomment>--help: the value of --output-dir, named in its description</extracomment>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Print the title and command of every preset, one preset a line.</source>
        <extracomment>--help: --list-presets</extracomment>
        <translation>Mostra o título e o comando de cada predefinição, uma por linha.</translation>
    </message>
    <message>
        <source>Read the presets from FILE instead of the user&apos;s presets.xml.</source>
        <extracomment>--help: --presets FILE</extracomment>
        <translation>Lê as predefinições de ARQUIVO em vez do presets.xml do usuário.</translation>
    </message>
    <message>
        <source>FILE</source>
        <extracomment>--help: the value of --presets, named in its description
----------
--help: the files given</extracomment>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>Video or audio files, and folders standing for every video and audio file below them.</source>
        <extracomment>--help: what the FILE arguments may be</extracomment>
        <translation>Arquivos de vídeo ou áudio, e pastas, que representam todos os arquivos de vídeo e áudio dentro delas.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <extracomment>--help: the usage line&apos;s files; FILE as in the description</extracomment>
        <translation>[ARQUIVO...]</translation>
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
Status de saída:
  0    todos os arquivos foram convertidos (ou a ajuda, versão ou lista exibida)
  1    um arquivo falhou, ou foi recusado porque seu arquivo de saída existe, ou
       uma PASTA não tinha arquivos de vídeo ou áudio ou não pôde ser lida
  2    erro de uso: opção ou predefinição desconhecida, tempo inválido, nenhum
       arquivo, predefinições ilegíveis, pasta de saída que não pode ser criada
  130  interrompido com Ctrl-C: todo ffmpeg iniciado foi parado e sua saída
       incompleta, excluída (128 + o número do sinal para SIGTERM e SIGHUP)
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
Exemplos:
  harvolt-video-converter --convert --preset &quot;H.264 / AAC MP4&quot; *.mov
       converte todos os arquivos .mov da pasta, dois de cada vez num computador
       de quatro núcleos
  harvolt-video-converter --convert --preset &quot;Stream copy to MKV&quot; --from 00:01:00 --to 00:02:30 talk.mp4
       copia um minuto e meio de talk.mp4 para copy_talk.mkv, na mesma pasta
  harvolt-video-converter --convert --preset &quot;Audio only - MP3&quot; --output-dir /srv/mp3 --skip-existing /srv/flac
       converte todos os arquivos dentro de /srv/flac para as mesmas subpastas
       de /srv/mp3; executado de novo, converte só o que ainda não está lá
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
        <translation>uma seção CDATA</translation>
    </message>
    <message>
        <source>a comment</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>um comentário</translation>
    </message>
    <message>
        <source>an XML declaration</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>uma declaração XML</translation>
    </message>
    <message>
        <source>a document type</source>
        <extracomment>What a presets file holds where it goes wrong, in &quot;%1 in preset %2 (%3), ...&quot;</extracomment>
        <translation>um tipo de documento</translation>
    </message>
    <message>
        <source>line %1, column %2</source>
        <extracomment>Where in a presets file</extracomment>
        <translation>linha %1, coluna %2</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <extracomment>Why a presets file is refused, after &quot;Cannot read the presets of FILE : &quot;</extracomment>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>not well-formed XML at %1: %2</source>
        <extracomment>%1 is where (&quot;line 3, column 7&quot;), %2 the XML reader&apos;s own words</extracomment>
        <translation>XML malformado em %1: %2</translation>
    </message>
    <message>
        <source>not a presets file: it begins with %1 (%2), not &lt;Presets&gt;</source>
        <extracomment>%1 is an element (&lt;Something&gt;), %2 where; keep the XML names as they are</extracomment>
        <translation>não é um arquivo de predefinições: começa com %1 (%2), e não com &lt;Presets&gt;</translation>
    </message>
    <message>
        <source>&lt;Presets&gt; must begin the file, not %1 (%2)</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names as they are</extracomment>
        <translation>o arquivo deve começar com &lt;Presets&gt;, e não com %1 (%2)</translation>
    </message>
    <message>
        <source>%1 in the &lt;%2&gt; of preset %3 (%4), which holds only text</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 an element&apos;s name, %3 the preset&apos;s number, %4 where</extracomment>
        <translation>%1 no &lt;%2&gt; da predefinição %3 (%4), que só pode conter texto</translation>
    </message>
    <message>
        <source>%1 in preset %2 (%3), which holds only &lt;Title&gt;, &lt;Description&gt; and &lt;Command&gt;</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 the preset&apos;s number, %3 where; keep the XML names</extracomment>
        <translation>%1 na predefinição %2 (%3), que só pode conter &lt;Title&gt;, &lt;Description&gt; e &lt;Command&gt;</translation>
    </message>
    <message>
        <source>%1 between the presets (%2), where only &lt;Preset&gt; entries go</source>
        <extracomment>%1 is what the file holds (text, a comment...), %2 where; keep the XML names</extracomment>
        <translation>%1 entre as predefinições (%2), onde só podem ficar entradas &lt;Preset&gt;</translation>
    </message>
    <message>
        <source>preset %1 has a second &lt;%2&gt; (%3)</source>
        <extracomment>%1 is the preset&apos;s number, %2 an element&apos;s name, %3 where</extracomment>
        <translation>a predefinição %1 tem um segundo &lt;%2&gt; (%3)</translation>
    </message>
    <message>
        <source>the file holds no presets</source>
        <translation>o arquivo não contém predefinições</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no title</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>a predefinição %1 (%2) não tem título</translation>
    </message>
    <message>
        <source>preset %1 (%2) has no command</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>a predefinição %1 (%2) não tem comando</translation>
    </message>
    <message>
        <source>the file is cut off in preset %1 (it ends at %2)</source>
        <extracomment>%1 is the preset&apos;s number, %2 where</extracomment>
        <translation>o arquivo está truncado na predefinição %1 (termina em %2)</translation>
    </message>
    <message>
        <source>the file is cut off before &lt;/Presets&gt; (it ends at %1)</source>
        <extracomment>%1 is where</extracomment>
        <translation>o arquivo está truncado antes de &lt;/Presets&gt; (termina em %1)</translation>
    </message>
    <message>
        <source>preset %1 (%2) would not be read as written: keep its title and command plain text, with &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; for those characters</source>
        <extracomment>%1 is the preset&apos;s number, %2 where; keep the XML entities as they are</extracomment>
        <translation>a predefinição %1 (%2) não seria lida como foi escrita: use texto simples no título e no comando, com &amp;amp; &amp;lt; &amp;gt; &amp;quot; &amp;apos; para esses caracteres</translation>
    </message>
    <message>
        <source>No presets file &quot;%1&quot;</source>
        <extracomment>%1 is the path given to --presets</extracomment>
        <translation>O arquivo de predefinições &quot;%1&quot; não existe</translation>
    </message>
    <message>
        <source>Cannot read the presets of &quot;%1&quot; : %2</source>
        <extracomment>%1 is a presets file&apos;s path, %2 why</extracomment>
        <translation>Não foi possível ler as predefinições de &quot;%1&quot; : %2</translation>
    </message>
    <message>
        <source>no video or audio file</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>nenhum arquivo de vídeo ou áudio</translation>
    </message>
    <message numerus="yes">
        <source>%n video or audio files</source>
        <extracomment>What a folder given on the command line holds, after its name and &quot; : &quot;</extracomment>
        <translation>
            <numerusform>%n arquivo de vídeo ou áudio</numerusform>
            <numerusform>%n arquivos de vídeo ou áudio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n other files left out</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n outro arquivo deixado de fora</numerusform>
            <numerusform>, %n outros arquivos deixados de fora</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n folders could not be read</source>
        <extracomment>Follows &quot;%n video or audio files&quot; (or &quot;no video or audio file&quot;)</extracomment>
        <translation>
            <numerusform>, %n pasta não pôde ser lida</numerusform>
            <numerusform>, %n pastas não puderam ser lidas</numerusform>
        </translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1
Try &apos;harvolt-video-converter --help&apos;.
</source>
        <extracomment>A usage error: %1 says what is wrong; keep the program&apos;s name and --help</extracomment>
        <translation>harvolt-video-converter: %1
Experimente &apos;harvolt-video-converter --help&apos;.
</translation>
    </message>
    <message>
        <source>No preset is titled &quot;%1&quot; (--list-presets lists them)</source>
        <extracomment>%1 is the title given to --preset</extracomment>
        <translation>Nenhuma predefinição tem o título &quot;%1&quot; (--list-presets lista todas)</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1 presets are titled &quot;%2&quot; in &quot;%3&quot;; the first (preset %4 of %5) is used
</source>
        <extracomment>%1 (two or more) presets have the title %2 in the presets file %3; %4 is the first one&apos;s number, %5 how many presets the file holds</extracomment>
        <translation>harvolt-video-converter: %1 predefinições têm o título &quot;%2&quot; em &quot;%3&quot;; a primeira (predefinição %4 de %5) é usada
</translation>
    </message>
    <message>
        <source>Cannot make the output folder &quot;%1&quot;</source>
        <extracomment>%1 is the folder given to --output-dir</extracomment>
        <translation>Não foi possível criar a pasta de saída &quot;%1&quot;</translation>
    </message>
    <message>
        <source>harvolt-video-converter: %1: its name is not UTF-8 and no link to it could be made (%2)
</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>harvolt-video-converter: %1: o nome não está em UTF-8 e não foi possível criar um link para ele (%2)
</translation>
    </message>
    <message>
        <source>--list-presets and --convert cannot go together</source>
        <translation>--list-presets e --convert não podem ser usados juntos</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --list-presets</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 é usado com --convert, e não com --list-presets</translation>
    </message>
    <message>
        <source>--list-presets takes no files</source>
        <translation>--list-presets não aceita arquivos</translation>
    </message>
    <message>
        <source>nothing to do: give --convert, --list-presets, --help or --version</source>
        <translation>nada a fazer: use --convert, --list-presets, --help ou --version</translation>
    </message>
    <message>
        <source>--%1 goes with --convert</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 é usado com --convert</translation>
    </message>
    <message>
        <source>--presets goes with --convert or --list-presets</source>
        <translation>--presets é usado com --convert ou --list-presets</translation>
    </message>
    <message>
        <source>--convert needs --preset TITLE</source>
        <translation>--convert requer --preset TÍTULO</translation>
    </message>
    <message>
        <source>--output-dir wants a folder</source>
        <translation>--output-dir requer uma pasta</translation>
    </message>
    <message>
        <source>--jobs wants a number from 1 to %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number allowed, %2 what was given</extracomment>
        <translation>--jobs requer um número de 1 a %1, e não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--%1 wants a time such as 90, 1:30 or 00:01:30.5 (under 24 hours), not &quot;%2&quot;</source>
        <extracomment>%1 is &quot;from&quot; or &quot;to&quot; (the option&apos;s name without its dashes), %2 what was given</extracomment>
        <translation>--%1 requer um tempo como 90, 1:30 ou 00:01:30.5 (menos de 24 horas), e não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--to %1 does not come after --from %2</source>
        <extracomment>%1 and %2 are times (hh:mm:ss)</extracomment>
        <translation>--to %1 não vem depois de --from %2</translation>
    </message>
    <message>
        <source>--convert needs at least one FILE</source>
        <translation>--convert requer pelo menos um ARQUIVO</translation>
    </message>
    <message>
        <source>Usage: harvolt-video-converter [options] [FILE...]</source>
        <extracomment>--help&apos;s first line; keep the program&apos;s name, and &quot;[FILE...]&quot; as the usage line&apos;s files are written</extracomment>
        <translation>Uso: harvolt-video-converter [opções] [ARQUIVO...]</translation>
    </message>
    <message>
        <source>Count a file whose output exists as converted instead of refusing it, so that the same command run again finishes a batch that was stopped. An output that a killed run (SIGKILL, a power cut) left unfinished is deleted and converted again; one made from another input is never counted.</source>
        <extracomment>--help: --skip-existing</extracomment>
        <translation>Contar como convertido um arquivo cuja saída existe, em vez de recusá-lo, para que o mesmo comando executado de novo termine um lote interrompido. Uma saída que uma execução morta (SIGKILL, uma queda de energia) deixou incompleta é apagada e convertida de novo; uma feita a partir de outra entrada nunca conta.</translation>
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
Arquivos:
  ${XDG_CONFIG_HOME:-~/.config}/Harvolt Video Converter/presets.xml
       as predefinições; se ele não existir ao iniciar, as predefinições
       iniciais são copiadas de share/harvolt-video-converter/presets.xml
  ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/ledger/
       de quem é cada saída, um pequeno arquivo para cada: por ele
       --skip-existing distingue uma saída concluída de uma deixada incompleta
       por uma execução encerrada à força, e uma feita de outra entrada da
       desta entrada
</translation>
    </message>
    <message>
        <source>Make each output at most SIZE, audio and container included, by the video&apos;s rate in two passes: 700M, 1.4G, 25MB (k, M, G are powers of 1000; KiB, MiB, GiB of 1024). An audio-only preset gets it as its audio&apos;s rate.</source>
        <extracomment>--help: --target-size SIZE; keep the examples of sizes as they are</extracomment>
        <translation>Fazer cada saída ter no máximo SIZE, áudio e contêiner incluídos, pela taxa do vídeo em duas passagens: 700M, 1.4G, 25MB (k, M, G são potências de 1000; KiB, MiB, GiB de 1024). Uma predefinição só de áudio o recebe como taxa do seu áudio.</translation>
    </message>
    <message>
        <source>SIZE</source>
        <extracomment>--help: the value of --target-size, named in its description</extracomment>
        <translation>SIZE</translation>
    </message>
    <message>
        <source>Make each output at least this good, at the least size: the encoder&apos;s quality value is searched on samples of the file until the worst one reaches an SSIM (above 0, at most 1) or a LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</source>
        <extracomment>--help: --target-quality SSIM|LEVEL; keep the level names and numbers as they are</extracomment>
        <translation>Fazer cada saída no mínimo tão boa, com o menor tamanho: o valor de qualidade do codificador é buscado em amostras do arquivo até que a pior alcance um SSIM (acima de 0, no máximo 1) ou um nível LEVEL: visually-lossless (0.99), high (0.98), good (0.96).</translation>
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
        <translation>harvolt-video-converter: a predefinição &quot;%1&quot; não aceita %2: %3
</translation>
    </message>
    <message>
        <source>--target-size and --target-quality cannot go together</source>
        <translation>--target-size e --target-quality não podem ir juntos</translation>
    </message>
    <message>
        <source>--target-size wants a size such as 700M, 1.4G or 25MB, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the examples as they are</extracomment>
        <translation>--target-size espera um tamanho como 700M, 1.4G ou 25MB, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--target-quality wants an SSIM above 0 and at most 1 (0.98) or a level (visually-lossless, high, good), not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep the level names and numbers as they are</extracomment>
        <translation>--target-quality espera um SSIM acima de 0 e no máximo 1 (0.98) ou um nível (visually-lossless, high, good), não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Convert nothing: encode a sample of each file (10 s, from --from or around its middle) with the preset and print the whole output&apos;s predicted size and encoding time, and the sample&apos;s SSIM against the input, a line per file on standard output, then their sums. The exit status is a conversion&apos;s, for the estimates.</source>
        <extracomment>--help: --estimate</extracomment>
        <translation>Não converter nada: codificar uma amostra de cada arquivo (10 s, a partir de --from ou em torno do meio) com a predefinição e mostrar o tamanho e o tempo de codificação previstos da saída inteira, e o SSIM da amostra em relação à entrada, uma linha por arquivo na saída padrão, e depois as somas. O código de saída é o de uma conversão, para as estimativas.</translation>
    </message>
    <message>
        <source>Decode each output whole once converted: one shorter than planned (by more than a frame), or one that does not decode, counts as failed.</source>
        <extracomment>--help: --verify</extracomment>
        <translation>Decodificar cada saída inteira depois de convertida: uma mais curta que o previsto (por mais de um quadro), ou uma que não decodifica, conta como falha.</translation>
    </message>
    <message>
        <source>Write every event of the batch as one line of JSON on standard output instead of the progress on standard error: each file&apos;s start (its command as a list of arguments), progress, notes and end, and the summary (see JSON OUTPUT below).</source>
        <extracomment>--help: --json</extracomment>
        <translation>Escrever cada evento do lote como uma linha de JSON na saída padrão em vez do progresso na saída de erro: o início de cada arquivo (seu comando como lista de argumentos), o progresso, as notas e o fim, e o resumo (veja SAÍDA JSON abaixo).</translation>
    </message>
    <message>
        <source>Run nothing: print, for each file, the output it would make and the command that would make it, or why it would be refused. No ffmpeg is started, so what only the file&apos;s probe tells (its length, an encoder ffmpeg lacks) is not checked. The exit status is a conversion&apos;s, for the plans.</source>
        <extracomment>--help: --dry-run</extracomment>
        <translation>Não executar nada: mostrar, para cada arquivo, a saída que ele daria e o comando que a faria, ou por que seria recusado. Nenhum ffmpeg é iniciado, então o que só a análise do arquivo diz (sua duração, um codificador que falta ao ffmpeg) não é verificado. O código de saída é o de uma conversão, para os planos.</translation>
    </message>
    <message>
        <source>--dry-run and --estimate cannot go together</source>
        <translation>--dry-run e --estimate não podem ir juntos</translation>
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
Saída JSON:
  Com --json, cada linha da saída padrão é um objeto JSON, cujo &quot;event&quot; o
  nomeia. Os de um arquivo têm &quot;index&quot; (a partir de 1), &quot;count&quot; e &quot;input&quot;.
  start     &quot;output&quot;, &quot;command&quot; (os argumentos, o programa primeiro)
  progress  &quot;percent&quot;, &quot;elapsed_seconds&quot; e, se conhecidos, &quot;remaining_seconds&quot;,
            &quot;time_done_seconds&quot;, &quot;speed&quot;, &quot;output_bytes&quot;, &quot;estimated_bytes&quot;
  note      &quot;text&quot;: uma linha do próprio programa sobre o arquivo
  estimate  (--estimate) &quot;predicted_bytes&quot;, &quot;predicted_seconds&quot;,
            &quot;length_seconds&quot;, &quot;ssim&quot;, &quot;quality_value&quot;
  plan      (--dry-run) &quot;output&quot;, &quot;command&quot;, &quot;outcome&quot;: o que seu início faria
  end       &quot;outcome&quot;: &quot;kind&quot; (converted, failed, refused, aborted,
            not-started), &quot;cause&quot;, &quot;failure&quot;, &quot;exit_code&quot;, &quot;reason&quot;,
            &quot;output&quot;, &quot;measures&quot;
  summary   &quot;converted&quot;, &quot;already_converted&quot;, &quot;failed&quot;, &quot;refused_existing&quot;,
            &quot;aborted&quot;, &quot;not_started&quot;, &quot;outputs_removed&quot;, &quot;interrupted&quot;,
            &quot;exit_code&quot;, e &quot;dry_run&quot; num ensaio
  Um número desconhecido é omitido. Tamanhos em bytes, tempos em segundos.
</translation>
    </message>
    <message>
        <source>Convert every video or audio file that appears below DIR (new subfolders too) with --preset, without a window, until stopped (SIGTERM, Ctrl-C): once it has settled (see --settle); names of files still coming (.part, .crdownload, .tmp, a trailing ~, hidden ones) wait for their final name. The files there at the start count too. A file is converted once, also across restarts; one that failed, again once it changes. Takes --preset, --output-dir, --jobs, --settle and the conversion&apos;s options, no FILEs.</source>
        <extracomment>--help: --watch DIR</extracomment>
        <translation>Converter sem janela com --preset cada arquivo de vídeo ou áudio que aparecer em DIR (subpastas novas também), até ser interrompido (SIGTERM, Ctrl-C): depois de estabilizado (veja --settle); nomes de arquivos ainda chegando (.part, .crdownload, .tmp, um ~ no final, ocultos) esperam o nome definitivo. Os arquivos já presentes no início contam também. Um arquivo é convertido uma vez, mesmo entre reinícios; um que falhou, de novo assim que mudar. Aceita --preset, --output-dir, --jobs, --settle e as opções da conversão, nenhum ARQUIVO.</translation>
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
        <translation>Com --watch: um arquivo é convertido quando seu tamanho e sua data de modificação não mudam por SEGUNDOS (padrão 10) e nenhum processo deste usuário o mantém aberto para escrita.</translation>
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
Vigiar uma pasta:
  harvolt-video-converter --watch ~/Camera --preset &quot;H.264 / AAC MP4&quot; --output-dir ~/Converted
       converte o que chega em ~/Camera para ~/Converted até ser interrompido; o
       código de saída é 128 + o número do sinal (143 com SIGTERM), 2 para um erro
       de uso ou um DIR que não pode ser lido. Suas saídas nunca são convertidas de
       novo, nem abaixo de DIR. O inotify avisa dos arquivos novos; a pasta inteira
       é percorrida de novo a cada minuto pelo que o inotify não vê (sistemas de
       arquivos de rede). HARVOLT_WATCH_RESCAN_ONLY=1 dispensa o inotify,
       HARVOLT_WATCH_RESCAN_SECONDS define o ritmo das varreduras. O que aconteceu
       com cada arquivo fica em
       ${XDG_STATE_HOME:-~/.local/state}/harvolt-video-converter/watched/
</translation>
    </message>
    <message>
        <source>Cannot watch &quot;%1&quot;: it is no folder that can be read</source>
        <extracomment>%1 is the folder given to --watch</extracomment>
        <translation>Não é possível vigiar &quot;%1&quot;: não é uma pasta legível</translation>
    </message>
    <message>
        <source>Watching %1 (files settle for %2 s)
</source>
        <extracomment>--watch has begun; %1 is the folder, %2 the settle time in seconds</extracomment>
        <translation>Vigiando %1 (os arquivos se estabilizam por %2 s)
</translation>
    </message>
    <message>
        <source>--watch and %1 cannot go together</source>
        <extracomment>%1 is --convert or --list-presets</extracomment>
        <translation>--watch e %1 não podem ir juntos</translation>
    </message>
    <message>
        <source>--watch wants a folder</source>
        <translation>--watch precisa de uma pasta</translation>
    </message>
    <message>
        <source>--%1 goes with --convert, not --watch</source>
        <extracomment>%1 is an option&apos;s name without its dashes</extracomment>
        <translation>--%1 vai com --convert, não com --watch</translation>
    </message>
    <message>
        <source>--settle wants seconds above 0, at most %1, not &quot;%2&quot;</source>
        <extracomment>%1 is the largest number of seconds allowed, %2 what was given</extracomment>
        <translation>--settle precisa de segundos acima de 0, no máximo %1, não &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--watch takes no FILEs: it converts what appears in its folder</source>
        <translation>--watch não aceita ARQUIVOs: converte o que aparece na sua pasta</translation>
    </message>
    <message>
        <source>--watch needs --preset TITLE</source>
        <translation>--watch precisa de --preset TÍTULO</translation>
    </message>
    <message>
        <source>--settle goes with --watch</source>
        <translation>--settle vai com --watch</translation>
    </message>
    <message>
        <source>What becomes of a file whose output exists: refuse it (the default), number the new output (&quot;name (1).mp4&quot;, the first free one), or replace the old output once the new one is finished (written beside it meanwhile: a failed or stopped run leaves the old one as it was). Not with --skip-existing.</source>
        <extracomment>--help: --if-exists RULE; keep refuse, number and replace as they are</extracomment>
        <translation>O que acontece com um arquivo cuja saída já existe: recusá-lo (refuse, o padrão), numerar a nova saída (number: &quot;name (1).mp4&quot;, o primeiro número livre) ou substituir a saída antiga quando a nova estiver pronta (replace: escrita ao lado enquanto isso; uma execução que falha ou é parada deixa a antiga como estava). Não junto com --skip-existing.</translation>
    </message>
    <message>
        <source>RULE</source>
        <extracomment>--help: the value of --if-exists, named in its description</extracomment>
        <translation>REGRA</translation>
    </message>
    <message>
        <source>--if-exists wants refuse, number or replace, not &quot;%1&quot;</source>
        <extracomment>%1 is what was given; keep refuse, number and replace as they are</extracomment>
        <translation>--if-exists espera refuse, number ou replace, não &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--skip-existing and --if-exists cannot go together</source>
        <translation>--skip-existing e --if-exists não podem ser usados juntos</translation>
    </message>
    <message>
        <source>Open a window of its own with the FILEs, even while a window of the program runs (which otherwise takes them in and comes to the front); beside that window, it keeps no list of files for after a crash.</source>
        <extracomment>--help: --new-window</extracomment>
        <translation>Abre uma janela própria com os ARQUIVOS, mesmo enquanto uma janela do programa está aberta (que, caso contrário, os recebe e vem para a frente); ao lado dessa janela, ela não guarda nenhuma lista de arquivos para depois de uma falha.</translation>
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
Janelas:
  ARQUIVOS passados enquanto uma janela do programa está aberta (de um
  gerenciador de arquivos, um terminal ou xdg-open) vão para essa janela por
  D-Bus: ela os recebe como arquivos soltos e vem para a frente, e o novo início
  termina na hora. --new-window abre em vez disso uma janela própria. Sem
  barramento de sessão, cada início abre sua própria janela.
</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Incomplete output file removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Arquivo de saída incompleto removido : </translation>
    </message>
    <message>
        <source>Incomplete output file could not be removed : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Não foi possível remover o arquivo de saída incompleto : </translation>
    </message>
    <message>
        <source>This is a FIFO (named pipe), not a file: it cannot be converted.</source>
        <translation>Isto é um FIFO (pipe nomeado), não um arquivo: não pode ser convertido.</translation>
    </message>
    <message>
        <source>This is a socket, not a file: it cannot be converted.</source>
        <translation>Isto é um socket, não um arquivo: não pode ser convertido.</translation>
    </message>
    <message>
        <source>This is a device, not a file: it cannot be converted.</source>
        <translation>Isto é um dispositivo, não um arquivo: não pode ser convertido.</translation>
    </message>
    <message>
        <source>No answer while reading the file.</source>
        <extracomment>A file whose probe (or whose conversion&apos;s first reading) ran a minute without an answer</extracomment>
        <translation>Sem resposta ao ler o arquivo.</translation>
    </message>
    <message>
        <source>An Error occured</source>
        <extracomment>The probe gave no output (the misspelling is the program&apos;s own)</extracomment>
        <translation>Ocorreu um erro</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Arquivo ou pasta não encontrado</translation>
    </message>
    <message>
        <source>The range starts at %1, at or after the end of the file (%2).</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>O intervalo começa em %1, no fim do arquivo (%2) ou depois dele.</translation>
    </message>
    <message>
        <source>The range ends at %1, not after its beginning at %2.</source>
        <extracomment>%1 and %2 are times (hh:mm:ss.fff)</extracomment>
        <translation>O intervalo termina em %1, que não é depois do início (%2).</translation>
    </message>
    <message>
        <source>Output file left in place, this run did not write it : </source>
        <extracomment>A note in the job&apos;s log; the output file&apos;s path follows</extracomment>
        <translation>Arquivo de saída mantido, não foi gravado por esta execução : </translation>
    </message>
    <message>
        <source>Aborted by user !
</source>
        <extracomment>A note in the job&apos;s log</extracomment>
        <translation>Cancelado pelo usuário!
</translation>
    </message>
    <message>
        <source>The log cannot be kept on disk (%1): only the newest lines are kept.</source>
        <translation>O log não pode ser mantido no disco (%1): só as linhas mais recentes são mantidas.</translation>
    </message>
    <message>
        <source>The log could not be written to disk (%1): from here on only the newest lines are kept. The conversion goes on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar o log no disco (%1): daqui em diante, só as linhas mais recentes são mantidas. A conversão continua.</translation>
    </message>
    <message>
        <source>No conversion done ! No output for this command.</source>
        <translation>Nenhuma conversão feita! Este comando não gerou saída.</translation>
    </message>
    <message>
        <source>crashed</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg crashed</extracomment>
        <translation>travou</translation>
    </message>
    <message>
        <source>could not start</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg could not be started</extracomment>
        <translation>não pôde ser iniciado</translation>
    </message>
    <message>
        <source>exit code %1</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: ffmpeg&apos;s exit code</extracomment>
        <translation>código de saída %1</translation>
    </message>
    <message>
        <source>exit code 0, but no output file was written</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>código de saída 0, mas nenhum arquivo de saída foi gravado</translation>
    </message>
    <message>
        <source>exit code 0, but the output is empty</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>código de saída 0, mas a saída está vazia</translation>
    </message>
    <message>
        <source>Reason : </source>
        <extracomment>A note in the job&apos;s log: ffmpeg&apos;s own words for the failure follow</extracomment>
        <translation>Motivo : </translation>
    </message>
    <message>
        <source>Conversion failed (%1)</source>
        <extracomment>A note in the job&apos;s log; %1 is why</extracomment>
        <translation>Falha na conversão (%1)</translation>
    </message>
    <message>
        <source>Output file exists ! Conversion aborted !</source>
        <extracomment>A file whose output exists already is not converted</extracomment>
        <translation>O arquivo de saída já existe! Conversão cancelada!</translation>
    </message>
    <message>
        <source>This command writes its output to standard output (&quot;-&quot;), which only the command line can pass on, one file at a time.</source>
        <extracomment>A preset whose command ends in &quot;-&quot;</extracomment>
        <translation>Este comando escreve sua saída na saída padrão (&quot;-&quot;), que só a linha de comando pode repassar, um arquivo por vez.</translation>
    </message>
    <message>
        <source>The output %1 is also the output of %2, converted in this run : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>A saída %1 é também a saída de %2, convertido nesta execução : este arquivo a sobrescreveria.</translation>
    </message>
    <message>
        <source>The output %1 was made from another file, %2 : this file would overwrite it.</source>
        <extracomment>%1 is an output file&apos;s path, %2 the other input file&apos;s path</extracomment>
        <translation>A saída %1 foi feita a partir de outro arquivo, %2 : este arquivo a sobrescreveria.</translation>
    </message>
    <message>
        <source>the output is %1 s long, %2 s were planned</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: what the check of the output decoded</extracomment>
        <translation>a saída tem %1 s, estavam planejados %2 s</translation>
    </message>
    <message>
        <source>the output does not decode</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;</extracomment>
        <translation>a saída não pode ser decodificada</translation>
    </message>
    <message>
        <source>the output is %1, above the size asked for</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a size goal was missed twice</extracomment>
        <translation>a saída tem %1, acima do tamanho pedido</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 gives a worst SSIM of %3 (mean %4)</source>
        <extracomment>A note in the job&apos;s log: one try of a quality search. %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>Busca de qualidade: %1 %2 dá um SSIM mínimo de %3 (média %4)</translation>
    </message>
    <message>
        <source>Quality: %1 %2, as an earlier search found for this file</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value</extracomment>
        <translation>Qualidade: %1 %2, encontrado por uma busca anterior para este arquivo</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen, the cheapest whose every sample reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Busca de qualidade: %1 %2 escolhido, o valor mais econômico com que cada amostra atinge um SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen: even the encoder&apos;s cheapest value reaches an SSIM of %3</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Busca de qualidade: %1 %2 escolhido: até o valor mais econômico do codificador atinge um SSIM de %3</translation>
    </message>
    <message>
        <source>Quality search: no value reaches an SSIM of %3 in every sample; %1 %2, the best there is, is used</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the SSIM asked for</extracomment>
        <translation>Busca de qualidade: nenhum valor atinge um SSIM de %3 em cada amostra; usa-se %1 %2, o melhor que há</translation>
    </message>
    <message>
        <source>Quality search: %1 %2 chosen after %3 tries</source>
        <extracomment>A note in the job&apos;s log: %1 is the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the number of tries</extracomment>
        <translation>Busca de qualidade: %1 %2 escolhido após %3 tentativas</translation>
    </message>
    <message>
        <source>Expected: about %1, encoded in about %2</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size, %2 a duration</extracomment>
        <translation>Previsto: cerca de %1, codificado em cerca de %2</translation>
    </message>
    <message>
        <source>Expected: about %1</source>
        <extracomment>A note in the job&apos;s log before the encode a quality search chose: %1 a size</extracomment>
        <translation>Previsto: cerca de %1</translation>
    </message>
    <message>
        <source>the quality of a sample could not be measured</source>
        <extracomment>Why a conversion failed, in &quot;Conversion failed (%1)&quot;: a quality goal&apos;s measure of a sample</extracomment>
        <translation>não foi possível medir a qualidade de uma amostra</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a size can only be kept to over a known length.</source>
        <extracomment>A size goal&apos;s start refused: the probe found no length</extracomment>
        <translation>A duração deste arquivo não é conhecida, e um tamanho só pode ser respeitado sobre uma duração conhecida.</translation>
    </message>
    <message>
        <source>The size asked for, %1, is too small for %2 s of this file: it takes at least %3.</source>
        <extracomment>A size goal&apos;s start refused; %1 is the size asked for (&quot;25.0 MB&quot;), %2 the length in seconds, %3 the least size</extracomment>
        <translation>O tamanho pedido, %1, é pequeno demais para %2 s deste arquivo: são necessários pelo menos %3.</translation>
    </message>
    <message>
        <source>There is no command to give a goal to.</source>
        <extracomment>Why a job&apos;s goal cannot be had</extracomment>
        <translation>Não há comando ao qual dar um objetivo.</translation>
    </message>
    <message>
        <source>A goal needs an output file of its own, and this command writes to standard output, a pattern of files or a stream.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command ends in &quot;-&quot;, a pattern such as &quot;%03d.png&quot;, or a protocol</extracomment>
        <translation>Um objetivo precisa de um arquivo de saída próprio, e este comando escreve na saída padrão, em um padrão de arquivos ou em um fluxo.</translation>
    </message>
    <message>
        <source>The preset copies the streams as they are: nothing is encoded that a goal could set.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the preset has &quot;-c copy&quot;</extracomment>
        <translation>A predefinição copia as trilhas como estão: nada é codificado que um objetivo possa ajustar.</translation>
    </message>
    <message>
        <source>The preset names no encoder, and the program does not know which one its output format uses.</source>
        <extracomment>Why a job&apos;s goal cannot be had: no -c:v, and a container whose usual encoder is unknown</extracomment>
        <translation>A predefinição não nomeia nenhum codificador, e o programa não sabe qual o seu formato de saída usa.</translation>
    </message>
    <message>
        <source>The program does not know how to set the rate or the quality of the encoder &apos;%1&apos;.</source>
        <extracomment>Why a job&apos;s goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>O programa não sabe ajustar a taxa de bits nem a qualidade do codificador &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The encoder &apos;%1&apos; has no quality setting the program can search.</source>
        <extracomment>Why a quality goal cannot be had; %1 is an encoder&apos;s name</extracomment>
        <translation>O codificador &apos;%1&apos; não tem ajuste de qualidade que o programa possa buscar.</translation>
    </message>
    <message>
        <source>A quality goal measures the picture, and this output has sound only.</source>
        <extracomment>Why a quality goal cannot be had</extracomment>
        <translation>Um objetivo de qualidade mede a imagem, e esta saída tem apenas som.</translation>
    </message>
    <message>
        <source>The audio encoder &apos;%1&apos; is lossless: no bitrate sets its size.</source>
        <extracomment>Why a size goal cannot be had; %1 is an audio encoder&apos;s name (&quot;flac&quot;)</extracomment>
        <translation>O codificador de áudio &apos;%1&apos; é sem perdas: nenhuma taxa de bits define o seu tamanho.</translation>
    </message>
    <message>
        <source>This command writes neither video nor audio.</source>
        <extracomment>Why a job&apos;s goal cannot be had: the command has both -vn and -an</extracomment>
        <translation>Este comando não escreve nem vídeo nem áudio.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer.</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;)</extracomment>
        <translation>O codificador de hardware &apos;%1&apos; não funciona neste computador.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: %2</source>
        <extracomment>A start refused: a hardware encoder failed its trial; %1 is its name (&quot;h264_vaapi&quot;), %2 what ffmpeg said</extracomment>
        <translation>O codificador de hardware &apos;%1&apos; não funciona neste computador: %2</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer: &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;)</extracomment>
        <translation>O codificador de hardware &apos;%1&apos; não funciona neste computador: &apos;%2&apos; codifica no lugar dele.</translation>
    </message>
    <message>
        <source>The hardware encoder &apos;%1&apos; does not work on this computer (%3): &apos;%2&apos; encodes instead.</source>
        <extracomment>In a job&apos;s log; %1 is a hardware encoder (&quot;h264_vaapi&quot;), %2 the software one used instead (&quot;libx264&quot;), %3 what ffmpeg said</extracomment>
        <translation>O codificador de hardware &apos;%1&apos; não funciona neste computador (%3): &apos;%2&apos; codifica no lugar dele.</translation>
    </message>
    <message>
        <source>it is still being tried, start again in a moment</source>
        <translation>ele ainda está sendo testado, inicie de novo em um instante</translation>
    </message>
    <message>
        <source>The length of this file is not known, and a quality is searched for on samples spread over a known length.</source>
        <extracomment>A quality goal&apos;s start refused: the probe found no length</extracomment>
        <translation>A duração deste arquivo não é conhecida, e uma qualidade é buscada em amostras distribuídas ao longo de uma duração conhecida.</translation>
    </message>
    <message>
        <source>The output %1 exists : this run writes %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the one written instead</extracomment>
        <translation>A saída %1 existe : esta execução grava %2</translation>
    </message>
    <message>
        <source>No free numbered name was found beside %1.</source>
        <extracomment>Why a start was refused; %1 is an output file&apos;s path</extracomment>
        <translation>Nenhum nome numerado livre foi encontrado ao lado de %1.</translation>
    </message>
    <message>
        <source>The file %1, in the way of the replacement, is not this program&apos;s to remove.</source>
        <extracomment>Why a start was refused; %1 is a file&apos;s path</extracomment>
        <translation>O arquivo %1, que impede a substituição, não cabe a este programa removê-lo.</translation>
    </message>
    <message>
        <source>The output %1 exists : it is replaced once this run has finished, written meanwhile as %2</source>
        <extracomment>A note in the job&apos;s log; %1 is the output file that is there, %2 the file written meanwhile</extracomment>
        <translation>A saída %1 existe : ela é substituída quando esta execução terminar, gravada enquanto isso como %2</translation>
    </message>
    <message>
        <source>---------- Converted again ----------</source>
        <extracomment>A line in the job&apos;s log between an ended run and the next one</extracomment>
        <translation>---------- Convertido de novo ----------</translation>
    </message>
    <message>
        <source>The new output could not take the place of %1 (%2)</source>
        <extracomment>Why a conversion failed; %1 is the file to replace, %2 the system&apos;s reason</extracomment>
        <translation>A nova saída não pôde tomar o lugar de %1 (%2)</translation>
    </message>
</context>
<context>
    <name>DesktopLink</name>
    <message>
        <source>no reason given</source>
        <extracomment>In a desktop notification, after a failed file&apos;s name</extracomment>
        <translation>motivo não informado</translation>
    </message>
    <message>
        <source>%1 converted, %2 failed, %3 skipped</source>
        <extracomment>The body of a desktop notification; each %1 to %3 counts files</extracomment>
        <translation>%1 convertidos, %2 com falha, %3 ignorados</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;%1 converted, %2 failed, %3 skipped&quot;; %1 counts files</extracomment>
        <translation>, %1 cancelados</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <extracomment>After the first five failed files of a notification; %1 counts the others</extracomment>
        <translation>... e mais %1</translation>
    </message>
    <message>
        <source>The computer could not be suspended</source>
        <translation>Não foi possível suspender o computador</translation>
    </message>
    <message>
        <source>The computer could not be powered off</source>
        <translation>Não foi possível desligar o computador</translation>
    </message>
    <message>
        <source>Conversion of %1 has ended</source>
        <extracomment>A desktop notification&apos;s title; %1 is a file&apos;s name</extracomment>
        <translation>A conversão de %1 terminou</translation>
    </message>
    <message>
        <source>Convert All has ended</source>
        <extracomment>A desktop notification&apos;s title</extracomment>
        <translation>A fila de conversão terminou</translation>
    </message>
    <message numerus="yes">
        <source>Converting %n files</source>
        <extracomment>Why the computer is kept awake, as the desktop&apos;s power settings show it</extracomment>
        <translation>
            <numerusform>Convertendo %n arquivo</numerusform>
            <numerusform>Convertendo %n arquivos</numerusform>
        </translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be suspended in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>A fila terminou. O computador será suspenso em %1 s.</translation>
    </message>
    <message>
        <source>The queue has ended. The computer will be powered off in %1 seconds.</source>
        <extracomment>A countdown with a Cancel button: %1 counts the seconds down from 60 to 1</extracomment>
        <translation>A fila terminou. O computador será desligado em %1 s.</translation>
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
        <translation>áudio</translation>
    </message>
    <message>
        <source>subtitle</source>
        <extracomment>What an encoder encodes, in &quot;... but in this ffmpeg &apos;aac&apos; encodes %2.&quot;</extracomment>
        <translation>legendas</translation>
    </message>
    <message>
        <source>It has no video encoders.</source>
        <translation>Ele não tem codificadores de vídeo.</translation>
    </message>
    <message>
        <source>It has no audio encoders.</source>
        <translation>Ele não tem codificadores de áudio.</translation>
    </message>
    <message>
        <source>It has no subtitle encoders.</source>
        <translation>Ele não tem codificadores de legendas.</translation>
    </message>
    <message>
        <source>It lists no encoders.</source>
        <translation>Ele não lista nenhum codificador.</translation>
    </message>
    <message>
        <source>Video encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, mpeg4&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ele tem codificadores de vídeo como %1.</translation>
    </message>
    <message>
        <source>Audio encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;aac, libopus&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ele tem codificadores de áudio como %1.</translation>
    </message>
    <message>
        <source>Subtitle encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;mov_text, srt&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ele tem codificadores de legendas como %1.</translation>
    </message>
    <message>
        <source>Encoders it has include: %1.</source>
        <extracomment>%1 lists encoders&apos; names (&quot;libx264, aac&quot;); &quot;it&quot; is this ffmpeg</extracomment>
        <translation>Ele tem codificadores como %1.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>A predefinição pede o codificador de vídeo &apos;%1&apos;, que este ffmpeg não tem.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>A predefinição pede o codificador de áudio &apos;%1&apos;, que este ffmpeg não tem.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, which this ffmpeg does not have.</source>
        <extracomment>%1 is an encoder&apos;s name</extracomment>
        <translation>A predefinição pede o codificador de legendas &apos;%1&apos;, que este ffmpeg não tem.</translation>
    </message>
    <message>
        <source>The preset asks for the video encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;audio&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>A predefinição pede o codificador de vídeo &apos;%1&apos;, mas neste ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the audio encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;subtitle&quot;)</extracomment>
        <translation>A predefinição pede o codificador de áudio &apos;%1&apos;, mas neste ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the subtitle encoder &apos;%1&apos;, but in this ffmpeg &apos;%1&apos; encodes %2.</source>
        <extracomment>%1 is an encoder&apos;s name, %2 what it encodes instead (&quot;video&quot;, &quot;audio&quot;)</extracomment>
        <translation>A predefinição pede o codificador de legendas &apos;%1&apos;, mas neste ffmpeg &apos;%1&apos; codifica %2.</translation>
    </message>
    <message>
        <source>The preset asks for the encoder &apos;%1&apos;, which this ffmpeg does not have. %2</source>
        <extracomment>%1 is an encoder&apos;s name, %2 a sentence on the encoders this ffmpeg has</extracomment>
        <translation>A predefinição pede o codificador &apos;%1&apos;, que este ffmpeg não tem. %2</translation>
    </message>
</context>
<context>
    <name>EstimatePrinter</name>
    <message>
        <source>%1 : about %2, encoded in about %3</source>
        <extracomment>--estimate, a file&apos;s line: %1 is &quot;[1/3] name.mp4&quot;, %2 the whole output&apos;s predicted size, %3 the predicted encoding time (hh:mm:ss)</extracomment>
        <translation>%1 : cerca de %2, codificado em cerca de %3</translation>
    </message>
    <message>
        <source>; SSIM %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the sample&apos;s SSIM against the input (0 to 1)</extracomment>
        <translation>; SSIM %1</translation>
    </message>
    <message>
        <source>; encoder value %1</source>
        <extracomment>--estimate, after a file&apos;s figures: the encoder&apos;s quality value a quality goal found (a CRF)</extracomment>
        <translation>; valor do codificador %1</translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files.</source>
        <extracomment>--estimate, the last line when no file could be estimated: %1 is 0, %n the files given</extracomment>
        <translation>
            <numerusform>Estimado: %1 de %n arquivo.</numerusform>
            <numerusform>Estimado: %1 de %n arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Estimated : %1 of %n files, about %2, encoded in about %3.</source>
        <extracomment>--estimate, the last line: %1 files of %n estimated, %2 their outputs&apos; predicted size, %3 the time to encode them all one after another (hh:mm:ss)</extracomment>
        <translation>
            <numerusform>Estimado: %1 de %n arquivo, cerca de %2, codificado em cerca de %3.</numerusform>
            <numerusform>Estimado: %1 de %n arquivos, cerca de %2, codificados em cerca de %3.</numerusform>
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
        <translation>Visualmente sem perdas</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good</source>
        <extracomment>A quality goal&apos;s level</extracomment>
        <translation>Boa</translation>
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
        <translation>Meta: uma saída de no máximo %1, áudio e contêiner incluídos</translation>
    </message>
    <message>
        <source>Goal: quality &quot;%1&quot;, an SSIM of %2 or more</source>
        <extracomment>A file&apos;s goal; %1 is a level&apos;s name (&quot;High&quot;), %2 its SSIM (0.98)</extracomment>
        <translation>Meta: qualidade &quot;%1&quot;, um SSIM de %2 ou mais</translation>
    </message>
    <message>
        <source>Goal: an SSIM of %1 or more</source>
        <extracomment>A file&apos;s goal; %1 is an SSIM (0.98)</extracomment>
        <translation>Meta: um SSIM de %1 ou mais</translation>
    </message>
    <message>
        <source>Goal: as the preset says</source>
        <extracomment>A file without a goal: its preset&apos;s command runs as it is</extracomment>
        <translation>Meta: como a predefinição diz</translation>
    </message>
    <message>
        <source>As the preset says</source>
        <extracomment>The goal dialog&apos;s first choice: the preset&apos;s command runs unchanged</extracomment>
        <translation>Como a predefinição diz</translation>
    </message>
    <message>
        <source>Size</source>
        <extracomment>The goal dialog&apos;s choice of an output size not to be passed</extracomment>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>at most, such as 25 MB or 1.4 GB</source>
        <extracomment>Beside the goal dialog&apos;s size: what may be typed</extracomment>
        <translation>no máximo, por exemplo 25 MB ou 1.4 GB</translation>
    </message>
    <message>
        <source>Quality</source>
        <extracomment>The goal dialog&apos;s choice of a least quality, measured as SSIM</extracomment>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>a level, or an SSIM such as 0.97</source>
        <extracomment>Beside the goal dialog&apos;s quality: what may be typed</extracomment>
        <translation>um nível, ou um SSIM como 0.97</translation>
    </message>
    <message>
        <source>Not a size: type a number and a unit, such as 25 MB or 4.7 GB.</source>
        <extracomment>Under the goal dialog&apos;s size while what is typed is no size</extracomment>
        <translation>Não é um tamanho: digite um número e uma unidade, por exemplo 25 MB ou 4.7 GB.</translation>
    </message>
    <message>
        <source>Not a quality: pick a level, or type an SSIM above 0 and at most 1, such as 0.97.</source>
        <extracomment>Under the goal dialog&apos;s quality while what is typed is neither a level nor an SSIM</extracomment>
        <translation>Não é uma qualidade: escolha um nível, ou digite um SSIM acima de 0 e no máximo 1, por exemplo 0.97.</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erro desconhecido</translation>
    </message>
</context>
<context>
    <name>HardwareEncoderTrials</name>
    <message>
        <source>ffmpeg could not be started</source>
        <extracomment>Why a hardware encoder could not be tried</extracomment>
        <translation>não foi possível iniciar o ffmpeg</translation>
    </message>
</context>
<context>
    <name>Help_Frm</name>
    <message>
        <source>Help</source>
        <extracomment>The help page&apos;s title</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>In a preset&apos;s command</source>
        <extracomment>Help page: the heading over the placeholders</extracomment>
        <translation>No comando de uma predefinição</translation>
    </message>
    <message>
        <source>The first word is the program (ffmpeg), the last one the output file. A time range to convert is put after ffmpeg.</source>
        <extracomment>Help page, under the placeholders</extracomment>
        <translation>A primeira palavra é o programa (ffmpeg), a última o arquivo de saída. Um intervalo de tempo a converter é colocado depois de ffmpeg.</translation>
    </message>
    <message>
        <source>The menu</source>
        <extracomment>Help page: the heading over the menu&apos;s items</extracomment>
        <translation>O menu</translation>
    </message>
    <message>
        <source>the input file&apos;s path</source>
        <extracomment>Help page: what [InputFile] becomes</extracomment>
        <translation>o caminho do arquivo de entrada</translation>
    </message>
    <message>
        <source>the folder outputs go to, with its trailing &quot;/&quot;: the input&apos;s own, or the one chosen with Output Folder...</source>
        <extracomment>Help page: what [InpuFilePath] becomes (its spelling is the program&apos;s own)</extracomment>
        <translation>a pasta para onde vão as saídas, com a &quot;/&quot; final: a da entrada, ou a escolhida com Pasta de saída...</translation>
    </message>
    <message>
        <source>&quot;_&quot; and the input&apos;s name without its extension, spaces made &quot;_&quot; (&quot;Holiday 2014.MP4&quot; gives &quot;_Holiday_2014&quot;)</source>
        <extracomment>Help page: what [InputFileName] becomes</extracomment>
        <translation>&quot;_&quot; e o nome da entrada sem a extensão, com os espaços trocados por &quot;_&quot; (&quot;Holiday 2014.MP4&quot; dá &quot;_Holiday_2014&quot;)</translation>
    </message>
</context>
<context>
    <name>JobState</name>
    <message>
        <source>Convert</source>
        <extracomment>A file&apos;s main button while it waits: pressing it starts the conversion</extracomment>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Queued</source>
        <extracomment>A file&apos;s main button while it waits in Convert All&apos;s queue: pressing it takes the file out</extracomment>
        <translation>Na fila</translation>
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
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Failed</source>
        <extracomment>A file&apos;s main button, disabled, once its conversion has failed</extracomment>
        <translation>Falhou</translation>
    </message>
</context>
<context>
    <name>NameAliases</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why no link to a file whose name is not UTF-8 could be made; %1 is a folder</extracomment>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>OutputJournal</name>
    <message>
        <source>cannot make the folder %1</source>
        <extracomment>Why an output being written could not be noted; %1 is a folder</extracomment>
        <translation>não foi possível criar a pasta %1</translation>
    </message>
</context>
<context>
    <name>OutputSpool</name>
    <message>
        <source>there is no cache folder</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk</extracomment>
        <translation>não há pasta de cache</translation>
    </message>
    <message>
        <source>cannot create the folder &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>não foi possível criar a pasta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no free file name in &quot;%1&quot;</source>
        <extracomment>Why a job&apos;s log cannot be kept on disk; %1 is a folder</extracomment>
        <translation>nenhum nome de arquivo livre em &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the disk took no more</source>
        <extracomment>Why a job&apos;s log could not be written on</extracomment>
        <translation>o disco não aceitou mais dados</translation>
    </message>
    <message>
        <source> ... (%1 more characters in the log)</source>
        <extracomment>After a very long line of ffmpeg&apos;s, cut in the Command Output page; %1 counts what was cut</extracomment>
        <translation> ... (mais %1 caracteres no log)</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are in the log (Save Log writes the whole log).</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; keep &quot;Save Log&quot; as its button is named</extracomment>
        <translation>
            <numerusform>--&gt; %n linha anterior está no log (Salvar log grava o log inteiro).</numerusform>
            <numerusform>--&gt; %n linhas anteriores estão no log (Salvar log grava o log inteiro).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n earlier lines are not shown</source>
        <extracomment>Atop the Command Output page, which shows the newest lines only; what was lost follows</extracomment>
        <translation>
            <numerusform>--&gt; %n linha anterior não é mostrada</numerusform>
            <numerusform>--&gt; %n linhas anteriores não são mostradas</numerusform>
        </translation>
    </message>
    <message>
        <source>, and %1 of them could not be kept: the log could not be written to disk.</source>
        <translation>, e %1 delas não puderam ser mantidas: não foi possível gravar o log no disco.</translation>
    </message>
    <message>
        <source>the log file is shorter than written</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>o arquivo de log ficou menor do que o gravado</translation>
    </message>
    <message numerus="yes">
        <source>--&gt; %n lines are missing here: the log could not be written to disk (%1).</source>
        <extracomment>In a saved log, where lines could not be kept; %1 is the system&apos;s reason</extracomment>
        <translation>
            <numerusform>--&gt; Falta %n linha aqui: não foi possível gravar o log no disco (%1).</numerusform>
            <numerusform>--&gt; Faltam %n linhas aqui: não foi possível gravar o log no disco (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>another file took the place of the log file</source>
        <extracomment>Why Save Log failed</extracomment>
        <translation>outro arquivo tomou o lugar do arquivo de log</translation>
    </message>
</context>
<context>
    <name>OwnFile</name>
    <message>
        <source>a symbolic link, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>um link simbólico, não um arquivo</translation>
    </message>
    <message>
        <source>a FIFO, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>um FIFO, não um arquivo</translation>
    </message>
    <message>
        <source>a socket, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>um socket, não um arquivo</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>a device, not a file</source>
        <extracomment>Why a file of the program&apos;s own was not opened: what was found at its path</extracomment>
        <translation>um dispositivo, não um arquivo</translation>
    </message>
    <message>
        <source>another file took its place while it was opened</source>
        <extracomment>Why a file of the program&apos;s own was not read</extracomment>
        <translation>outro arquivo tomou seu lugar enquanto era aberto</translation>
    </message>
</context>
<context>
    <name>PlanPrinter</name>
    <message>
        <source>would be refused (output file exists)</source>
        <extracomment>--dry-run: a file whose output is there, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>seria recusado (o arquivo de saída existe)</translation>
    </message>
    <message>
        <source>would be refused</source>
        <extracomment>--dry-run: a file whose start would be refused, after &quot;[1/3] name.mp4 : &quot;; why may follow</extracomment>
        <translation>seria recusado</translation>
    </message>
    <message>
        <source>Dry run : %1 to convert, %2 already converted, %3 refused; nothing was run.</source>
        <extracomment>--dry-run&apos;s last line; %1 counts files that would be converted, %2 those already converted, %3 those that would be refused</extracomment>
        <translation>Ensaio : %1 a converter, %2 já convertidos, %3 recusados; nada foi executado.</translation>
    </message>
</context>
<context>
    <name>PresetChoices_Frm</name>
    <message>
        <source>New Preset From Choices</source>
        <extracomment>The title of the form that makes a preset from choices</extracomment>
        <translation>Nova predefinição a partir de escolhas</translation>
    </message>
    <message>
        <source>My preset</source>
        <extracomment>The title a preset made from choices starts with</extracomment>
        <translation>Minha predefinição</translation>
    </message>
    <message>
        <source>Copy (no re-encoding)</source>
        <translation>Copiar (sem recodificar)</translation>
    </message>
    <message>
        <source>None (no video)</source>
        <translation>Nenhum (sem vídeo)</translation>
    </message>
    <message>
        <source>Best (archive)</source>
        <extracomment>A quality level: the encoder&apos;s value for the best picture the form offers</extracomment>
        <translation>Melhor (arquivo)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Good (the encoder&apos;s default)</source>
        <extracomment>A quality level: the encoder&apos;s own default</extracomment>
        <translation>Boa (o padrão do codificador)</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequena</translation>
    </message>
    <message>
        <source>A size goal</source>
        <extracomment>A quality choice: the job finds the quality value that gives a file of the size below</extracomment>
        <translation>Uma meta de tamanho</translation>
    </message>
    <message>
        <source>A quality goal</source>
        <extracomment>A quality choice: the job finds the quality value that reaches the level below</extracomment>
        <translation>Uma meta de qualidade</translation>
    </message>
    <message>
        <source> MB</source>
        <extracomment>After the size goal&apos;s number: megabytes</extracomment>
        <translation> MB</translation>
    </message>
    <message>
        <source>Visually lossless</source>
        <translation>Visualmente sem perdas</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>Keep</source>
        <extracomment>The picture&apos;s size: as the input has it
----------
The frame rate: as the input has it
----------
The sound&apos;s channels: as the input has them</extracomment>
        <translation>Manter</translation>
    </message>
    <message>
        <source>Every frame a key frame (for editing)</source>
        <extracomment>A check box: every frame is a key frame, for editing programs</extracomment>
        <translation>Cada quadro um quadro-chave (para edição)</translation>
    </message>
    <message>
        <source>None (no sound)</source>
        <translation>Nenhum (sem som)</translation>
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
        <translation>A primeira faixa</translation>
    </message>
    <message>
        <source>Every track</source>
        <translation>Todas as faixas</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>Subtitles: left out of the output</extracomment>
        <translation>Nenhuma</translation>
    </message>
    <message>
        <source>Copy</source>
        <extracomment>Subtitles: copied as they are</extracomment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Convert to the container&apos;s text subtitles</source>
        <extracomment>Subtitles: converted to the text subtitles the container takes</extracomment>
        <translation>Converter para as legendas de texto do contêiner</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: tries the command on a short clip and keeps the preset when it works</extracomment>
        <translation>Salvar</translation>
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
        <translation>Contêiner :</translation>
    </message>
    <message>
        <source>Video :</source>
        <translation>Vídeo :</translation>
    </message>
    <message>
        <source>Quality :</source>
        <translation>Qualidade :</translation>
    </message>
    <message>
        <source>Goal :</source>
        <translation>Meta :</translation>
    </message>
    <message>
        <source>Picture height :</source>
        <translation>Altura da imagem :</translation>
    </message>
    <message>
        <source>Frame rate :</source>
        <translation>Taxa de quadros :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Áudio :</translation>
    </message>
    <message>
        <source>Bitrate or quality :</source>
        <translation>Taxa de bits ou qualidade :</translation>
    </message>
    <message>
        <source>Channels :</source>
        <translation>Canais :</translation>
    </message>
    <message>
        <source>Audio tracks :</source>
        <translation>Faixas de áudio :</translation>
    </message>
    <message>
        <source>Subtitles :</source>
        <translation>Legendas :</translation>
    </message>
    <message>
        <source>Output name :</source>
        <extracomment>The word the output&apos;s name starts with, before the input&apos;s name</extracomment>
        <translation>Nome de saída :</translation>
    </message>
    <message>
        <source>Command (written from the choices; an edit makes it your own) :</source>
        <extracomment>Over the command the choices write; the user may still edit it</extracomment>
        <translation>Comando (escrito a partir das escolhas; uma edição o torna seu) :</translation>
    </message>
    <message>
        <source>The encoder&apos;s own</source>
        <extracomment>The sound&apos;s bitrate: what the encoder uses when told nothing</extracomment>
        <translation>A do codificador</translation>
    </message>
    <message>
        <source>Variable, quality %1</source>
        <extracomment>A variable bitrate&apos;s quality value (-q:a); %1 the number</extracomment>
        <translation>Variável, qualidade %1</translation>
    </message>
    <message>
        <source>Trying the command on a short clip...</source>
        <extracomment>While the command is tried on a clip of one second</extracomment>
        <translation>Testando o comando em um clipe curto...</translation>
    </message>
    <message>
        <source>This command does not work with this ffmpeg, so the preset was not saved.

ffmpeg says: %1</source>
        <extracomment>The trial of a preset&apos;s command failed; %1 is ffmpeg&apos;s own reason</extracomment>
        <translation>Este comando não funciona com este ffmpeg, então a predefinição não foi salva.

O ffmpeg diz: %1</translation>
    </message>
    <message>
        <source>(nothing)</source>
        <translation>(nada)</translation>
    </message>
    <message>
        <source>The command could not be tried: the trial&apos;s clip could not be made (%1). The preset was not saved.</source>
        <extracomment>The trial&apos;s clip could not be made; %1 why</extracomment>
        <translation>Não foi possível testar o comando: o clipe de teste não pôde ser criado (%1). A predefinição não foi salva.</translation>
    </message>
    <message>
        <source>An audio container holds no video: choose &quot;None&quot; for the video.</source>
        <translation>Um contêiner de áudio não contém vídeo: escolha &quot;Nenhum&quot; para o vídeo.</translation>
    </message>
    <message>
        <source>Neither video nor sound would be written.</source>
        <translation>Nem vídeo nem som seriam gravados.</translation>
    </message>
    <message>
        <source>This container does not take video made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Este contêiner não aceita vídeo feito por %1.</translation>
    </message>
    <message>
        <source>This container does not take sound made by %1.</source>
        <extracomment>%1 an encoder&apos;s name</extracomment>
        <translation>Este contêiner não aceita som feito por %1.</translation>
    </message>
    <message>
        <source>This container takes only a few formats, and a copied stream may be another: choose an encoder.</source>
        <translation>Este contêiner aceita apenas alguns formatos, e um fluxo copiado pode ter outro: escolha um codificador.</translation>
    </message>
    <message>
        <source>A copied stream cannot change its picture size, frame rate, key frames or channels.</source>
        <translation>Um fluxo copiado não pode mudar o tamanho da imagem, a taxa de quadros, os quadros-chave nem os canais.</translation>
    </message>
    <message>
        <source>An audio container holds no subtitles.</source>
        <translation>Um contêiner de áudio não contém legendas.</translation>
    </message>
    <message>
        <source>This container takes only its own text subtitles (MP4 and MOV: mov_text; WebM: WebVTT), so subtitles such as ASS cannot be copied into it: convert them.</source>
        <translation>Este contêiner aceita apenas suas próprias legendas de texto (MP4 e MOV: mov_text; WebM: WebVTT), então legendas como ASS não podem ser copiadas para ele: converta-as.</translation>
    </message>
    <message>
        <source>MKV takes every kind of subtitles: copy them.</source>
        <translation>MKV aceita qualquer tipo de legenda: copie-as.</translation>
    </message>
    <message>
        <source>The output name takes letters, digits, &quot;-&quot; and &quot;_&quot; only.</source>
        <translation>O nome de saída aceita apenas letras, dígitos, &quot;-&quot; e &quot;_&quot;.</translation>
    </message>
    <message>
        <source>A goal needs an encoder: a copy keeps its size and quality.</source>
        <translation>Uma meta precisa de um codificador: uma cópia mantém seu tamanho e sua qualidade.</translation>
    </message>
    <message>
        <source>A size goal cannot be reached with lossless sound.</source>
        <translation>Uma meta de tamanho não pode ser atingida com som sem perdas.</translation>
    </message>
    <message>
        <source>A quality goal is for video: this preset writes sound only.</source>
        <translation>Uma meta de qualidade é para vídeo: esta predefinição grava apenas som.</translation>
    </message>
    <message>
        <source>The goal cannot be reached with these choices.</source>
        <translation>A meta não pode ser atingida com estas escolhas.</translation>
    </message>
</context>
<context>
    <name>PresetStore</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível ler o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>PresetTrial</name>
    <message>
        <source>ffmpeg could not be started</source>
        <translation>Não foi possível iniciar o ffmpeg</translation>
    </message>
</context>
<context>
    <name>PreviewWindow</name>
    <message>
        <source>Preview of %1</source>
        <extracomment>The title of a file&apos;s preview window; %1 is the file&apos;s name</extracomment>
        <translation>Prévia de %1</translation>
    </message>
    <message>
        <source>Abort</source>
        <extracomment>Preview window: stops encoding the sample</extracomment>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Play Sample</source>
        <extracomment>Preview window: plays the encoded sample in ffplay</extracomment>
        <translation>Reproduzir a amostra</translation>
    </message>
    <message>
        <source>Encoding a sample of %1 s from %2…</source>
        <extracomment>Preview window, while the sample is made: %1 its length in seconds (10.0), %2 where it starts (hh:mm:ss)</extracomment>
        <translation>Codificando uma amostra de %1 s a partir de %2…</translation>
    </message>
    <message>
        <source>Sample : %1 s from %2, %3</source>
        <extracomment>Preview window: %1 the sample&apos;s length in seconds (10.0), %2 where it starts (hh:mm:ss), %3 its size</extracomment>
        <translation>Amostra: %1 s a partir de %2, %3</translation>
    </message>
    <message>
        <source>Whole output : about %1</source>
        <extracomment>Preview window: the whole output&apos;s size predicted from the sample&apos;s</extracomment>
        <translation>Saída inteira: cerca de %1</translation>
    </message>
    <message>
        <source>Encoding time : about %1</source>
        <extracomment>Preview window: the whole conversion&apos;s time predicted from the sample&apos;s (hh:mm:ss)</extracomment>
        <translation>Tempo de codificação: cerca de %1</translation>
    </message>
    <message>
        <source>SSIM against the input : %1</source>
        <extracomment>Preview window: the sample&apos;s SSIM against the same stretch of the input (0 to 1)</extracomment>
        <translation>SSIM em relação à entrada: %1</translation>
    </message>
    <message>
        <source>SSIM against the input : no picture to compare</source>
        <extracomment>Preview window: a sample without a picture (audio only)</extracomment>
        <translation>SSIM em relação à entrada: nenhuma imagem para comparar</translation>
    </message>
    <message>
        <source>, at the encoder&apos;s value %1</source>
        <extracomment>Preview window, after the SSIM: the encoder&apos;s quality value (a CRF) the sample was encoded with</extracomment>
        <translation>, com o valor do codificador %1</translation>
    </message>
    <message>
        <source>Sample encoded and measured</source>
        <extracomment>Preview window: the sample is done</extracomment>
        <translation>Amostra codificada e medida</translation>
    </message>
    <message>
        <source>The sample could not be encoded</source>
        <extracomment>Preview window: ffmpeg made no sample and said nothing of why</extracomment>
        <translation>Não foi possível codificar a amostra</translation>
    </message>
    <message>
        <source>The sample could not be encoded : %1</source>
        <extracomment>Preview window: %1 is what ffmpeg said</extracomment>
        <translation>Não foi possível codificar a amostra: %1</translation>
    </message>
    <message>
        <source>Preview aborted</source>
        <extracomment>Preview window: the user stopped the sample</extracomment>
        <translation>Prévia cancelada</translation>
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
        <translation>erro desconhecido</translation>
    </message>
    <message>
        <source>harvolt-video-converter: the starter presets were not installed: %1
</source>
        <extracomment>On standard error at start; %1 is why</extracomment>
        <translation>harvolt-video-converter: as predefinições iniciais não foram instaladas: %1
</translation>
    </message>
</context>
<context>
    <name>ProgressPrinter</name>
    <message>
        <source>already converted (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>já convertido (o arquivo de saída existe)</translation>
    </message>
    <message>
        <source>converted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>convertido</translation>
    </message>
    <message>
        <source>failed</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>falhou</translation>
    </message>
    <message>
        <source>refused (output file exists)</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>recusado (o arquivo de saída existe)</translation>
    </message>
    <message>
        <source>aborted</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>How a file ended, after &quot;[1/3] name.mp4 : &quot;</extracomment>
        <translation>não iniciado</translation>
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
        <translation>%1 já convertidos</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 com falha</translation>
    </message>
    <message>
        <source>%1 refused (output file exists)</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 recusados (o arquivo de saída existe)</translation>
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
            <numerusform> (%n arquivo de saída incompleto excluído)</numerusform>
            <numerusform> (%n arquivos de saída incompletos excluídos)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 not started</source>
        <extracomment>A part of the summary line; %1 counts files</extracomment>
        <translation>%1 não iniciados</translation>
    </message>
    <message>
        <source>Interrupted : </source>
        <extracomment>The summary line&apos;s start after Ctrl-C; its parts follow</extracomment>
        <translation>Interrompido : </translation>
    </message>
    <message>
        <source>Done : </source>
        <extracomment>The summary line&apos;s start; its parts follow</extracomment>
        <translation>Concluído : </translation>
    </message>
    <message>
        <source>Outputs : %1 in all</source>
        <extracomment>The line after the command line&apos;s summary; %1 is a size (&quot;45.6 MB&quot;)</extracomment>
        <translation>Saídas : %1 no total</translation>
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
        <translation>, pior SSIM %1</translation>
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
        <translation>valor de qualidade %1</translation>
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
        <translation>Uso de memória : </translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID do processo :</translation>
    </message>
    <message>
        <source>Progression : 100 %</source>
        <translation>Progresso : 100 %</translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamanho do arquivo : </translation>
    </message>
    <message>
        <source>Conversion Time : </source>
        <translation>Tempo de conversão : </translation>
    </message>
    <message>
        <source>%1 ( %2 / %3 ) (%4)</source>
        <extracomment>Above a converting file&apos;s progress bar: %1 the share done, %2 the time elapsed, %3 the estimated conversion time, %4 the estimated output size</extracomment>
        <translation>%1 ( %2 / %3 ) (%4)</translation>
    </message>
    <message>
        <source>Estimated File size : %1 written of %2 (%3 % of original file )</source>
        <extracomment>%1 the size written so far, %2 the estimated output size, %3 that size in percent of the input&apos;s</extracomment>
        <translation>Tamanho estimado do arquivo : %1 gravados de %2 (%3 % do arquivo original)</translation>
    </message>
    <message>
        <source>Memory Usage : %1 Kb ( %2 % )</source>
        <extracomment>ffmpeg&apos;s memory: %1 in thousands of bytes, %2 its share of the computer&apos;s memory in percent</extracomment>
        <translation>Uso de memória : %1 KB ( %2 % )</translation>
    </message>
    <message>
        <source>Process ID : </source>
        <translation>ID do processo : </translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Duração : </translation>
    </message>
    <message>
        <source>Estimated Conversion Time : %1 elapsed of  %2</source>
        <extracomment>%1 the time elapsed, %2 the estimated conversion time (hh:mm:ss)</extracomment>
        <translation>Tempo estimado de conversão : %1 decorridos de %2</translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progresso : </translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>Não foi possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
</context>
<context>
    <name>SearchText</name>
    <message>
        <source>%1 %2: worst SSIM %3, mean %4</source>
        <extracomment>A quality search&apos;s try on a file&apos;s panel: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 its value, %3 the worst sample&apos;s SSIM, %4 the samples&apos; mean SSIM</extracomment>
        <translation>%1 %2: SSIM mínimo %3, média %4</translation>
    </message>
    <message>
        <source>Searching the quality: trying %1 %2 for SSIM %3</source>
        <extracomment>On a file&apos;s panel while a quality search runs: %1 the encoder&apos;s option (&quot;-crf&quot;), %2 the value being tried, %3 the SSIM asked for</extracomment>
        <translation>Buscando a qualidade: testando %1 %2 para SSIM %3</translation>
    </message>
    <message>
        <source>%1 %2, found before</source>
        <extracomment>On a file&apos;s panel: the value an earlier quality search found is used. %1 the encoder&apos;s option, %2 its value</extracomment>
        <translation>%1 %2, encontrado antes</translation>
    </message>
    <message>
        <source>%1 %2: the best there is, below SSIM %3</source>
        <extracomment>On a file&apos;s panel: no value reaches the SSIM asked for. %1 the encoder&apos;s option, %2 its best value, %3 the SSIM</extracomment>
        <translation>%1 %2: o melhor que há, abaixo de SSIM %3</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2 chosen after %n tries</source>
        <extracomment>On a file&apos;s panel: the value a quality search chose. %1 the encoder&apos;s option, %2 its value, %n the number of tries</extracomment>
        <translation>
            <numerusform>%1 %2 escolhido após %n tentativa</numerusform>
            <numerusform>%1 %2 escolhido após %n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>about %1</source>
        <extracomment>On a file&apos;s panel: the size a quality search expects the output to have</extracomment>
        <translation>cerca de %1</translation>
    </message>
    <message>
        <source>encoded in about %1</source>
        <extracomment>On a file&apos;s panel: the time a quality search expects the encode to take</extracomment>
        <translation>codificado em cerca de %1</translation>
    </message>
</context>
<context>
    <name>SessionFile</name>
    <message>
        <source>not JSON: %1 at byte %2</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the JSON reader&apos;s own words, %2 a position</extracomment>
        <translation>não é JSON: %1 no byte %2</translation>
    </message>
    <message>
        <source>not a session</source>
        <translation>não é uma sessão</translation>
    </message>
    <message>
        <source>no version</source>
        <translation>sem versão</translation>
    </message>
    <message>
        <source>written by a newer version of the program</source>
        <translation>gravado por uma versão mais nova do programa</translation>
    </message>
    <message>
        <source>no list of files</source>
        <translation>sem lista de arquivos</translation>
    </message>
    <message>
        <source>file %1 is damaged</source>
        <extracomment>Why the kept list of files cannot be read: %1 is the file&apos;s number in the list</extracomment>
        <translation>o arquivo %1 está danificado</translation>
    </message>
</context>
<context>
    <name>SessionKeeper</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>a pasta %1 não pode ser criada</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written</source>
        <extracomment>Why the list of files cannot be kept; %1 is a folder</extracomment>
        <translation>a pasta %1 não pode ser gravada</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The dark theme &quot;Carbon&quot; could not be applied.</source>
        <translation>Não foi possível aplicar o tema escuro &quot;Carbon&quot;.</translation>
    </message>
</context>
<context>
    <name>StepPlan</name>
    <message>
        <source>The encoder %1 has no two passes in this ffmpeg: it was run once at the bitrate.</source>
        <extracomment>A note in the job&apos;s log: a size goal with an encoder such as libsvtav1; %1 is its name</extracomment>
        <translation>O codificador %1 não tem duas passagens neste ffmpeg: ele foi executado uma vez na taxa de bits.</translation>
    </message>
    <message>
        <source>The output is %1, above the %2 asked for: it is made again at %3 kb/s.</source>
        <extracomment>A note in the job&apos;s log; %1 is the output&apos;s size (&quot;25.3 MB&quot;), %2 the size asked for, %3 a bitrate in kb/s</extracomment>
        <translation>A saída tem %1, acima dos %2 pedidos: ela é feita de novo a %3 kb/s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long, %2 s were planned.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 and %2 are seconds</extracomment>
        <translation>A saída decodifica inteira: tem %1 s, estavam previstos %2 s.</translation>
    </message>
    <message>
        <source>The output decodes whole: %1 s long.</source>
        <extracomment>A note in the job&apos;s log once its output was decoded whole; %1 is seconds</extracomment>
        <translation>A saída decodifica inteira: tem %1 s.</translation>
    </message>
    <message>
        <source>The whole output&apos;s SSIM against the input: %1.</source>
        <extracomment>A note in the job&apos;s log once its output was measured against its input; %1 is an SSIM (0..1)</extracomment>
        <translation>SSIM da saída inteira em relação à entrada: %1.</translation>
    </message>
</context>
<context>
    <name>TAbout</name>
    <message>
        <source>About</source>
        <extracomment>The About window&apos;s title</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>This app. is powered by :</source>
        <translation>Este programa usa :</translation>
    </message>
    <message>
        <source>Buy me a coffee :</source>
        <translation>Me pague um café :</translation>
    </message>
    <message>
        <source>Send me an E-mail</source>
        <extracomment>A link that writes an e-mail to the developers</extracomment>
        <translation>Envie um e-mail</translation>
    </message>
    <message>
        <source>Version :</source>
        <extracomment>Until the window is shown, when the version number follows</extracomment>
        <translation>Versão :</translation>
    </message>
    <message>
        <source>Version : </source>
        <extracomment>The program&apos;s version number follows</extracomment>
        <translation>Versão : </translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Filter by name or description</source>
        <extracomment>The encoders window&apos;s filter field, while empty</extracomment>
        <translation>Filtrar por nome ou descrição</translation>
    </message>
    <message>
        <source>being tried here...</source>
        <extracomment>A hardware encoder of the encoders window, while its trial runs</extracomment>
        <translation>sendo testado aqui...</translation>
    </message>
    <message>
        <source>works here</source>
        <extracomment>A hardware encoder of the encoders window that passed its trial on this computer</extracomment>
        <translation>funciona aqui</translation>
    </message>
    <message>
        <source>not available here</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial on this computer</extracomment>
        <translation>não disponível aqui</translation>
    </message>
    <message>
        <source>not available here: %1</source>
        <extracomment>A hardware encoder of the encoders window that failed its trial; %1 is what ffmpeg said</extracomment>
        <translation>não disponível aqui: %1</translation>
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
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Trim</source>
        <extracomment>A tab of a file&apos;s panel: the time range to convert</extracomment>
        <translation>Trecho</translation>
    </message>
    <message>
        <source>Input Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Output Info</source>
        <extracomment>A tab of a file&apos;s panel</extracomment>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Command Output</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s own output</extracomment>
        <translation>Log</translation>
    </message>
    <message>
        <source>Process</source>
        <extracomment>A tab of a file&apos;s panel: ffmpeg&apos;s process id and memory</extracomment>
        <translation>Processo</translation>
    </message>
    <message>
        <source>Convert all Video</source>
        <extracomment>Trim page: the whole file is converted</extracomment>
        <translation>Converter o vídeo inteiro</translation>
    </message>
    <message>
        <source>Set Time to convert</source>
        <extracomment>Trim page: only the time range below is converted</extracomment>
        <translation>Converter só um trecho</translation>
    </message>
    <message>
        <source>Set</source>
        <extracomment>Button beside a time of the range: plays the file in ffplay, and the time where it is quit is taken</extracomment>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Beginning Tme :   </source>
        <extracomment>Before the range&apos;s start time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Tempo inicial :   </translation>
    </message>
    <message>
        <source>Ending Tme :   </source>
        <extracomment>Before the range&apos;s end time (the English misspelling is the program&apos;s own)</extracomment>
        <translation>Tempo final :   </translation>
    </message>
    <message>
        <source>Input File path :</source>
        <translation>Caminho do arquivo de entrada :</translation>
    </message>
    <message>
        <source>Video :</source>
        <extracomment>Input Info page, before the probe: the video stream</extracomment>
        <translation>Vídeo :</translation>
    </message>
    <message>
        <source>Audio :</source>
        <extracomment>Input Info page, before the probe: the audio stream</extracomment>
        <translation>Áudio :</translation>
    </message>
    <message>
        <source>Duration :</source>
        <translation>Duração :</translation>
    </message>
    <message>
        <source>File size :</source>
        <translation>Tamanho do arquivo :</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Small button: opens the input file&apos;s folder
----------
Small button: opens the output file&apos;s folder</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Output File path :</source>
        <translation>Caminho do arquivo de saída :</translation>
    </message>
    <message>
        <source>Duration : </source>
        <translation>Duração : </translation>
    </message>
    <message>
        <source>Estimated File size :</source>
        <translation>Tamanho estimado do arquivo :</translation>
    </message>
    <message>
        <source>Estimated Conversion Time : </source>
        <translation>Tempo estimado de conversão : </translation>
    </message>
    <message>
        <source>Progression : </source>
        <translation>Progresso : </translation>
    </message>
    <message>
        <source>Save Log</source>
        <extracomment>Button: saves ffmpeg&apos;s whole output to a text file</extracomment>
        <translation>Salvar log</translation>
    </message>
    <message>
        <source>Process ID :</source>
        <translation>ID do processo :</translation>
    </message>
    <message>
        <source>Memory Usage  :</source>
        <extracomment>Process page, before ffmpeg runs (two spaces)</extracomment>
        <translation>Uso de memória  :</translation>
    </message>
    <message>
        <source>File : </source>
        <translation>Arquivo : </translation>
    </message>
    <message>
        <source>Input File path : </source>
        <translation>Caminho do arquivo de entrada : </translation>
    </message>
    <message>
        <source>Video Codec : </source>
        <translation>Codec de vídeo : </translation>
    </message>
    <message>
        <source>Audio Codec : </source>
        <translation>Codec de áudio : </translation>
    </message>
    <message>
        <source>File size : </source>
        <translation>Tamanho do arquivo : </translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Button of a paused conversion</extracomment>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Button of a running conversion: stops ffmpeg until Resume</extracomment>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Output File path : </source>
        <translation>Caminho do arquivo de saída : </translation>
    </message>
    <message>
        <source>Its preset &quot;%1&quot; has been removed: choose another one.</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset was removed in the Presets Manager; %1 is its title</extracomment>
        <translation>Sua predefinição “%1” foi removida: escolha outra.</translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>Above a paused conversion&apos;s progress bar; %1 is the progress as it stood</extracomment>
        <translation>Pausado : %1</translation>
    </message>
    <message>
        <source>Goal...</source>
        <extracomment>A file&apos;s button beside its preset list: opens the choice of a size or quality the output is to have</extracomment>
        <translation>Meta...</translation>
    </message>
    <message>
        <source>Preview</source>
        <extracomment>Button of a waiting file under Convert: encodes a short sample and predicts the output&apos;s size and time</extracomment>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Frames along the file</source>
        <extracomment>The Trim page&apos;s strip of frames, for screen readers</extracomment>
        <translation>Quadros ao longo do arquivo</translation>
    </message>
    <message>
        <source>Moment of the file</source>
        <extracomment>The Trim page&apos;s slider over the file&apos;s length, for screen readers</extracomment>
        <translation>Momento do arquivo</translation>
    </message>
    <message>
        <source>Set as Beginning</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s beginning</extracomment>
        <translation>Definir como início</translation>
    </message>
    <message>
        <source>Set as End</source>
        <extracomment>Trim page: the moment the slider shows becomes the range&apos;s end</extracomment>
        <translation>Definir como fim</translation>
    </message>
    <message>
        <source>No frames to show: this file has no video.</source>
        <extracomment>The Trim page, in place of its strip of frames, for a file without pictures</extracomment>
        <translation>Nenhum quadro para mostrar: este arquivo não tem vídeo.</translation>
    </message>
    <message>
        <source>No frames to show: the file&apos;s length is unknown.</source>
        <extracomment>The Trim page, in place of its strip of frames</extracomment>
        <translation>Nenhum quadro para mostrar: a duração do arquivo é desconhecida.</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>The Trim page&apos;s picture of the moment the slider shows; %1 is its time (hh:mm:ss)</extracomment>
        <translation>Quadro em %1</translation>
    </message>
    <message>
        <source>Convert Again</source>
        <extracomment>Button of a file whose conversion failed or was aborted: it waits to be converted again</extracomment>
        <translation>Converter de novo</translation>
    </message>
</context>
<context>
    <name>TMain_Frm</name>
    <message>
        <source>Drag&apos;n Drop Files Here !</source>
        <extracomment>The hint in the empty window</extracomment>
        <translation>Arraste e solte arquivos aqui!</translation>
    </message>
    <message>
        <source>Menu</source>
        <extracomment>The menu bar&apos;s only menu, which holds every command</extracomment>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Menu item: adds a file, chosen in a file dialog</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <extracomment>Menu item: adds every video and audio file below a folder</extracomment>
        <translation>Adicionar pasta...</translation>
    </message>
    <message>
        <source>Convert All</source>
        <extracomment>Menu item: queues every waiting file that has a preset</extracomment>
        <translation>Converter tudo</translation>
    </message>
    <message>
        <source>Stop Queue</source>
        <extracomment>Menu item: running conversions finish, the queued files go back to waiting</extracomment>
        <translation>Parar fila</translation>
    </message>
    <message>
        <source>Pause All</source>
        <extracomment>Menu item: pauses every running conversion and holds the queue</extracomment>
        <translation>Pausar tudo</translation>
    </message>
    <message>
        <source>Resume All</source>
        <extracomment>Menu item: resumes every paused conversion</extracomment>
        <translation>Retomar tudo</translation>
    </message>
    <message>
        <source>Use One Preset For All...</source>
        <extracomment>Menu item: gives every waiting file the same preset</extracomment>
        <translation>Usar uma predefinição para todos...</translation>
    </message>
    <message>
        <source>Conversions At Once</source>
        <extracomment>Submenu: how many ffmpeg conversions run at the same time (1, 2, 4, 8...)</extracomment>
        <translation>Conversões simultâneas</translation>
    </message>
    <message>
        <source>Output Folder...</source>
        <extracomment>Menu item: where converted files go (beside each input or into a chosen folder)</extracomment>
        <translation>Pasta de saída...</translation>
    </message>
    <message>
        <source>When the queue ends</source>
        <extracomment>Submenu: what the computer does once Convert All has ended (nothing, quit, suspend, power off)</extracomment>
        <translation>Ao terminar a fila</translation>
    </message>
    <message>
        <source>Preset Manager</source>
        <extracomment>Menu item: opens the window where presets (named ffmpeg commands) are edited</extracomment>
        <translation>Gerenciador de predefinições</translation>
    </message>
    <message>
        <source>Print Encoders</source>
        <extracomment>Menu item: shows the list of encoders the installed ffmpeg offers</extracomment>
        <translation>Mostrar codificadores</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>Menu item: closes the program</extracomment>
        <translation>Sair</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Menu bar entry: opens the About window</extracomment>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>No \exes dir in install Folder ?</source>
        <translation>Não há pasta \exes na pasta de instalação?</translation>
    </message>
    <message>
        <source>   Queued : %1</source>
        <extracomment>Part of the status line, only while files are queued; %1 counts them</extracomment>
        <translation>   Na fila : %1</translation>
    </message>
    <message>
        <source>   Paused : %1</source>
        <extracomment>Part of the status line, only while conversions are paused; %1 counts them</extracomment>
        <translation>   Pausados : %1</translation>
    </message>
    <message>
        <source>Waiting : %1%2   Converting : %3%4   Aborted : %5   Terminated : %6   Failed : %7</source>
        <extracomment>The status line: files counted by state; %2 is the queued part and %4 the paused part, each empty or its own text with its three leading spaces</extracomment>
        <translation>Aguardando : %1%2   Convertendo : %3%4   Cancelados : %5   Concluídos : %6   Com falha : %7</translation>
    </message>
    <message>
        <source>Really close ?</source>
        <translation>Deseja mesmo fechar?</translation>
    </message>
    <message>
        <source>The name of &quot;%1&quot; is not UTF-8 text and no link to it could be made (%2): rename it to convert it.</source>
        <extracomment>%1 is a file&apos;s path, %2 the system&apos;s reason</extracomment>
        <translation>O nome de &quot;%1&quot; não está em UTF-8 e não foi possível criar um link para ele (%2): renomeie-o para convertê-lo.</translation>
    </message>
    <message>
        <source>%1 (one per core)</source>
        <extracomment>In Conversions At Once: the choice of as many conversions as the computer has cores; %1 is that number</extracomment>
        <translation>%1 (um por núcleo)</translation>
    </message>
    <message>
        <source>Low Priority</source>
        <extracomment>Checkable menu item: conversions run at a low CPU and disk priority</extracomment>
        <translation>Baixa prioridade</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Quit the program</source>
        <extracomment>In &quot;When the queue ends&quot;</extracomment>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>Suspend</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer goes to sleep</extracomment>
        <translation>Suspender</translation>
    </message>
    <message>
        <source>Power off</source>
        <extracomment>In &quot;When the queue ends&quot;: the computer shuts down</extracomment>
        <translation>Desligar</translation>
    </message>
    <message numerus="yes">
        <source>%n files have no preset selected and were not queued.</source>
        <translation>
            <numerusform>%n arquivo não tem predefinição selecionada e não foi posto na fila.</numerusform>
            <numerusform>%n arquivos não têm predefinição selecionada e não foram postos na fila.</numerusform>
        </translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Nenhuma predefinição selecionada!</translation>
    </message>
    <message>
        <source>Use One Preset For All</source>
        <extracomment>The title of the dialog that Use One Preset For All... opens</extracomment>
        <translation>Usar uma predefinição para todos</translation>
    </message>
    <message>
        <source>Preset for every waiting file :</source>
        <translation>Predefinição para todos os arquivos em espera :</translation>
    </message>
    <message>
        <source>Convert All has ended : %1 converted, %2 failed</source>
        <extracomment>%1 and %2 count files; the parts for aborted and skipped files may follow, then a full stop</extracomment>
        <translation>A fila de conversão terminou : %1 convertidos, %2 com falha</translation>
    </message>
    <message>
        <source>, %1 aborted</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 cancelados</translation>
    </message>
    <message>
        <source>, %1 skipped (output file exists)</source>
        <extracomment>Follows &quot;Convert All has ended : ...&quot;; %1 counts files</extracomment>
        <translation>, %1 ignorados (o arquivo de saída existe)</translation>
    </message>
    <message>
        <source>No video or audio files found</source>
        <translation>Nenhum arquivo de vídeo ou áudio encontrado</translation>
    </message>
    <message>
        <source>No files added</source>
        <translation>Nenhum arquivo adicionado</translation>
    </message>
    <message numerus="yes">
        <source>%n files added</source>
        <translation>
            <numerusform>%n arquivo adicionado</numerusform>
            <numerusform>%n arquivos adicionados</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already loaded</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder; %1 counts files</extracomment>
        <translation>%1 já na lista</translation>
    </message>
    <message numerus="yes">
        <source>%n not video or audio files</source>
        <extracomment>One of the reasons in &quot;, %1 skipped (%2)&quot; after Add Folder</extracomment>
        <translation>
            <numerusform>%n não é arquivo de vídeo ou áudio</numerusform>
            <numerusform>%n não são arquivos de vídeo ou áudio</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 skipped (%2)</source>
        <extracomment>Follows &quot;N files added&quot; after Add Folder: %1 counts the files skipped, %2 lists the reasons</extracomment>
        <translation>, %1 ignorados (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n folders could not be read.</source>
        <translation>
            <numerusform>%n pasta não pôde ser lida.</numerusform>
            <numerusform>%n pastas não puderam ser lidas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of files cannot be kept on disk (%1): after a crash it cannot be restored. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>A lista de arquivos não pode ser mantida no disco (%1): após um travamento, ela não poderá ser restaurada. As conversões continuam.</translation>
    </message>
    <message>
        <source>The list of files of the last session cannot be read (%1): the program starts without it.</source>
        <extracomment>%1 is why (e.g. &quot;not JSON: ...&quot;)</extracomment>
        <translation>Não foi possível ler a lista de arquivos da última sessão (%1): o programa será iniciado sem ela.</translation>
    </message>
    <message>
        <source> It was kept as %1.</source>
        <extracomment>%1 is a file&apos;s path</extracomment>
        <translation> Ela foi guardada como %1.</translation>
    </message>
    <message numerus="yes">
        <source>Restore the %n files of the last session?</source>
        <extracomment>Asked at start after the program was ended uncleanly (a crash, a kill, a power cut)</extracomment>
        <translation>
            <numerusform>Restaurar o %n arquivo da última sessão?</numerusform>
            <numerusform>Restaurar os %n arquivos da última sessão?</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore and Continue</source>
        <extracomment>Button: restores the files and queues again what was queued or converting</extracomment>
        <translation>Restaurar e continuar</translation>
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
        <translation>Os arquivos convertidos vão agora para a pasta de cada arquivo de entrada.

Para onde eles devem ir?</translation>
    </message>
    <message>
        <source>Converted files now go to %1.

Where should they go?</source>
        <extracomment>Output Folder...: the question when outputs go into folder %1</extracomment>
        <translation>Os arquivos convertidos vão agora para %1.

Para onde eles devem ir?</translation>
    </message>
    <message>
        <source>Beside each input</source>
        <extracomment>Button: outputs go into the input&apos;s own folder</extracomment>
        <translation>Na pasta de cada entrada</translation>
    </message>
    <message>
        <source>Choose a Folder...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Escolher pasta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Files that came from Add Folder can keep the subfolders they were in, below %1.</source>
        <extracomment>%1 is the chosen output folder</extracomment>
        <translation>Os arquivos vindos de Adicionar pasta podem manter, dentro de %1, as subpastas em que estavam.</translation>
    </message>
    <message>
        <source>Keep subfolders</source>
        <extracomment>Button: each output goes into the subfolder its input was in</extracomment>
        <translation>Manter subpastas</translation>
    </message>
    <message>
        <source>All in one folder</source>
        <extracomment>Button: every output goes straight into the chosen folder</extracomment>
        <translation>Tudo em uma pasta</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files, %2%</source>
        <extracomment>The window&apos;s title while Convert All runs: %1 files ended of %n, %2 the share done in percent</extracomment>
        <translation>
            <numerusform>%1 de %n arquivo, %2%</numerusform>
            <numerusform>%1 de %n arquivos, %2%</numerusform>
        </translation>
    </message>
    <message>
        <source>, %1 left</source>
        <extracomment>Follows the queue&apos;s progress in the window&apos;s title; %1 is a time (hh:mm:ss)</extracomment>
        <translation>, faltam %1</translation>
    </message>
    <message>
        <source>The outputs being written cannot be noted on disk (%1): were the program cut off, an incomplete output could be left in place. The conversions go on.</source>
        <extracomment>%1 is the system&apos;s reason</extracomment>
        <translation>As saídas sendo escritas não podem ser anotadas no disco (%1): se o programa fosse interrompido, uma saída incompleta poderia ficar no lugar. As conversões continuam.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more</source>
        <extracomment>Follows a list of commands or files; %n counts the ones not shown</extracomment>
        <translation>
            <numerusform>… e mais %n</numerusform>
            <numerusform>… e mais %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session were to be converted with a command that no preset holds any more:

%1

Convert them with it?</source>
        <extracomment>Asked when restoring; %1 lists ffmpeg commands, one per line</extracomment>
        <translation>
            <numerusform>%n arquivo da última sessão ia ser convertido com um comando que nenhuma predefinição contém mais:

%1

Convertê-lo com ele?</numerusform>
            <numerusform>%n arquivos da última sessão iam ser convertidos com um comando que nenhuma predefinição contém mais:

%1

Convertê-los com ele?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files of the last session are missing:

%1</source>
        <extracomment>%1 lists files, one per line</extracomment>
        <translation>
            <numerusform>%n arquivo da última sessão não foi encontrado:

%1</numerusform>
            <numerusform>%n arquivos da última sessão não foram encontrados:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Paused : %1</source>
        <extracomment>The window&apos;s title while Pause All holds the queue; %1 is the queue&apos;s progress</extracomment>
        <translation>Pausado : %1</translation>
    </message>
    <message>
        <source>Use One Goal For All...</source>
        <extracomment>Menu item: gives every waiting file the same goal (a size or a quality for its output)</extracomment>
        <translation>Uma meta para todos...</translation>
    </message>
    <message>
        <source>Use One Goal For All</source>
        <extracomment>The title of the dialog that Use One Goal For All... opens</extracomment>
        <translation>Uma meta para todos</translation>
    </message>
    <message>
        <source>Goal for every waiting file :</source>
        <translation>Meta para cada arquivo em espera :</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting files keep their goal: their presets cannot take this one.</source>
        <translation>
            <numerusform>%n arquivo em espera mantém sua meta: sua predefinição não aceita esta.</numerusform>
            <numerusform>%n arquivos em espera mantêm sua meta: suas predefinições não aceitam esta.</numerusform>
        </translation>
    </message>
    <message>
        <source>Check Each Output</source>
        <extracomment>Checkable menu item: each output is decoded whole once converted, and one shorter than planned fails</extracomment>
        <translation>Verificar cada saída</translation>
    </message>
    <message>
        <source>Watch Folder...</source>
        <extracomment>Menu item: opens the list of folders whose new files are converted on their own</extracomment>
        <translation>Vigiar pasta...</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <extracomment>Button of the empty window, below &quot;Drag&apos;n Drop Files Here !&quot;: opens the Add dialog</extracomment>
        <translation>Adicionar arquivos...</translation>
    </message>
    <message>
        <source>Help</source>
        <extracomment>Menu item (F1): a short help page with the command placeholders and the menu&apos;s items</extracomment>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Video and audio files</source>
        <extracomment>The Add dialog&apos;s first filter, before its list of extensions</extracomment>
        <translation>Arquivos de vídeo e áudio</translation>
    </message>
    <message>
        <source>All Files</source>
        <extracomment>The Add dialog&apos;s last filter, before &quot;(*)&quot;</extracomment>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Adds a file, chosen in a file dialog. Files can also be dropped on the window.</source>
        <extracomment>Help page: what Add does</extracomment>
        <translation>Adiciona um arquivo, escolhido numa caixa de diálogo. Também é possível soltar arquivos na janela.</translation>
    </message>
    <message>
        <source>Adds every video and audio file below a folder.</source>
        <extracomment>Help page: what Add Folder... does</extracomment>
        <translation>Adiciona cada arquivo de vídeo e áudio dentro de uma pasta.</translation>
    </message>
    <message>
        <source>Queues every waiting file that has a preset; they convert a few at a time.</source>
        <extracomment>Help page: what Convert All does</extracomment>
        <translation>Coloca na fila cada arquivo em espera que tem uma predefinição; eles são convertidos alguns de cada vez.</translation>
    </message>
    <message>
        <source>Lets the running conversions finish and puts the queued files back to waiting.</source>
        <extracomment>Help page: what Stop Queue does</extracomment>
        <translation>Deixa as conversões em andamento terminarem e põe os arquivos da fila de volta em espera.</translation>
    </message>
    <message>
        <source>Pauses every running conversion (Resume All goes on).</source>
        <extracomment>Help page: what Pause All and Resume All do</extracomment>
        <translation>Pausa cada conversão em andamento (Retomar tudo continua).</translation>
    </message>
    <message>
        <source>Gives every waiting file the same preset.</source>
        <extracomment>Help page: what Use One Preset For All... does</extracomment>
        <translation>Dá a mesma predefinição a cada arquivo em espera.</translation>
    </message>
    <message>
        <source>Gives every waiting file the same size or quality goal.</source>
        <extracomment>Help page: what Use One Goal For All... does</extracomment>
        <translation>Dá a mesma meta de tamanho ou qualidade a cada arquivo em espera.</translation>
    </message>
    <message>
        <source>How many files convert at the same time.</source>
        <extracomment>Help page: what Conversions At Once does</extracomment>
        <translation>Quantos arquivos são convertidos ao mesmo tempo.</translation>
    </message>
    <message>
        <source>Conversions leave the computer responsive to other programs.</source>
        <extracomment>Help page: what Low Priority does</extracomment>
        <translation>As conversões deixam o computador responsivo para outros programas.</translation>
    </message>
    <message>
        <source>Where converted files go: beside each input, or into a chosen folder.</source>
        <extracomment>Help page: what Output Folder... does</extracomment>
        <translation>Para onde vão os arquivos convertidos: ao lado de cada entrada, ou para uma pasta escolhida.</translation>
    </message>
    <message>
        <source>Whether an output that is there already is refused, kept with a number added to the new one&apos;s name, or replaced once the new one is finished.</source>
        <extracomment>Help page: what If the Output Exists does</extracomment>
        <translation>Se uma saída que já existe é recusada, mantida com um número acrescentado ao nome da nova, ou substituída quando a nova estiver pronta.</translation>
    </message>
    <message>
        <source>What the computer does once Convert All has ended.</source>
        <extracomment>Help page: what When the queue ends does</extracomment>
        <translation>O que o computador faz quando Converter tudo termina.</translation>
    </message>
    <message>
        <source>Decodes each output once converted; one shorter than planned fails.</source>
        <extracomment>Help page: what Check Each Output does</extracomment>
        <translation>Decodifica cada saída depois de convertida; uma mais curta que o previsto falha.</translation>
    </message>
    <message>
        <source>Keeps folders watched while the window is open: each video or audio file that arrives and settles is converted with its folder&apos;s preset.</source>
        <extracomment>Help page: what Watch Folder... does</extracomment>
        <translation>Vigia pastas enquanto a janela está aberta: cada arquivo de vídeo ou áudio que chega e para de mudar é convertido com a predefinição da sua pasta.</translation>
    </message>
    <message>
        <source>Edits the presets: named ffmpeg commands with placeholders.</source>
        <extracomment>Help page: what Preset Manager does</extracomment>
        <translation>Edita as predefinições: comandos do ffmpeg com nome e marcadores.</translation>
    </message>
    <message>
        <source>Lists the encoders this ffmpeg has.</source>
        <extracomment>Help page: what Print Encoders does</extracomment>
        <translation>Lista os codificadores deste ffmpeg.</translation>
    </message>
    <message>
        <source>Closes the program.</source>
        <extracomment>Help page: what Exit does</extracomment>
        <translation>Fecha o programa.</translation>
    </message>
    <message>
        <source>If the Output Exists</source>
        <extracomment>Submenu beside Output Folder...: what becomes of a converted file&apos;s output that is there already</extracomment>
        <translation>Se a saída existir</translation>
    </message>
    <message>
        <source>Refuse</source>
        <extracomment>In &quot;If the Output Exists&quot;: the conversion is refused, as it always was</extracomment>
        <translation>Recusar</translation>
    </message>
    <message>
        <source>Add a Number</source>
        <extracomment>In &quot;If the Output Exists&quot;: the new output is named &quot;name (1).mp4&quot;, the first free number</extracomment>
        <translation>Adicionar um número</translation>
    </message>
    <message>
        <source>Replace</source>
        <extracomment>In &quot;If the Output Exists&quot;: the old file is replaced once the new one is finished</extracomment>
        <translation>Substituir</translation>
    </message>
</context>
<context>
    <name>TPresets_Manager</name>
    <message>
        <source>Presets Manager</source>
        <translation>Gerenciador de predefinições</translation>
    </message>
    <message>
        <source>Up</source>
        <extracomment>Button: moves the selected preset up the list</extracomment>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <extracomment>Button: moves the selected preset down the list</extracomment>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>Button: keeps the edits of the preset&apos;s title, description and command</extracomment>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds a new preset to the list</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected preset</extracomment>
        <translation>Remover</translation>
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
        <translation>Descrição :</translation>
    </message>
    <message>
        <source>Command :</source>
        <extracomment>A preset&apos;s ffmpeg command</extracomment>
        <translation>Comando :</translation>
    </message>
    <message>
        <source>Save this preset ? </source>
        <extracomment>Asked when another preset is picked while the edits are not saved</extracomment>
        <translation>Salvar esta predefinição? </translation>
    </message>
    <message>
        <source>Another window of the program has saved its presets since this list was read.

Keep both: its new presets are added at the end of this list, then saved.
Overwrite: the file gets this list only, and the other presets are lost.</source>
        <extracomment>&quot;Keep both&quot; and &quot;Overwrite&quot; name the dialog&apos;s buttons</extracomment>
        <translation>Outra janela do programa salvou as predefinições dela depois que esta lista foi lida.

Manter ambas: as novas predefinições dela são adicionadas ao fim desta lista, que então é salva.
Sobrescrever: o arquivo fica só com esta lista, e as outras predefinições são perdidas.</translation>
    </message>
    <message>
        <source>Keep both</source>
        <translation>Manter ambas</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescrever</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Nothing was saved: these fields belong to no preset of the list (none was selected, or it has been removed). Select a preset, then edit it.</source>
        <extracomment>Save in the Presets Manager when the fields hold no preset of the list</extracomment>
        <translation>Nada foi salvo: estes campos não pertencem a nenhuma predefinição da lista (nenhuma estava selecionada, ou ela foi removida). Selecione uma predefinição e depois edite-a.</translation>
    </message>
    <message>
        <source>Fall back to software when a hardware encoder does not work here</source>
        <extracomment>Check box over a preset&apos;s command, right of its label: when the hardware encoder it names fails its trial on this computer, the software encoder of the same format is used instead</extracomment>
        <translation>Recorrer ao software quando um codificador de hardware não funcionar aqui</translation>
    </message>
    <message>
        <source>New From Choices...</source>
        <extracomment>Button: makes a preset from choices (container, encoders, quality...) instead of a typed command</extracomment>
        <translation>Nova a partir de escolhas...</translation>
    </message>
</context>
<context>
    <name>TVideoConversion</name>
    <message>
        <source>Cover art</source>
        <extracomment>What the Trim page&apos;s picture shows for an audio file</extracomment>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Frame at %1</source>
        <extracomment>What the Trim page&apos;s picture shows; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Quadro em %1</translation>
    </message>
    <message>
        <source>No preset selected !</source>
        <translation>Nenhuma predefinição selecionada!</translation>
    </message>
    <message>
        <source>Do you really want to abort ?</source>
        <translation>Deseja mesmo interromper a conversão?</translation>
    </message>
    <message>
        <source>Convertion is running. Abort ?</source>
        <extracomment>Asked when a converting file&apos;s panel is closed (the misspelling is the program&apos;s own)</extracomment>
        <translation>A conversão está em andamento. Interromper?</translation>
    </message>
    <message>
        <source>%1 convertion log.txt</source>
        <extracomment>The name Save Log proposes: %1 is the input&apos;s file name (the misspelling is the program&apos;s own)</extracomment>
        <translation>%1 log de conversão.txt</translation>
    </message>
    <message>
        <source>Chose Folder</source>
        <extracomment>The title of Save Log&apos;s file dialog (the misspelling is the program&apos;s own)</extracomment>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Text file (*.txt)</source>
        <extracomment>The file type in Save Log&apos;s file dialog; keep &quot;(*.txt)&quot;</extracomment>
        <translation>Arquivo de texto (*.txt)</translation>
    </message>
    <message>
        <source>Beginning Time is greater than EndTime</source>
        <translation>O tempo inicial é maior que o tempo final</translation>
    </message>
    <message>
        <source>missing</source>
        <extracomment>On a restored file&apos;s Progress page: the file is not there any more</extracomment>
        <translation>não encontrado</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that aborts the conversion. In a language where the word for &quot;cancel&quot; also means &quot;abort&quot;, say &quot;stop the conversion&quot; here and &quot;go on&quot; on the other.</extracomment>
        <translation>Interromper a conversão</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>abort question</comment>
        <extracomment>The button of &quot;Do you really want to abort ?&quot; that lets the conversion go on</extracomment>
        <translation>Continuar convertendo</translation>
    </message>
    <message>
        <source>The goal %1 does not apply to this preset and was dropped: %2</source>
        <extracomment>Under a waiting file&apos;s progress bar once its preset cannot take its goal: %1 is the goal (&quot;≤ 25 MB&quot;), %2 why not, in a sentence</extracomment>
        <translation>A meta %1 não se aplica a esta predefinição e foi descartada: %2</translation>
    </message>
    <message>
        <source>Goal</source>
        <extracomment>The title of a file&apos;s goal dialog</extracomment>
        <translation>Meta</translation>
    </message>
    <message>
        <source>What the output of %1 is to be:</source>
        <extracomment>Over the choices of a file&apos;s goal dialog; %1 is the file&apos;s name</extracomment>
        <translation>Como deve ser a saída de %1:</translation>
    </message>
    <message>
        <source>Input at %1</source>
        <extracomment>Preview window, under the input&apos;s picture; %1 is a time (hh:mm:ss.fff)</extracomment>
        <translation>Entrada em %1</translation>
    </message>
    <message>
        <source>Sample at %1</source>
        <extracomment>Preview window, under the sample&apos;s picture; %1 is the input&apos;s time it shows (hh:mm:ss.fff)</extracomment>
        <translation>Amostra em %1</translation>
    </message>
    <message>
        <source>This command names no output file : there is no sample to make of it.</source>
        <extracomment>Preview pressed for a preset whose command names no output file (standard output, say)</extracomment>
        <translation>Este comando não indica nenhum arquivo de saída: não há amostra a fazer dele.</translation>
    </message>
    <message>
        <source>There is nothing to preview : the time to convert is empty.</source>
        <extracomment>Preview pressed for a file whose duration is unknown, or whose range starts past its end</extracomment>
        <translation>Não há nada para prever: o tempo a converter está vazio.</translation>
    </message>
    <message>
        <source>Checked: %1 s long</source>
        <extracomment>Under a converted file&apos;s progress bar: its output was decoded whole; %1 is seconds</extracomment>
        <translation>Verificada: %1 s</translation>
    </message>
    <message>
        <source>SSIM %1</source>
        <extracomment>Under a converted file&apos;s progress bar: the whole output measured against the input; %1 is 0..1</extracomment>
        <translation>SSIM %1</translation>
    </message>
    <message>
        <source>quality value %1</source>
        <extracomment>Under a converted file&apos;s progress bar, after its SSIM; %1 is the encoder&apos;s value a quality search chose</extracomment>
        <translation>valor de qualidade %1</translation>
    </message>
    <message>
        <source>Beginning: %1</source>
        <extracomment>Under the Trim page&apos;s first picture; %1 is the range&apos;s beginning (hh:mm:ss)</extracomment>
        <translation>Início: %1</translation>
    </message>
    <message>
        <source>End: %1</source>
        <extracomment>Under the Trim page&apos;s second picture; %1 is the range&apos;s end (hh:mm:ss)</extracomment>
        <translation>Fim: %1</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the beginning</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s beginning opens it</extracomment>
        <translation>Saia (q) no momento que será o início</translation>
    </message>
    <message>
        <source>Quit (q) at the moment to set the end</source>
        <extracomment>The title of ffplay&apos;s window when Set of the range&apos;s end opens it</extracomment>
        <translation>Saia (q) no momento que será o fim</translation>
    </message>
</context>
<context>
    <name>WatchFolders_Frm</name>
    <message>
        <source>Watch Folders</source>
        <extracomment>The title of the window that Menu → Watch Folder... opens</extracomment>
        <translation>Pastas vigiadas</translation>
    </message>
    <message>
        <source>While the window is open, the video and audio files that arrive in these folders are converted on their own, once they are complete.</source>
        <extracomment>Above the list of watched folders</extracomment>
        <translation>Enquanto a janela estiver aberta, os arquivos de vídeo e áudio que chegam a estas pastas são convertidos sozinhos, quando estiverem completos.</translation>
    </message>
    <message>
        <source>Folder</source>
        <extracomment>Columns of the list of watched folders: the folder, the preset its files get, where their outputs go</extracomment>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Output folder</source>
        <translation>Pasta de saída</translation>
    </message>
    <message>
        <source>Folder :</source>
        <extracomment>A label before the folder to watch</extracomment>
        <translation>Pasta :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <extracomment>Button: opens a folder chooser</extracomment>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Preset :</source>
        <extracomment>A label before the list of presets</extracomment>
        <translation>Predefinição :</translation>
    </message>
    <message>
        <source>Output folder :</source>
        <extracomment>A label before the folder the outputs go to</extracomment>
        <translation>Pasta de saída :</translation>
    </message>
    <message>
        <source>As Output Folder... says</source>
        <extracomment>Shown in the empty output folder field</extracomment>
        <translation>Como diz Pasta de saída...</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Button: adds the folder, preset and output folder above to the list</extracomment>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Remove</source>
        <extracomment>Button: removes the selected folder from the list</extracomment>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>Button: closes the window</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no folder: choose the folder to watch.</source>
        <extracomment>%1 is what was typed or chosen as the folder to watch</extracomment>
        <translation>&quot;%1&quot; não é uma pasta: escolha a pasta a vigiar.</translation>
    </message>
    <message>
        <source>%1 is watched already: remove it first to change its preset or output folder.</source>
        <extracomment>%1 is a folder</extracomment>
        <translation>%1 já é vigiada: remova-a primeiro para mudar a predefinição ou a pasta de saída.</translation>
    </message>
</context>
<context>
    <name>WatchRunner</name>
    <message>
        <source>inotify is not available (%1): new files are found by the rescans alone</source>
        <extracomment>--watch: %1 is the system&apos;s reason; the folder is then scanned every minute instead</extracomment>
        <translation>inotify não está disponível (%1): só as varreduras periódicas encontram os arquivos novos</translation>
    </message>
    <message>
        <source>no more inotify watches (fs.inotify.max_user_watches): the files of %1 are found by the rescans alone</source>
        <extracomment>--watch: %1 is a folder&apos;s path; keep fs.inotify.max_user_watches as it is</extracomment>
        <translation>não restam vigilâncias do inotify (fs.inotify.max_user_watches): só as varreduras periódicas encontram os arquivos de %1</translation>
    </message>
    <message>
        <source>cannot note what became of %1</source>
        <extracomment>--watch: %1 is a file&apos;s path and the system&apos;s reason after &quot; : &quot;</extracomment>
        <translation>não é possível anotar o que aconteceu com %1</translation>
    </message>
</context>
<context>
    <name>presets_Unit</name>
    <message>
        <source>Argument out of range</source>
        <extracomment>A presets file with nothing in it that can be read</extracomment>
        <translation>Argumento fora do intervalo</translation>
    </message>
</context>
</TS>
