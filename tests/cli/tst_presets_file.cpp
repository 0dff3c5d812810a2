// The presets file as the command line reads it: the strict check on its own, then the real
// program on damaged files (refused with the fault named, nothing converted), on a good one and on
// one with two presets of the same title.
#include "ProcessWatch.h"
#include "TestEnv.h"

#include "presets/PresetsFileCheck.h"
#include "presets/presets_Unit.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QtTest>

#include <memory>

using PresetsFileCheck::Fault;
using PresetsFileCheck::Found;

namespace {

constexpr int kWait = 120000;

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using TestEnv::readAll;

using TestEnv::writeAll;

// Cheap to run; its output would show that it ran.
const Tpreset kQuick{S("Quick"), S("fast"), S("ffmpeg -i [InputFile] -c:v mpeg4 -an [InpuFilePath]quick[InputFileName].mkv")};
// Differs from kQuick in title and output prefix, and stands before it in the files below, so that
// "Quick" is preset 2 and not simply the first one found.
const Tpreset kOther{S("Other"), QString(), S("ffmpeg -i [InputFile] -c:v mpeg4 -an [InpuFilePath]other[InputFileName].mkv")};

// One preset on one line, so that columns are easy to count: 53 characters for "a" and "c".
QByteArray entry(const QByteArray &title, const QByteArray &command)
{
    // The texts go in unescaped, so a row can pass markup as a title or command. For the columns
    // below: <Presets> takes 9 characters, so a first entry starts at column 10 and one right
    // after entry("a", "c") at 9 + 53 + 1 = 63.
    return "<Preset><Title>" + title + "</Title><Command>" + command + "</Command></Preset>";
}

using Result = ProcessWatch::ProgramRun;

} // namespace

// check() gives bytes straight to PresetsFileCheck and compares each field of the result; the
// other tests put files in a sandbox and start the program, judging it by exit status, both output
// streams and the files left in the work folder. init() and cleanup() give each test function and
// each data row a sandbox of its own.
class tst_presets_file : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
    QString m_binary;

    // Needs a live sandbox, so it can be called only between init() and cleanup(). run() uses the
    // same folder as its working directory.
    QString work(const QString &name) const { return m_sandbox->workDir() + u'/' + name; }

    // Sorted by name, so tests can compare the whole list: an unexpected output makes it differ
    // just as a missing one does. Subfolders and hidden files are not in it.
    QStringList workFiles() const
    {
        return QDir(m_sandbox->workDir()).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    }

    Result run(const QStringList &args) const { return ProcessWatch::runProgram(m_binary, args, m_sandbox->workDir(), kWait); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void check_data();
    void check();
    void badFileRefused_data();
    void badFileRefused();
    void goodFiles();
    void duplicateTitle();
};

void tst_presets_file::initTestCase()
{
    m_binary = ProcessWatch::programBinary();
    // Failing here makes Qt Test skip the tests that follow.
    if (m_binary.isEmpty())
        QFAIL("build the target harvolt-video-converter first");
}

void tst_presets_file::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
}

void tst_presets_file::cleanup()
{
    m_sandbox.reset();
}

