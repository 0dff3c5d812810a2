/*
 * Pins down how preset lists become XML and back, and how they are loaded from and saved to disk.
 * The format tests pass byte arrays straight to ReadPresetsDocument and WritePresetsDocument,
 * while the file tests open a TestEnv::Sandbox and run LoadPresets and SavePresets on m_store. The
 * saving tests load first, then change the list, save, and inspect the bytes on disk. Slots ending
 * in _data fill tables that the slot of the same name fetches row by row. kExample and
 * examplePresets() hold the same content in two forms, so a change to one needs a change to the
 * other. The last tests check the presets.xml in the source tree and run its commands through
 * ffmpeg.
 */
#include "core/HarvoltError.h"
#include "presets/PresetStore.h"
#include "presets/Types_Unit.h"
#include "presets/presets_Unit.h"

#include "TestEnv.h"

#include <QtTest>

#include <memory>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

using presets_Unit::ReadPresetsDocument;
using presets_Unit::WritePresetsDocument;

// The QList<Tpreset> column in readingRules_data goes through Qt's metatype system, so the element
// type is made known to it here.
Q_DECLARE_METATYPE(Tpreset)

char *toString(const Tpreset &p)
{
    // QCOMPARE prints differing presets through this overload and frees the returned buffer.
    // Passing the three fields in a single arg() call matters: a "%2" inside a title is then left
    // as text instead of being replaced by the next argument.
    return QTest::toString(QStringLiteral("{Title=\"%1\" Description=\"%2\" Command=\"%3\"}")
                               .arg(p.Title, p.Description, p.Command));
}

namespace {

// Fields left out are null strings, which compare equal to the empty strings a reader may return.
// P({}) is therefore the entirely blank entry that many rows expect.
Tpreset P(const QString &title, const QString &description = {}, const QString &command = {})
{
    return Tpreset{title, description, command};
}

// The writer has to match these bytes exactly: CRLF line ends, two spaces per level, a self-closed
// tag for an empty field, and no line break after the last tag. The CRLF inside the first
// description belongs to its value.
const QByteArray kExample = "<Presets>\r\n"
                            "  <Preset>\r\n"
                            "    <Title>Small MP4</Title>\r\n"
                            "    <Description>Video &amp; audio re-encoded\r\n"
                            "Size &lt; 10 MB</Description>\r\n"
                            "    <Command>ffmpeg -i [InputFile] -crf 28 "
                            "[InpuFilePath]small[InputFileName].mp4</Command>\r\n"
                            "  </Preset>\r\n"
                            "  <Preset>\r\n"
                            "    <Title>Sound only</Title>\r\n"
                            "    <Description/>\r\n"
                            "    <Command>ffmpeg -i [InputFile] -vn "
                            "[InpuFilePath]sound[InputFileName].mp3</Command>\r\n"
                            "  </Preset>\r\n"
                            "</Presets>";

QList<Tpreset> examplePresets()
{
    return {P(QStringLiteral("Small MP4"),
              QStringLiteral("Video & audio re-encoded\r\nSize < 10 MB"),
              QStringLiteral("ffmpeg -i [InputFile] -crf 28 [InpuFilePath]small[InputFileName].mp4")),
            P(QStringLiteral("Sound only"), QString(),
              QStringLiteral("ffmpeg -i [InputFile] -vn [InpuFilePath]sound[InputFileName].mp3"))};
}

// One entry "a" wrapped in a container, for rows that only vary what surrounds it.
const QByteArray kOneEntry = "<Presets><Preset><Title>a</Title></Preset></Presets>";

// A failed open gives a marker text instead of an empty array, so a missing file cannot pass for
// an empty one in a comparison.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Tests call this in a new sandbox, where the presets folder is still absent, so they depend on
// the parent folder being made along the way.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    return TestEnv::writeAll(path, bytes);
}

// Runs `call` and returns the HarvoltError's text, or "<no error>".
template<typename F>
QString errorOf(F call)
{
    // Exceptions of other types pass through to Qt Test and fail the test, so comparing the result
    // also fixes the type being thrown.
    try {
        call();
    } catch (const HarvoltError &e) {
        return e.text();
    }
    return QStringLiteral("<no error>");
}

QString starterFile()
{
    // The macro has to expand to a string literal, since it is joined to the rest of the path at
    // compile time. The tests read the file in the source tree itself, so they must not write to
    // it.
    return QStringLiteral(HARVOLT_SOURCE_DIR "/data/presets.xml");
}

} // namespace

// Qt Test finds the private slots by name through the meta-object. A slot with a _data partner
// runs once per row of that table, so renaming one means renaming both.
class tst_presets : public QObject
{
    Q_OBJECT
private slots:
    void init();

