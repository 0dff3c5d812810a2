/*
 * Checks that integers and texts written by name come back from one JSON file, and that missing,
 * damaged or wrongly typed contents read as 0 or an empty text. QtTest calls init and cleanup
 * around each test row, so every row has its own sandbox and starts without a settings file. Tests
 * write through the store or put raw bytes at its path, then compare what the store reads with
 * what the file holds. The window place goes through the same file, while its fitting takes the
 * screens as an argument and so needs no display.
 */
#include "core/Registry_Unit.h"
#include "core/WindowPlace.h"

#include "TestEnv.h"

#include <QtTest>

#include <limits>
#include <memory>
#include <unistd.h>

using namespace Registry_Unit;

namespace {
QString S(const char *utf8) { return QString::fromUtf8(utf8); }

using TestEnv::readAll;

using TestEnv::writeAll;

// Reads the file without the store, to show the form in which a value was kept. A file that is
// missing or does not parse gives an empty object, so a lookup in it yields an undefined value and
// the caller's check fails.
QJsonObject storedObject(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}
} // namespace

class tst_settings : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    // Location and first use
    void fileLocation();
    void neverWritten();

    // Round trips
    void integerRoundTrip_data();
    void integerRoundTrip();
    void stringRoundTrip_data();
    void stringRoundTrip();
    void valuesKeptSideBySide();
    void kindReplacedByWrite();

    // Values stored by hand
    void storedKinds_data();
    void storedKinds();

    // Damaged files and safe writes
    void corruptFile_data();
    void corruptFile();
    void readNeverChangesValues();
    void writeReplacesFileAtomically();
    void unwritableFolderDropsWrite();

    // The main window's place
    void windowPlaceRoundTrip();
    void windowPlaceFitted_data();
    void windowPlaceFitted();

private:
    std::unique_ptr<TestEnv::Sandbox> m_sandbox;
};

void tst_settings::init()
{
    m_sandbox = std::make_unique<TestEnv::Sandbox>();
    // Every failure of the store is silent.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_settings::cleanup()
{
    // Dropped here and not by the next init, where make_unique would build the new sandbox before
    // the assignment destroyed the old one.
    m_sandbox.reset();
}

void tst_settings::fileLocation()
{
    QCOMPARE(SettingsFileName(), m_sandbox->settingsFile());
    WriteRegistryInteger(S("Left"), 5);
    QVERIFY(QFileInfo::exists(m_sandbox->settingsFile()));
}

void tst_settings::neverWritten()
{
    // The sandbox must not bring the settings folder with it; otherwise the reads below would not
    // be tried on a first start.
    const QString folder = QFileInfo(m_sandbox->settingsFile()).absolutePath();
    QVERIFY(!QFileInfo::exists(folder));
    QCOMPARE(ReadRegistryInteger(S("Left")), 0);
    QCOMPARE(ReadRegistryInteger(S("Top")), 0);
    QCOMPARE(ReadRegistryString(S("LastFolder")), QString());
    QCOMPARE(ReadRegistryString(S("LastPreset")), QString());
    // A read may make the folder but writes no file.
    QVERIFY(!QFileInfo::exists(m_sandbox->settingsFile()));
}

void tst_settings::integerRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("negative window edge") << S("Left") << -1200;
    // 0 is also what a name that was never written gives, so a caller cannot tell the two apart by
    // the value.
    QTest::newRow("zero") << S("Top") << 0;
    QTest::newRow("positive") << S("Top") << 768;
    QTest::newRow("smallest") << S("Left") << std::numeric_limits<qint32>::min();
    QTest::newRow("largest") << S("Left") << std::numeric_limits<qint32>::max();
}

void tst_settings::integerRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    WriteRegistryInteger(name, value);
    QCOMPARE(ReadRegistryInteger(name), value);
    // An integer is not a text.
    QCOMPARE(ReadRegistryString(name), QString());
}