void tst_presets_file::check_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Fault>("fault");
    // Line and column count from 1, and 0 in both means that there is no place to name.
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    // The number of the preset that the fault is in, counted from 1, or 0 when it lies outside any
    // preset. The next column counts the presets read whole before the fault, or all of them when
    // there is none: a fault in the second preset gives 2 here and 1 there.
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("presets");
    QTest::addColumn<Found>("found");
    QTest::addColumn<QString>("name"); // the element or field named, or the field `found` is in

    const QByteArray one = entry("a", "c");
    const QString none;

    QTest::newRow("empty") << QByteArray() << Fault::Empty << 0 << 0 << 0 << 0 << Found::Nothing << none;
    // A byte order mark and white space alone count as an empty file, not as bad XML.
    QTest::newRow("mark and blanks") << QByteArray("\xEF\xBB\xBF \r\n\t") << Fault::Empty << 0 << 0 << 0 << 0
                                     << Found::Nothing << none;
    QTest::newRow("not XML") << QByteArray("hello") << Fault::NotXml << 1 << 1 << 0 << 0 << Found::Nothing << none;
    QTest::newRow("tags mismatched") << QByteArray("<Presets>\r\n  " + one + "\r\n</Presetz>\r\n") << Fault::NotXml << 3
                                     << 10 << 0 << 1 << Found::Nothing << none;
    // XML allows one root element, so a second list is bad XML even though both lists are fine by
    // themselves. The first one's preset is still counted.
    QTest::newRow("a second list") << QByteArray("<Presets>" + one + "</Presets>\n<Presets/>") << Fault::NotXml << 2
                                   << 10 << 0 << 1 << Found::Nothing << none;
    QTest::newRow("wrong root") << QByteArray("<List><Item><Title>a</Title><Command>c</Command></Item></List>")
                                << Fault::NotPresets << 1 << 1 << 0 << 0 << Found::Element << S("List");
    QTest::newRow("mark, then wrong root") << QByteArray("\xEF\xBB\xBF\r\n <List/>") << Fault::NotPresets << 2 << 2
                                           << 0 << 0 << Found::Element << S("List");
    // The program's reader takes whatever comes first for the list, and finds no preset in it.
    QTest::newRow("declaration first") << QByteArray("<?xml version=\"1.0\"?>\n<Presets>" + one + "</Presets>")
                                       << Fault::NotPresets << 1 << 1 << 0 << 0 << Found::Declaration << none;
    QTest::newRow("comment first") << QByteArray("\n<!-- mine -->\n<Presets>" + one + "</Presets>")
                                   << Fault::NotPresets << 2 << 1 << 0 << 0 << Found::Comment << none;
    // Anything between presets is one more (empty) preset to the program's reader.
    QTest::newRow("text between presets") << QByteArray("<Presets>" + one + "junk" + one + "</Presets>")
                                          << Fault::Unexpected << 1 << 63 << 0 << 1 << Found::Text << none;
    QTest::newRow("foreign entry") << QByteArray("<Presets><Item/></Presets>") << Fault::Unexpected << 1 << 10 << 0 << 0
                                   << Found::Element << S("Item");
    // The place is that of the foreign element itself: 9 + 8 characters of opening tags and 16 of
    // title put <Group/> at column 34, inside preset 1.
    QTest::newRow("unknown field") << QByteArray("<Presets><Preset><Title>a</Title><Group/></Preset></Presets>")
                                   << Fault::Unexpected << 1 << 34 << 1 << 0 << Found::Element << S("Group");
    // The program's reader stops a field's text at the next markup.
    QTest::newRow("comment in a command")
        << QByteArray("<Presets>" + entry("a", "ffmpeg<!-- x --> -i y") + "</Presets>") << Fault::Unexpected << 1 << 49
        << 1 << 0 << Found::Comment << S("Command");
    QTest::newRow("CDATA in a title") << QByteArray("<Presets>" + entry("<![CDATA[a]]>", "c") + "</Presets>")
                                      << Fault::Unexpected << 1 << 25 << 1 << 0 << Found::Cdata << S("Title");
    QTest::newRow("title twice")
        << QByteArray("<Presets><Preset><Title>a</Title><Title>b</Title><Command>c</Command></Preset></Presets>")
        << Fault::FieldTwice << 1 << 34 << 1 << 0 << Found::Nothing << S("Title");
    // With nothing inside to point at, the place is the list's own tag.
    QTest::newRow("no presets") << QByteArray("<Presets>\r\n</Presets>") << Fault::NoPresets << 1 << 1 << 0 << 0
                                << Found::Nothing << none;
    // A title of blanks counts as none. A missing title or command has no place of its own, so the
    // column is where its preset starts, 63 here and 10 in the next row.
    QTest::newRow("blank title") << QByteArray("<Presets>" + one + entry(" ", "c") + "</Presets>") << Fault::NoTitle
                                 << 1 << 63 << 2 << 1 << Found::Nothing << none;
    QTest::newRow("no command")
        << QByteArray("<Presets><Preset><Title>a</Title><Description>d</Description></Preset></Presets>")
        << Fault::NoCommand << 1 << 10 << 1 << 0 << Found::Nothing << none;
    // The place is the last character there is: 62 for the list's tag and the first entry, then 33
    // up to the end of <Command> and 6 for ffmpeg make 101.
    QTest::newRow("cut off in a command") << QByteArray("<Presets>" + one + "<Preset><Title>b</Title><Command>ffmpeg")
                                          << Fault::CutOff << 1 << 101 << 2 << 1 << Found::Nothing << none;
    QTest::newRow("cut off in a tag") << QByteArray("<Presets>\n<Preset><Title>b</Title><Comm") << Fault::CutOff << 2
                                      << 29 << 1 << 0 << Found::Nothing << none;
    QTest::newRow("cut off between presets") << QByteArray("<Presets>" + one + "\r\n") << Fault::CutOff << 2 << 1
                                             << 0 << 1 << Found::Nothing << none;
    // Well-formed, but the program's reader would take these otherwise.
    QTest::newRow("character reference") << QByteArray("<Presets>" + one + entry("&#233;t&#xE9;", "c") + "</Presets>")
                                         << Fault::Misread << 1 << 63 << 2 << 1 << Found::Nothing << none;
    QTest::newRow("line break in a tag") << QByteArray("<Presets><Preset><Title\n>a</Title><Command>c</Command></Preset>"
                                                       "</Presets>")
                                         << Fault::Misread << 1 << 10 << 1 << 0 << Found::Nothing << none;
    const QString list = QString::fromLatin1("<Presets>" + one + "</Presets>");
    // The encoder writes no byte order mark by default, so the two bytes are put in front by hand.
    // Column 10 is counted in characters; in bytes the preset would start about twice as far in.
    QTest::newRow("UTF-16") << QByteArray("\xFF\xFE" + QStringEncoder(QStringConverter::Utf16LE).encode(list))
                            << Fault::Misread << 1 << 10 << 1 << 0 << Found::Nothing << none;

    // Holds what the writer has to escape (angle brackets, an ampersand, quotes) and a line break
    // in the description, so the row shows that the check accepts what the program itself saves
    // from such texts.
    const Tpreset spaced{S("H.264 <fast> & \"small\""), S("one\r\ntwo"), S("ffmpeg -i [InputFile] -vf 'scale=64:-2' x.mp4")};
    QTest::newRow("the program's own file") << presets_Unit::WritePresetsDocument({kQuick, spaced}) << Fault::None << 0
                                            << 0 << 0 << 2 << Found::Nothing << none;
    // The 11 is the number of presets in data/presets.xml and has to change with it.
    QTest::newRow("the starter presets") << readAll(S(HARVOLT_SOURCE_DIR "/data/presets.xml")) << Fault::None << 0 << 0
                                         << 0 << 11 << Found::Nothing << none;
    // Attributes are accepted on the list, the preset and the title, and a comment is allowed
    // after the list, though one before it is refused above.
    QTest::newRow("attributes, entities, a comment after")
        << QByteArray("\xEF\xBB\xBF<Presets v=\"2\"><Preset id=\"1\"><Title lang=\"en\">a &amp; b</Title><Command>c "
                      "&lt;d&gt;</Command></Preset></Presets>\n<!-- end -->\n")
        << Fault::None << 0 << 0 << 0 << 1 << Found::Nothing << none;
}