    void writesTheExampleByteForByte();
    void fieldRoundTrip_data();
    void fieldRoundTrip();
    void readingRules_data();
    void readingRules();
    void noNodeIsAnError_data();
    void noNodeIsAnError();
    void logsTheContainerName_data();
    void logsTheContainerName();
    void hugeOrDeepInputIsReadInOnePass_data();
    void hugeOrDeepInputIsReadInOnePass();

    void loadWithoutFileAddsNothing();
    void loadAppendsToTheList();
    void loadEmptyFileRaisesAndAddsNothing();
    void loadUnopenableFileRaises_data();
    void loadUnopenableFileRaises();

    void saveEmptyListWritesNothing_data();
    void saveEmptyListWritesNothing();
    void saveCreatesTheFolderAndReadsBack();
    void saveFailureKeepsTheOldFile_data();
    void saveFailureKeepsTheOldFile();

    void starterFileLoadsAndRewritesIdentically();
    void starterPresetsConvert_data();
    void starterPresetsConvert();

private:
    // Each test's own presets, with no file yet.
    std::unique_ptr<PresetStore> m_store;
};

void tst_presets::init()
{
    // Qt Test calls init() before every test function and again before every data row. The new
    // store replaces the old one, so presets left by one row cannot reach the next.
    m_store = std::make_unique<PresetStore>();
}

// Both directions are compared with fixed content. A plain round trip would miss a fault made the
// same way by the writer and the reader, since the two would cancel out.
void tst_presets::writesTheExampleByteForByte()
{
    QCOMPARE(WritePresetsDocument(examplePresets()), kExample);
    QCOMPARE(ReadPresetsDocument(kExample), examplePresets());
}

void tst_presets::fieldRoundTrip_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("line");     // the field's line as written, after its indent
    QTest::addColumn<QString>("readBack");

    const QString T = QStringLiteral("Title"), D = QStringLiteral("Description"),
                  C = QStringLiteral("Command");
    // The value is the four characters "&lt;", not a "<". Its ampersand becomes "&amp;", and
    // reading must undo exactly one level, giving "&lt;" again and not "<".
    QTest::newRow("entity text") << T << "&lt;" << QByteArray("<Title>&amp;lt;</Title>") << "&lt;";
    QTest::newRow("numeric reference") << T << "&#233;" << QByteArray("<Title>&amp;#233;</Title>")
                                       << "&#233;";
    QTest::newRow("markup characters") << T << "a<b>c" << QByteArray("<Title>a&lt;b&gt;c</Title>")
                                       << "a<b>c";
    QTest::newRow("quotes and apostrophes")
        << C << "say \"hi\" it's" << QByteArray("<Command>say &quot;hi&quot; it&apos;s</Command>")
        << "say \"hi\" it's";
    // Escaping the quote before the ampersand would turn its "&quot;" into "&amp;quot;". With the
    // ampersand first, &"&amp; becomes &amp;&quot;&amp;amp; as expected here.
    QTest::newRow("ampersand escaped first") << T << "&\"&amp;"
                                             << QByteArray("<Title>&amp;&quot;&amp;amp;</Title>")
                                             << "&\"&amp;";
    // Writing keeps blanks, but reading drops a text made of nothing else. This row and the next
    // are the ones where the value read back differs from the value written.
    QTest::newRow("one space") << T << " " << QByteArray("<Title> </Title>") << "";
    QTest::newRow("blanks only") << D << " \t\r\n " << QByteArray("<Description> \t\r\n </Description>")
                                 << "";
    // Blanks are dropped only when the whole text is blank; around other text they are part of the
    // value and must not be trimmed.
    QTest::newRow("outer spaces kept") << D << "  middle  "
                                       << QByteArray("<Description>  middle  </Description>")
                                       << "  middle  ";
    QTest::newRow("accented letter") << T << QString::fromUtf8("Vid\xC3\xA9o")
                                     << QByteArray("<Title>Vid\xC3\xA9o</Title>")
                                     << QString::fromUtf8("Vid\xC3\xA9o");
    // The character takes four bytes in UTF-8 and a surrogate pair in QString. It is written as
    // raw UTF-8, not as a numeric reference.
    QTest::newRow("outside the BMP") << T << QString::fromUtf8("\xF0\x9F\x8E\xAC clip")
                                     << QByteArray("<Title>\xF0\x9F\x8E\xAC clip</Title>")
                                     << QString::fromUtf8("\xF0\x9F\x8E\xAC clip");
    QTest::newRow("tab kept") << C << "a\tb" << QByteArray("<Command>a\tb</Command>") << "a\tb";
    // An empty field still gets its line, as a self-closed tag, instead of being left out.
    QTest::newRow("empty") << C << "" << QByteArray("<Command/>") << "";
}