void tst_settings::stringRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("folder") << S("LastFolder") << S("/home/u/Videos/") << S("/home/u/Videos/");
    // A null text must still reach the file as a JSON string: the isString() check at the end of
    // stringRoundTrip refuses a name that is absent or holds null.
    QTest::newRow("empty text") << S("LastPreset") << QString() << QString();
    QTest::newRow("spaces and accents") << S("LastPreset") << S(" MP4 \xe2\x80\x93 caf\xc3\xa9 ")
                                        << S(" MP4 \xe2\x80\x93 caf\xc3\xa9 ");
    QTest::newRow("percent signs kept") << S("LastFolder") << S("%HOME%/x") << S("%HOME%/x");
    QTest::newRow("backslashes and quotes") << S("LastFolder") << S("C:\\a \"b\"\\") << S("C:\\a \"b\"\\");
    // Joined from pieces because S() takes a C string and would itself stop at the NUL. The store
    // keeps "ab" and drops the rest.
    QTest::newRow("NUL cuts the text") << S("LastPreset") << QString(S("ab") + QChar(u'\0') + S("cd")) << S("ab");
    QTest::newRow("digits stay text") << S("LastPreset") << S("42") << S("42");
}

void tst_settings::stringRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    WriteRegistryString(name, value);
    QCOMPARE(ReadRegistryString(name), expected);
    // A text is not an integer, whatever digits it holds.
    QCOMPARE(ReadRegistryInteger(name), 0);
    QVERIFY(storedObject(m_sandbox->settingsFile()).value(name).isString());
}

void tst_settings::valuesKeptSideBySide()
{
    WriteRegistryInteger(S("Left"), -1200);
    WriteRegistryInteger(S("Top"), 30);
    WriteRegistryString(S("LastFolder"), S("/media/clips/"));
    WriteRegistryString(S("LastPreset"), S("MP4 H.264"));
    // Writes the same name a second time. The file holds all the names together, so this write has
    // to carry the other three over unchanged.
    WriteRegistryInteger(S("Top"), 31);
    QCOMPARE(ReadRegistryInteger(S("Left")), -1200);
    QCOMPARE(ReadRegistryInteger(S("Top")), 31);
    QCOMPARE(ReadRegistryString(S("LastFolder")), S("/media/clips/"));
    QCOMPARE(ReadRegistryString(S("LastPreset")), S("MP4 H.264"));
    const QJsonObject stored = storedObject(m_sandbox->settingsFile());
    QCOMPARE(stored.value(S("Left")), QJsonValue(-1200));
    QCOMPARE(stored.value(S("LastPreset")), QJsonValue(S("MP4 H.264")));
}

void tst_settings::kindReplacedByWrite()
{
    // The same digits in both kinds, so only the kind can decide which read finds them. A name
    // holds one value: the later write removes the earlier kind instead of standing beside it.
    WriteRegistryString(S("Left"), S("100"));
    WriteRegistryInteger(S("Left"), 100);
    QCOMPARE(ReadRegistryInteger(S("Left")), 100);
    QCOMPARE(ReadRegistryString(S("Left")), QString());

    WriteRegistryInteger(S("LastFolder"), 7);
    WriteRegistryString(S("LastFolder"), S("/x/"));
    QCOMPARE(ReadRegistryString(S("LastFolder")), S("/x/"));
    QCOMPARE(ReadRegistryInteger(S("LastFolder")), 0);
}

// Each row gives the result of both reads on the same stored value. At most one of them finds
// something; the other gives its empty answer, 0 or an empty text.
void tst_settings::storedKinds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("integer");
    QTest::addColumn<QString>("text");
    QTest::newRow("Left as text") << QByteArray(R"({"Left": "100"})") << S("Left") << 0 << S("100");
    QTest::newRow("LastFolder as number") << QByteArray(R"({"LastFolder": 5})") << S("LastFolder") << 5 << QString();
    // A fraction is refused as a whole, neither rounded to 2 nor cut to 1.
    QTest::newRow("fraction") << QByteArray(R"({"Left": 1.5})") << S("Left") << 0 << QString();
    // This is 2 to the power of 32, too large for an int. It reads as 0 and is not held at the
    // largest int, 2147483647.
    QTest::newRow("beyond 32 bits") << QByteArray(R"({"Left": 4294967296})") << S("Left") << 0 << QString();
    QTest::newRow("Boolean") << QByteArray(R"({"Left": true})") << S("Left") << 0 << QString();
    QTest::newRow("null") << QByteArray(R"({"LastPreset": null})") << S("LastPreset") << 0 << QString();
    QTest::newRow("array") << QByteArray(R"({"Left": [1]})") << S("Left") << 0 << QString();
    QTest::newRow("object") << QByteArray(R"({"LastFolder": {"a": "b"}})") << S("LastFolder") << 0 << QString();
    // In a raw string the escape stays as typed, so it is the JSON parser that turns it into a
    // NUL. The read then stops there, as it does for a text written by the store.
    QTest::newRow("NUL in the middle") << QByteArray(R"({"LastFolder": "/a\u0000/b"})") << S("LastFolder") << 0
                                       << S("/a");
    QTest::newRow("written by hand as negative")
        << QByteArray(R"({"Top": -20})") << S("Top") << -20 << QString();
    QTest::newRow("other names ignored") << QByteArray(R"({"left": 3})") << S("Left") << 0 << QString();
}