void tst_presets_file::check()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Fault, fault);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(int, preset);
    QFETCH(int, presets);
    QFETCH(Found, found);
    QFETCH(QString, name);

    const PresetsFileCheck::Result r = PresetsFileCheck::Check(bytes);
    // The enums are compared as int so that a mismatch prints both numbers.
    QCOMPARE(int(r.fault), int(fault));
    QCOMPARE(r.line, qint64(line));
    QCOMPARE(r.column, qint64(column));
    QCOMPARE(r.preset, preset);
    QCOMPARE(r.presets, presets);
    QCOMPARE(int(r.found), int(found));
    // The "name" column serves two fields of the result. An unexpected element or a repeated field
    // is in r.name, such as "Group" or "Title"; otherwise r.field has the field that the markup
    // was found in, such as "Command" for the comment.
    QCOMPARE(r.found == Found::Element || fault == Fault::FieldTwice ? r.name : r.field, name);
    // The parser's own message is there for bad XML and empty for every other fault, a file that
    // is cut off included.
    QCOMPARE(r.xmlError.isEmpty(), fault != Fault::NotXml);
}

void tst_presets_file::badFileRefused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    // The files that the program's tolerant reader would take a runnable "Quick" from are the
    // ones that would convert if they were not refused.
    const QByteArray good = presets_Unit::WritePresetsDocument({kOther, kQuick});
    QByteArray noise(4096, '\0');
    // A fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    for (char &c : noise)
        c = char(random.bounded(256));

    QTest::newRow("empty") << QByteArray() << S("the file is empty");
    QTest::newRow("random bytes") << noise << S("not well-formed XML at line ");
    QTest::newRow("not XML") << QByteArray(good).replace("</Presets>", "</Presetz>")
                             << S("not well-formed XML at line 12, column 10: Opening and ending tag mismatch.");
    // The search text has no opening bracket, so it changes the closing tag as well as the opening
    // one. The XML stays well-formed and only the root's name is wrong.
    QTest::newRow("wrong root") << QByteArray(good).replace("Presets>", "List>")
                                << S("not a presets file: it begins with <List> (line 1, column 1), not <Presets>");
    // Cuts right after the last command's text. The expected message stops before the column,
    // which would change with the length of the command.
    QTest::newRow("cut off mid-preset") << good.left(good.lastIndexOf("</Command>"))
                                        << S("the file is cut off in preset 2 (it ends at line 10, column ");
    // Opening and closing tags are replaced together, in both presets, so the file stays
    // well-formed; the message names the first one met.
    QTest::newRow("preset without command") << QByteArray(good).replace("<Command>ffmpeg", "<Comment>ffmpeg")
                                                   .replace("mkv</Command>", "mkv</Comment>")
                                            << S("<Comment> in preset 1 (line 5, column 5), which holds only <Title>, "
                                                 "<Description> and <Command>");
    QTest::newRow("no presets") << QByteArray("<Presets>\r\n</Presets>") << S("the file holds no presets");
}