void tst_presets::fieldRoundTrip()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QByteArray, line);
    QFETCH(QString, readBack);

    // The two fields a row does not touch keep these fillers, so a value that lands in the wrong
    // field shows up in the final comparison.
    Tpreset written = P(QStringLiteral("t"), QStringLiteral("d"), QStringLiteral("c"));
    Tpreset expected = written;
    // The last branch takes any other name, so a misspelt field in the table would be tested as
    // Command.
    if (field == u"Title") {
        written.Title = value;
        expected.Title = readBack;
    } else if (field == u"Description") {
        written.Description = value;
        expected.Description = readBack;
    } else {
        written.Command = value;
        expected.Command = readBack;
    }
    const QByteArray bytes = WritePresetsDocument({written});
    // The line break and four-space indent before, and the line break after, make this match the
    // field's whole line and not a piece of a longer one.
    QVERIFY2(bytes.contains("\r\n    " + line + "\r\n"), bytes.constData());
    QCOMPARE(ReadPresetsDocument(bytes), QList<Tpreset>{expected});
}

// The rows describe a lenient reader: malformed input still yields a list, and the expected values
// show which parts survive. An entry without usable fields stays in the list as a blank preset, so
// counts matter as much as contents.
void tst_presets::readingRules_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QList<Tpreset>>("expected");

    const QString a = QStringLiteral("a"), b = QStringLiteral("b");
    QTest::newRow("example") << kExample << examplePresets();

    // Only the first top-level node counts; anything before the container hides it.
    QTest::newRow("declaration first")
        << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + kOneEntry) << QList<Tpreset>{};
    QTest::newRow("comment first") << QByteArray("<!-- mine -->\r\n" + kOneEntry) << QList<Tpreset>{};
    QTest::newRow("doctype first") << QByteArray("<!DOCTYPE Presets>" + kOneEntry) << QList<Tpreset>{};
    QTest::newRow("cdata first") << QByteArray("<![CDATA[x]]>" + kOneEntry) << QList<Tpreset>{};
    QTest::newRow("stray text first") << QByteArray("hello " + kOneEntry) << QList<Tpreset>{};
    // One BOM at the start is skipped. The second is ordinary text, which becomes the first
    // top-level node and hides the container.
    QTest::newRow("second BOM is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF" + kOneEntry)
                                        << QList<Tpreset>{};
    QTest::newRow("BOM and blanks before the container")
        << QByteArray("\xEF\xBB\xBF \r\n\t" + kOneEntry) << QList<Tpreset>{P(a)};
    // A closing tag with nothing open creates no node, so the container is still the first one.
    QTest::newRow("closing tag before the container")
        << QByteArray("</stray>" + kOneEntry) << QList<Tpreset>{P(a)};
    QTest::newRow("second top-level element ignored")
        << QByteArray(kOneEntry + "<Presets><Preset><Title>b</Title></Preset></Presets>")
        << QList<Tpreset>{P(a)};
    QTest::newRow("self-closing container")
        << QByteArray("<Presets/><Preset><Title>a</Title></Preset>") << QList<Tpreset>{};
    QTest::newRow("names of container and entries play no part")
        << QByteArray("<List><Item><Title>a</Title></Item></List>") << QList<Tpreset>{P(a)};
    QTest::newRow("empty container") << QByteArray("<Presets>\r\n</Presets>") << QList<Tpreset>{};

    // Every child of the container is one entry, whatever its kind.
    QTest::newRow("comment between entries")
        << QByteArray("<Presets><Preset><Title>a</Title></Preset><!-- x --><Preset><Title>b</Title>"
                      "</Preset></Presets>")
        << QList<Tpreset>{P(a), P({}), P(b)};
    // Text between entries counts as a child and gives a blank preset. The line breaks and indents
    // between the entries of kExample do not, because blanks alone make no node.
    QTest::newRow("stray text between entries")
        << QByteArray("<Presets><Preset><Title>a</Title></Preset> junk <Preset><Title>b</Title>"
                      "</Preset></Presets>")
        << QList<Tpreset>{P(a), P({}), P(b)};
    QTest::newRow("empty element entry")
        << QByteArray("<Presets><Preset/><Preset><Title>b</Title></Preset></Presets>")
        << QList<Tpreset>{P({}), P(b)};
    // The ">" inside the quoted entity value must not end the doctype. If it did, the leftover
    // characters would count as stray text and add a second blank entry.
    QTest::newRow("doctype with internal subset as entry")
        << QByteArray("<Presets><!DOCTYPE x [ <!ENTITY e \"v>\"> ]><Preset><Title>a</Title></Preset>"
                      "</Presets>")
        << QList<Tpreset>{P({}), P(a)};
    // mid(9) cuts the nine characters of "<Presets>" off kOneEntry, leaving the entry and the
    // closing tag to follow the new opening.
    QTest::newRow("processing instruction as entry")
        << QByteArray("<Presets><?Title x?>" + kOneEntry.mid(9)) << QList<Tpreset>{P({}), P(a)};
    // Text directly after the container's opening tag is its own text, not a child, so it adds no
    // blank entry. The same kind of text after an entry does.
    QTest::newRow("container's own text is no entry")
        << QByteArray("<Presets>junk" + kOneEntry.mid(9)) << QList<Tpreset>{P(a)};

    // Fields: direct children named exactly Title, Description, Command.
    QTest::newRow("later duplicate wins")
        << QByteArray("<Presets><Preset><Title>a</Title><Title>b</Title></Preset></Presets>")
        << QList<Tpreset>{P(b)};
    // The later tag replaces the value even when it is empty, so the earlier "a" must not survive
    // as a fallback.
    QTest::newRow("later empty duplicate wins")
        << QByteArray("<Presets><Preset><Title>a</Title><Title/></Preset></Presets>")
        << QList<Tpreset>{P({})};
    QTest::newRow("lower-case name ignored")
        << QByteArray("<Presets><Preset><title>a</title><Command>c</Command></Preset></Presets>")
        << QList<Tpreset>{P({}, {}, QStringLiteral("c"))};
    QTest::newRow("missing field is empty, not carried over")
        << QByteArray("<Presets><Preset><Title>a</Title><Description>d</Description><Command>c"
                      "</Command></Preset><Preset><Title>b</Title></Preset></Presets>")
        << QList<Tpreset>{P(a, QStringLiteral("d"), QStringLiteral("c")), P(b)};
    QTest::newRow("deeper descendants ignored")
        << QByteArray("<Presets><Preset><Group><Title>x</Title></Group><Command>c</Command></Preset>"
                      "</Presets>")
        << QList<Tpreset>{P({}, {}, QStringLiteral("c"))};
    // Closing tags are not matched by name. Here </x> closes Title, </y> closes Command and </z>
    // closes the first Preset, so the next Preset is a second entry and not a child of the first.
    QTest::newRow("closing tags close whatever is open")
        << QByteArray("<Presets><Preset><Title>a</x><Command>c</y></z><Preset><Title>b</Title>"
                      "</Preset></Presets>")
        << QList<Tpreset>{P(a, {}, QStringLiteral("c")), P(b)};
    QTest::newRow("attributes and spaced empty tags")
        << QByteArray("<Presets v=\"2\"><Preset id=\"1\"><Title lang=\"en\">a</Title><Command />"
                      "</Preset></Presets>")
        << QList<Tpreset>{P(a)};
    // The tab becomes part of the name, so the tag is "Title" plus a tab and matches no field. The
    // entry itself still counts.
    QTest::newRow("name ends at a space only")
        << QByteArray("<Presets><Preset><Title\t>a</Title></Preset></Presets>") << QList<Tpreset>{P({})};

    // A field's text: up to the next "<", five entities, blanks-only dropped.
    QTest::newRow("entities decoded in order")
        << QByteArray("<Presets><Preset><Title>&amp;lt; &lt;&gt;&quot;&apos;&amp;</Title></Preset>"
                      "</Presets>")
        << QList<Tpreset>{P(QStringLiteral("&lt; <>\"'&"))};
    QTest::newRow("other references kept")
        << QByteArray("<Presets><Preset><Title>&#233; &#xE9; &nbsp;</Title></Preset></Presets>")
        << QList<Tpreset>{P(QStringLiteral("&#233; &#xE9; &nbsp;"))};
    // The field's text is "a", since the CDATA section starts with "<". Neither its content nor
    // the "c" after it is joined on.
    QTest::newRow("text stops at the next markup")
        << QByteArray("<Presets><Preset><Title>a<![CDATA[b]]>c</Title></Preset></Presets>")
        << QList<Tpreset>{P(a)};
    QTest::newRow("raw apostrophes and quotes accepted")
        << QByteArray("<Presets><Preset><Title>it's \"x\" > y</Title></Preset></Presets>")
        << QList<Tpreset>{P(QStringLiteral("it's \"x\" > y"))};
    // The lone 0xFF and the cut-off 0xC3 sequence each become one U+FFFD. The literal is split
    // before "b" because "b" would otherwise be read as another hex digit of the escape.
    QTest::newRow("invalid UTF-8 replaced")
        << QByteArray("<Presets><Preset><Title>a\xFF\xC3" "b</Title></Preset></Presets>")
        << QList<Tpreset>{P(QStringLiteral("a\uFFFD\uFFFDb"))};
    // The length is passed explicitly because a QByteArray built from a plain C string would stop
    // at the embedded NUL. The minus one drops the literal's own terminator.
    static const char withNul[] = "<Presets><Preset><Title>a\0b</Title></Preset></Presets>";
    QTest::newRow("NUL kept") << QByteArray(withNul, sizeof withNul - 1)
                              << QList<Tpreset>{P(QStringView(u"a\0b", 3).toString())};

    // Truncated files still give what they hold.
    QTest::newRow("unterminated element")
        << QByteArray("<Presets><Preset><Title>a</Title><Command>ffmpeg -i x")
        << QList<Tpreset>{P(a, {}, QStringLiteral("ffmpeg -i x"))};
    // A tag cut off in its name fills no field, and the title read before it is kept.
    QTest::newRow("unterminated tag") << QByteArray("<Presets><Preset><Title>a</Title><Comm")
                                      << QList<Tpreset>{P(a)};
    // chopped(10) removes the closing "</Presets>", so the comment opens inside the container. It
    // counts as one blank entry, and the preset written inside it is never seen.
    QTest::newRow("unterminated comment swallows the rest")
        << QByteArray(kOneEntry.chopped(10) + "<!-- <Preset><Title>b</Title></Preset></Presets>")
        << QList<Tpreset>{P(a), P({})};
}