void tst_settings::storedKinds()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, name);
    QFETCH(int, integer);
    QFETCH(QString, text);
    QVERIFY(writeAll(m_sandbox->settingsFile(), json));
    QCOMPARE(ReadRegistryInteger(name), integer);
    QCOMPARE(ReadRegistryString(name), text);
}

void tst_settings::corruptFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Left is complete before the cut, yet it must read as 0: nothing is rescued from a file that
    // does not parse.
    QTest::newRow("cut short") << QByteArray(R"({"Left": 12, "Top":)");
    QTest::newRow("empty file") << QByteArray();
    // Sound JSON, but with no object at the top there are no names to look up.
    QTest::newRow("array") << QByteArray("[1, 2]");
    QTest::newRow("bare number") << QByteArray("12");
    // The length is given because the first byte is a NUL, at which the constructor without a
    // length would stop and leave an empty array.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{\x01", 5);
    QTest::newRow("trailing garbage") << QByteArray(R"({"Left": 12} x)");
}

void tst_settings::corruptFile()
{
    QFETCH(QByteArray, bytes);
    const QString file = m_sandbox->settingsFile();
    QVERIFY(writeAll(file, bytes));
    QCOMPARE(ReadRegistryInteger(S("Left")), 0);
    QCOMPARE(ReadRegistryString(S("LastFolder")), QString());
    // Reading leaves the damaged bytes alone; only the write below replaces them.
    QCOMPARE(readAll(file), bytes);

    // The write starts from an empty object, so afterwards Top is the only name. The Left of 12 in
    // the "cut short" row does not come back.
    WriteRegistryInteger(S("Top"), 7);
    QCOMPARE(ReadRegistryInteger(S("Top")), 7);
    QCOMPARE(ReadRegistryInteger(S("Left")), 0);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(readAll(file), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(doc.object(), QJsonObject({{S("Top"), 7}}));
}

void tst_settings::readNeverChangesValues()
{
    WriteRegistryInteger(S("Left"), 10);
    WriteRegistryString(S("LastPreset"), S("x"));
    const QString file = m_sandbox->settingsFile();
    const QByteArray before = readAll(file);
    const QDateTime modified = QFileInfo(file).lastModified();

    for (const char *name : {"Left", "Top", "LastFolder", "LastPreset", "Unknown", ""}) {
        ReadRegistryInteger(S(name));
        ReadRegistryString(S(name));
    }
    QCOMPARE(readAll(file), before);
    // The time is compared as well, since a read that saved the same bytes again would pass the
    // comparison of contents.
    QCOMPARE(QFileInfo(file).lastModified(), modified);
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{S("settings.json")});
}

void tst_settings::writeReplacesFileAtomically()
{
    WriteRegistryInteger(S("Left"), 1);
    WriteRegistryString(S("LastFolder"), S("/old/"));
    const QString file = m_sandbox->settingsFile();
    const QByteArray before = readAll(file);

    // A second name for the old file keeps what a reader opened before the write: the new
    // contents arrive as a whole new file, never by rewriting the old one in place.
    const QString oldName = m_sandbox->workDir() + S("/old-settings.json");
    // A hard link can only be made within one file system, so the sandbox's work folder and
    // settings folder have to share one.
    QCOMPARE(::link(QFile::encodeName(file).constData(), QFile::encodeName(oldName).constData()), 0);

    WriteRegistryString(S("LastFolder"), S("/new/"));
    QCOMPARE(readAll(oldName), before);
    QCOMPARE(ReadRegistryString(S("LastFolder")), S("/new/"));
    QCOMPARE(ReadRegistryInteger(S("Left")), 1);
    // No temporary files are left behind.
    QCOMPARE(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{S("settings.json")});
}