void tst_presets_file::badFileRefused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString presets = work(S("bad.xml"));
    QVERIFY(writeAll(presets, bytes));
    // A clip that could be converted, so that the convert run has work to do if the presets are
    // wrongly accepted.
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, false, S("64x48")).isEmpty());

    const QStringList list{S("--list-presets"), S("--presets"), presets};
    const QStringList convert{S("--convert"), S("--preset"), kQuick.Title, S("--presets"), presets, S("a.mp4")};
    // Listing and converting must refuse the file in the same words, with status 2 and nothing on
    // standard output.
    for (const QStringList &args : {list, convert}) {
        const Result r = run(args);
        QCOMPARE(r.exitCode, 2);
        // Only the start is compared, which lets a row leave out the end of its message, such as a
        // column.
        QVERIFY2(r.err.startsWith(S("harvolt-video-converter: Cannot read the presets of \"%1\" : %2").arg(presets, message)),
                 qPrintable(r.err));
        QCOMPARE(r.out, QString());
        // Only the clip and the bad file are left, so no output was begun, not even a partial one.
        QCOMPARE(workFiles(), QStringList({S("a.mp4"), S("bad.xml")}));
    }
    // A refusal must not make the program create the user's own presets file either.
    QVERIFY(!QFile::exists(m_sandbox->presetsFile()));
}

void tst_presets_file::goodFiles()
{
    // The program's own file, given.
    const QString presets = work(S("good.xml"));
    QVERIFY(TestEnv::writePresets(presets, {kOther, kQuick}));
    const Result given = run({S("--list-presets"), S("--presets"), presets});
    QCOMPARE(given.exitCode, 0);
    // One line per preset, in the order of the file: title, a tab, command. The description is not
    // listed.
    QCOMPARE(given.out, kOther.Title + u'\t' + kOther.Command + u'\n' + kQuick.Title + u'\t' + kQuick.Command + u'\n');
    QCOMPARE(given.err, QString());

    // The user's own list may be empty: nothing to list, nothing wrong.
    QVERIFY(TestEnv::writePresets(m_sandbox->presetsFile(), {}));
    // The same bytes are refused as holding no presets when they are given with --presets, as
    // badFileRefused() checks; here the program finds them in its own place, as the run has no
    // --presets.
    QVERIFY(writeAll(m_sandbox->presetsFile(), "<Presets>\r\n</Presets>"));
    const Result own = run({S("--list-presets")});
    QCOMPARE(own.exitCode, 0);
    QCOMPARE(own.out, QString());
    QCOMPARE(own.err, QString());
}

void tst_presets_file::duplicateTitle()
{
    // Two presets titled "Quick": the first one runs, and the run says which.
    Tpreset second = kQuick;
    // Only the output's name changes, so the files left afterwards show which of the two presets
    // ran.
    second.Command.replace(S("]quick["), S("]second["));
    const QString presets = work(S("twins.xml"));
    QVERIFY(TestEnv::writePresets(presets, {kOther, kQuick, second}));
    QVERIFY(!TestEnv::makeClip(work(S("a.mp4")), 1, false, S("64x48")).isEmpty());

    const Result r = run({S("--convert"), S("--preset"), kQuick.Title, S("--presets"), presets, S("a.mp4")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    // The note goes to standard error and the run still succeeds. The position counts every preset
    // in the file: kOther is 1, so the first "Quick" is preset 2 of 3.
    QVERIFY2(r.err.startsWith(S("harvolt-video-converter: 2 presets are titled \"Quick\" in \"%1\"; the first (preset 2 of "
                                "3) is used\n")
                                  .arg(presets)),
             qPrintable(r.err));
    // There is no second_a.mkv, so the other preset of that title did not run as well.
    QCOMPARE(workFiles(), QStringList({S("a.mp4"), S("quick_a.mkv"), S("twins.xml")}));

    // The list shows them all.
    const Result listed = run({S("--list-presets"), S("--presets"), presets});
    QCOMPARE(listed.exitCode, 0);
    // The tab ties the match to the end of a title, so the text of a command cannot add to the
    // count.
    QCOMPARE(listed.out.count(S("Quick\t")), 2);
}

// Its main() makes a QCoreApplication, so the tests run without a display; the .moc file follows
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(tst_presets_file)
#include "tst_presets_file.moc"