void tst_presets::readingRules()
{
    QFETCH(QByteArray, document);
    QFETCH(QList<Tpreset>, expected);
    QCOMPARE(ReadPresetsDocument(document), expected);
}

// These documents hold no node at all, which is an error, unlike an empty container, which reads
// as an empty list. Closing tags alone do not count as nodes.
void tst_presets::noNodeIsAnError_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("blanks") << QByteArray(" \r\n\t \n");
    QTest::newRow("BOM only") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("BOM and blanks") << QByteArray("\xEF\xBB\xBF\r\n  ");
    QTest::newRow("closing tags only") << QByteArray("</a>\r\n</b></");
}

void tst_presets::noNodeIsAnError()
{
    QFETCH(QByteArray, document);
    QCOMPARE(errorOf([&] { ReadPresetsDocument(document); }), QStringLiteral("Argument out of range"));
}

// The message is the name of the first top-level node, whatever its kind. A declaration ahead of
// the container therefore logs "xml" and not "Presets".
void tst_presets::logsTheContainerName_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("logged");
    QTest::newRow("container") << kExample << "Presets";
    QTest::newRow("comment") << QByteArray("<!-- c -->" + kExample) << "";
    QTest::newRow("declaration") << QByteArray("<?xml version=\"1.0\"?>" + kExample) << "xml";
}