void tst_settings::unwritableFolderDropsWrite()
{
    if (::geteuid() == 0)
        QSKIP("File permissions do not bind root");
    WriteRegistryInteger(S("Left"), 1);
    const QString file = m_sandbox->settingsFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray before = readAll(file);
    // Without write permission no file can be made, renamed or removed in the folder, though the
    // settings file itself could still be written in place. The unchanged bytes below therefore
    // also show that the store does not fall back to that.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    WriteRegistryInteger(S("Left"), 2);
    WriteRegistryString(S("LastFolder"), S("/x/"));
    // Restored before the comparisons: one that fails returns at once, and a folder left read-only
    // could not be emptied when the sandbox goes.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(readAll(file), before);
    QCOMPARE(ReadRegistryInteger(S("Left")), 1);
}

void tst_settings::windowPlaceRoundTrip()
{
    // With no file, all four numbers read as 0, so a place never kept is a rectangle without a
    // size.
    QCOMPARE(WindowPlace::Read(), QRect(0, 0, 0, 0));
    WindowPlace::Write(QRect(-30, 40, 700, 500));
    QCOMPARE(WindowPlace::Read(), QRect(-30, 40, 700, 500));
    // The edges under the names they have always had, the size beside them.
    const QJsonObject stored = storedObject(m_sandbox->settingsFile());
    QCOMPARE(stored.value(S("Left")).toInt(), -30);
    QCOMPARE(stored.value(S("Top")).toInt(), 40);
    QCOMPARE(stored.value(S("Width")).toInt(), 700);
    QCOMPARE(stored.value(S("Height")).toInt(), 500);
}

void tst_settings::windowPlaceFitted_data()
{
    QTest::addColumn<QRect>("kept");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QRect>("expected");
    const QList<QRect> one{QRect(0, 0, 1920, 1080)};
    const QList<QRect> two{QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    // The area a window may use under a panel 32 pixels high: it starts at y 32 and ends at 768.
    const QList<QRect> panel{QRect(0, 32, 1366, 736)};
    QTest::newRow("never kept") << QRect() << one << QRect(0, 0, 590, 310);
    // No size is stored, so the default 590 by 310 is taken while the position stays.
    QTest::newRow("position only, from an older version") << QRect(100, 80, 0, 0) << one << QRect(100, 80, 590, 310);
    QTest::newRow("whole on its screen") << QRect(200, 150, 800, 600) << one << QRect(200, 150, 800, 600);
    QTest::newRow("on the second screen") << QRect(2000, 100, 800, 600) << two << QRect(2000, 100, 800, 600);
    // The window is moved, not shrunk: its right edge has to fit 1920, so x becomes 1920 - 800 =
    // 1120, and y stays 100.
    QTest::newRow("second screen unplugged") << QRect(2000, 100, 800, 600) << one << QRect(1120, 100, 800, 600);
    QTest::newRow("far off every screen") << QRect(-5000, -5000, 800, 600) << two << QRect(0, 0, 800, 600);
    // The size is cut to the screen first; a window of 1920 by 1080 then fits only at 0, 0.
    QTest::newRow("larger than the screen") << QRect(10, 10, 3000, 2000) << one << QRect(0, 0, 1920, 1080);
    QTest::newRow("under a top panel") << QRect(0, 0, 590, 310) << panel << QRect(0, 32, 590, 310);
    // The window spans x 1800 to 2400, with 120 pixels on the first screen and 480 on the second.
    // The second holds more of it, so x moves to 1920 and the size stays.
    QTest::newRow("mostly on the second") << QRect(1800, 50, 600, 400) << two << QRect(1920, 50, 600, 400);
    // With nothing to fit to, the kept place comes back as it is, even with a negative edge.
    QTest::newRow("no screen known") << QRect(-40, 7, 640, 480) << QList<QRect>() << QRect(-40, 7, 640, 480);
}

void tst_settings::windowPlaceFitted()
{
    QFETCH(QRect, kept);
    QFETCH(QList<QRect>, screens);
    QFETCH(QRect, expected);
    // The size passed here is the one used when the kept place has none, as in the first two rows.
    QCOMPARE(WindowPlace::Fit(kept, QSize(590, 310), screens), expected);
}

QTEST_GUILESS_MAIN(tst_settings)
#include "tst_settings.moc"
