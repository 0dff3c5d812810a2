// The starter presets go to a user who has no presets file, and never over one that exists.
#include "TestEnv.h"

#include "presets/StarterPresets.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

using TestEnv::readAll;


// CRLF line ends and no newline at the end, so the byte-for-byte comparison after a copy also
// shows up any newline translation.
const QByteArray kStarter = "<Presets>\r\n  <Preset>\r\n    <Title>Starter</Title>\r\n  </Preset>\r\n</Presets>";

} // namespace

class tst_starter_presets : public QObject
{
    Q_OBJECT

private slots:
    void installIfMissing_data();
    void installIfMissing();
    void installedFile();
};

void tst_starter_presets::installIfMissing_data()
{
    QTest::addColumn<QString>("user");        // what the user has: "", "empty", "damaged", "link"
    QTest::addColumn<bool>("starterThere");
    QTest::addColumn<bool>("folderBlocked");  // a file stands where the user's folder would be made
    QTest::addColumn<int>("expected");

    using R = StarterPresets::Result;
    // Result is cast to int so that the column needs no metatype or printer for the enum.
    QTest::newRow("no presets file: copied") << S("") << true << false << int(R::Installed);
    QTest::newRow("empty file: left alone") << S("empty") << true << false << int(R::Present);
    QTest::newRow("damaged file: left alone") << S("damaged") << true << false << int(R::Present);
    // QFileInfo::exists() follows links and returns false here, so a check by exists() alone would
    // take this row for a missing file.
    QTest::newRow("dangling link: left alone") << S("link") << true << false << int(R::Present);
    QTest::newRow("no starter presets installed") << S("") << false << false << int(R::NoStarterFile);
    QTest::newRow("folder cannot be made") << S("") << true << true << int(R::Failed);
}

void tst_starter_presets::installIfMissing()
{
    QFETCH(QString, user);
    QFETCH(bool, starterThere);
    QFETCH(bool, folderBlocked);
    QFETCH(int, expected);

    // Each row gets its own directory, removed when the function returns, so no row sees another's
    // files.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString starter = root.filePath(S("share/harvolt-video-converter/presets.xml"));
    if (starterThere) {
        QVERIFY(QDir().mkpath(QFileInfo(starter).absolutePath()));
        QVERIFY(TestEnv::writeAll(starter, kStarter));
    }
    const QString folder = root.filePath(S("config/Harvolt Video Converter"));
    const QString userFile = folder + S("/presets.xml");
    if (folderBlocked) {
        QVERIFY(QDir().mkpath(root.filePath(S("config"))));
        // A plain file at the folder's path makes creating the folder fail whatever the
        // permissions, even for root.
        QVERIFY(TestEnv::writeAll(folder, "not a folder"));
    } else {
        QVERIFY(QDir().mkpath(folder));
    }
    // Holds the bytes the user's file starts with; it stays empty for the "empty" row and is
    // compared again after the call.
    QByteArray before;
    if (user == S("empty")) {
        QVERIFY(TestEnv::writeAll(userFile, before));
    } else if (user == S("damaged")) {
        before = "<Presets>\r\n  <Pre";
        QVERIFY(TestEnv::writeAll(userFile, before));
    } else if (user == S("link")) {
        // gone.xml is never created, which leaves the link dangling.
        QVERIFY(QFile::link(root.filePath(S("gone.xml")), userFile));
    }

    QString error;
    const StarterPresets::Result result = StarterPresets::InstallIfMissing(starter, userFile, &error);
    QCOMPARE(int(result), expected);
    // Error text is expected for Failed alone; a missing starter file must leave it empty.
    QCOMPARE(error.isEmpty(), result != StarterPresets::Result::Failed);

    const QFileInfo after(userFile);
    if (result == StarterPresets::Result::Installed) {
        QCOMPARE(readAll(userFile), kStarter);
    } else if (user == S("link")) {
        // isSymLink() looks at the link itself and exists() at its target, so together they show
        // that the link was kept and nothing was written through it to gone.xml.
        QVERIFY(after.isSymLink());
        QVERIFY(!after.exists());
    } else if (!user.isEmpty()) {
        QCOMPARE(readAll(userFile), before);
    } else {
        // Reached by the NoStarterFile and Failed rows, where no partial file may be left behind.
        QVERIFY(!after.exists());
    }
}

void tst_starter_presets::installedFile()
{
    QCOMPARE(StarterPresets::InstalledFile(S("/usr/bin")), S("/usr/share/harvolt-video-converter/presets.xml"));
    // The trailing slash must not count as a level: "/opt/harvolt/bin/" still goes up to
    // "/opt/harvolt" before "share" is added.
    QCOMPARE(StarterPresets::InstalledFile(S("/opt/harvolt/bin/")), S("/opt/harvolt/share/harvolt-video-converter/presets.xml"));
}

QTEST_GUILESS_MAIN(tst_starter_presets)
#include "tst_starter_presets.moc"