void tst_presets::logsTheContainerName()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, logged);
    // Qt Test fails the test if an announced message never arrives, so this call is the actual
    // check. It has to come before the read that produces the message.
    QTest::ignoreMessage(QtDebugMsg, logged.toUtf8().constData());
    ReadPresetsDocument(document);
}

// The sizes are chosen so that recursion per nesting level would exhaust the stack, and rescanning
// the rest of the input at each tag would take far too long. Smaller inputs would let both pass.
void tst_presets::hugeOrDeepInputIsReadInOnePass_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("firstTitle");

    const QByteArray head = "<Presets><Preset><Title>a</Title>";
    QTest::newRow("a million open elements") << head + QByteArray("<x>").repeated(1000000) << 1 << "a";
    // 300000 of the closing tags match the <x> elements and the extra one closes the first Preset.
    // The second Preset is thus a new entry, giving a count of 2.
    QTest::newRow("deep nesting then closed")
        << head + QByteArray("<x>").repeated(300000) + QByteArray("</x>").repeated(300001)
               + "<Preset><Title>b</Title></Preset></Presets>"
        << 2 << "a";
    // The only "[" sits at the very end. A reader that searched for an internal subset from every
    // doctype without bounding the search would run through the remaining input 300000 times.
    QTest::newRow("many short document types")
        << head + QByteArray("<!DOCTYPE a>").repeated(300000) + "[" << 1 << "a";
    QTest::newRow("many unterminated openers") << head + QByteArray("<").repeated(2000000) << 1 << "a";
    QTest::newRow("huge entity-laden title")
        << "<Presets><Preset><Title>" + QByteArray("&amp;lt;&quot;").repeated(500000) + "</Title>"
        << 1 << QString("&lt;\"").repeated(500000);
    QTest::newRow("many entries")
        << "<Presets>" + QByteArray("<P><Title>a</Title><Command>c</Command></P>").repeated(200000)
        << 200000 << "a";
}

void tst_presets::hugeOrDeepInputIsReadInOnePass()
{
    QFETCH(QByteArray, document);
    QFETCH(int, count);
    QFETCH(QString, firstTitle);
    const QList<Tpreset> presets = ReadPresetsDocument(document);
    // QCOMPARE returns from the function on a mismatch, so first() below is not reached with an
    // empty list.
    QCOMPARE(presets.size(), count);
    QCOMPARE(presets.first().Title, firstTitle);
}

void tst_presets::loadWithoutFileAddsNothing()
{
    TestEnv::Sandbox sandbox;
    // A preset already in the list shows whether loading clears or alters what was there; the
    // later load tests use the same device.
    m_store->PresetArray() = {P(QStringLiteral("kept"))};
    presets_Unit::LoadPresets(*m_store);
    QCOMPARE(m_store->PresetsFileName(), sandbox.presetsFile());
    QCOMPARE(m_store->PresetArray(), QList<Tpreset>{P(QStringLiteral("kept"))});

    // A link to nowhere is no file either.
    QVERIFY(QDir().mkpath(QFileInfo(sandbox.presetsFile()).absolutePath()));
    // The first argument is the target, which does not exist, and the second is where the link
    // goes. The folder has to be made beforehand, as a new sandbox has none.
    QVERIFY(QFile::link(sandbox.workDir() + QStringLiteral("/missing.xml"), sandbox.presetsFile()));
    presets_Unit::LoadPresets(*m_store);
    QCOMPARE(m_store->PresetArray().size(), 1);
}

// Loading neither clears the list nor drops duplicates: one preset kept plus two loaded twice
// makes five, in that order.
void tst_presets::loadAppendsToTheList()
{
    TestEnv::Sandbox sandbox;
    QVERIFY(writeFile(sandbox.presetsFile(), kExample));
    m_store->PresetArray() = {P(QStringLiteral("kept"))};
    presets_Unit::LoadPresets(*m_store);
    presets_Unit::LoadPresets(*m_store);
    QCOMPARE(m_store->PresetArray(),
             QList<Tpreset>{P(QStringLiteral("kept"))} + examplePresets() + examplePresets());
}

// A file that exists but is empty is an error, while an absent one is silently accepted. The list
// must come out unchanged in both cases.
void tst_presets::loadEmptyFileRaisesAndAddsNothing()
{
    TestEnv::Sandbox sandbox;
    QVERIFY(writeFile(sandbox.presetsFile(), QByteArray()));
    m_store->PresetArray() = {P(QStringLiteral("kept"))};
    QCOMPARE(errorOf([this] { presets_Unit::LoadPresets(*m_store); }), QStringLiteral("Argument out of range"));
    QCOMPARE(m_store->PresetArray(), QList<Tpreset>{P(QStringLiteral("kept"))});
}

void tst_presets::loadUnopenableFileRaises_data()
{
    QTest::addColumn<bool>("asDirectory");
    QTest::newRow("folder in the file's place") << true;
    QTest::newRow("no read permission") << false;
}

void tst_presets::loadUnopenableFileRaises()
{
    QFETCH(bool, asDirectory);
    // Permission bits do not stop root from reading, so the load would succeed and the row would
    // fail for no good reason.
    if (!asDirectory && geteuid() == 0)
        QSKIP("root reads any file");
    TestEnv::Sandbox sandbox;
    const QString path = sandbox.presetsFile();
    if (asDirectory) {
        QVERIFY(QDir().mkpath(path));
    } else {
        QVERIFY(writeFile(path, kExample));
        // With write permission alone the file is still found, but opening it for reading fails.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    }
    m_store->PresetArray() = {P(QStringLiteral("kept"))};
    const QString error = errorOf([this] { presets_Unit::LoadPresets(*m_store); });
    const QString start = QStringLiteral("Cannot open file \"%1\". ").arg(path);
    // The reason after the fixed start comes from the system and can vary, so the check asks only
    // that some text follows.
    QVERIFY2(error.startsWith(start) && error.size() > start.size(), qPrintable(error));
    QCOMPARE(m_store->PresetArray(), QList<Tpreset>{P(QStringLiteral("kept"))});
}

void tst_presets::saveEmptyListWritesNothing_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("no folder yet") << false;
    QTest::newRow("file kept") << true;
}

// Saving an empty list leaves the disk alone: no folder is created, and an existing file keeps its
// old presets instead of being emptied.
void tst_presets::saveEmptyListWritesNothing()
{
    QFETCH(bool, fileExists);
    TestEnv::Sandbox sandbox;
    if (fileExists)
        QVERIFY(writeFile(sandbox.presetsFile(), kExample));
    presets_Unit::LoadPresets(*m_store);
    // In the "file kept" row the load has just added two presets, so they must be removed for the
    // save to see an empty list.
    m_store->PresetArray().clear();
    presets_Unit::SavePresets(*m_store);
    if (fileExists)
        QCOMPARE(readFile(sandbox.presetsFile()), kExample);
    else
        QVERIFY(!QFileInfo::exists(QFileInfo(sandbox.presetsFile()).absolutePath()));
}

void tst_presets::saveCreatesTheFolderAndReadsBack()
{
    TestEnv::Sandbox sandbox;
    presets_Unit::LoadPresets(*m_store);
    // Loading alone must not create the folder; that is left to the save below.
    QVERIFY(!QFileInfo::exists(QFileInfo(sandbox.presetsFile()).absolutePath()));
    m_store->PresetArray() = examplePresets();
    presets_Unit::SavePresets(*m_store);
    QCOMPARE(readFile(sandbox.presetsFile()), kExample);

    // Saving again replaces the file rather than adding to it.
    m_store->PresetArray().removeFirst();
    presets_Unit::SavePresets(*m_store);
    // Loading appends, so without this the list would hold the preset twice and hide what the file
    // really contains.
    m_store->PresetArray().clear();
    presets_Unit::LoadPresets(*m_store);
    QCOMPARE(m_store->PresetArray(), examplePresets().mid(1));
}

void tst_presets::saveFailureKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("folder is a regular file") << "file as folder";
    QTest::newRow("write fails midway") << "size limit";
    QTest::newRow("read-only folder") << "read-only";
}

// Each row makes SavePresets fail in a different way, then checks the error text and that the
// earlier content is still there byte for byte.
void tst_presets::saveFailureKeepsTheOldFile()
{
    QFETCH(QString, how);
    if (how == u"read-only" && geteuid() == 0)
        QSKIP("root writes into any folder");
    TestEnv::Sandbox sandbox;
    const QString path = sandbox.presetsFile();
    const QString folder = QFileInfo(path).absolutePath();
    QByteArray before = kExample;
    if (how == u"file as folder") {
        // A regular file now sits where the folder should be, so the folder cannot be created.
        // That file becomes the content that must survive.
        before = "not a folder";
        QVERIFY(writeFile(folder, before));
    } else {
        QVERIFY(writeFile(path, before));
    }
    presets_Unit::LoadPresets(*m_store);
    m_store->PresetArray().clear();
    // The descriptions alone come to 20000 characters, far beyond the 1024 bytes allowed in the
    // size limit row, so the write is sure to hit the limit.
    for (int i = 0; i < 200; ++i)
        m_store->PresetArray().append(P(QStringLiteral("preset %1").arg(i), QString(100, u'd'),
                                         QStringLiteral("ffmpeg -i [InputFile] out.mkv")));

    QString error;
    if (how == u"size limit") {
        // Files may not grow past 1 KB while saving: the new content cannot be completed.
        rlimit old{};
        QVERIFY(getrlimit(RLIMIT_FSIZE, &old) == 0);
        // Crossing the file size limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write returns an error that SavePresets can report.
        const sighandler_t oldHandler = signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged
        // process may raise the soft one again afterwards.
        rlimit small = old;
        small.rlim_cur = 1024;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
        error = errorOf([this] { presets_Unit::SavePresets(*m_store); });
        // The limit and the handler are put back before anything is checked, because a failing
        // QVERIFY returns at once and would leave later tests under the 1 KB limit.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
    } else if (how == u"read-only") {
        // The presets file itself stays writable. The expected "create" error therefore comes from
        // making a new file in the folder, not from opening the old one.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        error = errorOf([this] { presets_Unit::SavePresets(*m_store); });
        // Write permission is restored before the checks, so that the folder's contents can be
        // removed even if one of them fails.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    } else {
        error = errorOf([this] { presets_Unit::SavePresets(*m_store); });
    }

    // The message names the final presets path in all three cases, and says "write" only when the
    // failure comes after the file was created.
    const QString start = QStringLiteral("Cannot %1 file \"%2\". ")
                              .arg(how == u"size limit" ? QStringLiteral("write") : QStringLiteral("create"), path);
    QVERIFY2(error.startsWith(start) && error.size() > start.size(), qPrintable(error));
    if (how == u"file as folder") {
        QCOMPARE(readFile(folder), before);
    } else {
        QCOMPARE(readFile(path), before);
        // Hidden and system entries are listed too, so a partly written temporary file left behind
        // by the failed save would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("presets.xml")});
    }
}

// The starter file must already be in the writer's exact form, including CRLF line ends, escapes
// and no final line break. Editing it with a tool that changes any of these breaks the last
// comparison.
void tst_presets::starterFileLoadsAndRewritesIdentically()
{
    const QByteArray bytes = readFile(starterFile());
    const QList<Tpreset> presets = ReadPresetsDocument(bytes);
    QVERIFY(presets.size() >= 6);
    QStringList titles;
    for (const Tpreset &p : presets) {
        QVERIFY2(!p.Title.isEmpty() && !p.Command.isEmpty() && !p.Description.isEmpty(),
                 qPrintable(p.Title));
        // Titles also serve as row names in starterPresetsConvert_data, so duplicates would make a
        // failing row hard to tell apart.
        QVERIFY2(!titles.contains(p.Title), qPrintable(p.Title));
        titles << p.Title;
        const QStringList words = p.Command.split(u' ');
        QVERIFY2(p.Command.startsWith(QStringLiteral("ffmpeg -i [InputFile] ")), qPrintable(p.Command));
        // The program refuses to overwrite outputs itself; -y would defeat that.
        QVERIFY2(!words.contains(QStringLiteral("-y")), qPrintable(p.Command));
        // Splitting on a space turns a double space into an empty word, which
        // starterPresetsConvert would pass to ffmpeg as an empty argument.
        QVERIFY2(!words.contains(QString()), qPrintable(p.Command)); // single spaces only
        // The output has to be the last word, because starterPresetsConvert takes the last
        // argument as the file to examine.
        QVERIFY2(words.last().startsWith(QStringLiteral("[InpuFilePath]"))
                     && words.last().contains(QStringLiteral("[InputFileName].")),
                 qPrintable(p.Command));
    }
    QCOMPARE(WritePresetsDocument(presets), bytes);
}

// The rows come from the starter file itself, so a preset added there is tested without any change
// here.
void tst_presets::starterPresetsConvert_data()
{
    QTest::addColumn<QString>("command");
    const QList<Tpreset> presets = ReadPresetsDocument(readFile(starterFile()));
    for (const Tpreset &p : presets)
        QTest::newRow(qPrintable(p.Title)) << p.Command;
}

void tst_presets::starterPresetsConvert()
{
    QFETCH(QString, command);
    if (!TestEnv::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    QTemporaryDir dir;
    // The space in the clip's name is deliberate: it shows that a path with blanks still reaches
    // ffmpeg as one argument.
    const QString input = TestEnv::makeClip(dir.filePath(QStringLiteral("my clip.mp4")), 1);
    QVERIFY(!input.isEmpty());

    // Placeholders expanded by hand: the input path, its folder with a trailing "/", and
    // "_" plus the base name with spaces as "_". Each word stays one argument.
    QStringList args;
    // The command is split before the placeholders are replaced. The other way round, the space in
    // "my clip.mp4" would break the input path in two.
    for (QString word : command.split(u' ')) {
        word.replace(QStringLiteral("[InputFile]"), input);
        word.replace(QStringLiteral("[InpuFilePath]"), dir.path() + u'/');
        // The closing bracket keeps [InputFile] from matching inside [InputFileName], so the order
        // of replacements does not matter. As an example, "[InpuFilePath]small[InputFileName].mp4"
        // becomes "small_my_clip.mp4" in the temporary folder.
        word.replace(QStringLiteral("[InputFileName]"), QStringLiteral("_my_clip"));
        args << word;
    }
    // The first word is the program, so it is taken off the list; left in, it would be passed to
    // ffmpeg as an argument.
    const QString program = args.takeFirst();
    const QString output = args.last();
    // Starting from a nonzero value means a run that never stores an exit code cannot pass as a
    // success.
    int rc = -1;
    const QString log = TestEnv::runTool(program, QStringList{QStringLiteral("-hide_banner")} + args,
                                         &rc, 120000);
    QVERIFY2(rc == 0, qPrintable(log));
    // A zero exit code alone does not prove that media was written, so the output must also have a
    // measurable duration.
    QVERIFY2(TestEnv::probeDuration(output) > 0.5, qPrintable(output));
}

// This main creates a QCoreApplication without a GUI, so the tests run without a display. The moc
// file is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(tst_presets)
#include "tst_presets.moc"
