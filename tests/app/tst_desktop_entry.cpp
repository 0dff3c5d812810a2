/*
 * Checks the desktop entry and the D-Bus service template in the source tree, reading both as text
 * and leaving them unchanged. Most checks take a single key's value from the entry, and the type
 * checks split its MimeType value into a list. The last test builds its own list: it asks the
 * installed ffmpeg for its demuxers and their extensions, has Qt's type database turn these into
 * media types, and demands the same set as the entry's, in both directions. Tests that need an
 * outside program skip when it is not installed, and no test relies on another having run.
 */
#include "TestEnv.h"

#include "core/MediaScan.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The desktop entry as the package installs it: valid, started over D-Bus, and offered by file
// managers for the video and audio types this ffmpeg reads, each named as the type database does.
class tst_desktop_entry : public QObject
{
    Q_OBJECT
private slots:
    void validates();
    void startsOverTheBus();
    void serviceFile();
    void listsCommonTypes_data();
    void listsCommonTypes();
    void typesAreConcrete();
    void typesAreWhatFfmpegReads();
};

namespace {

const QString kEntry = QStringLiteral(HARVOLT_SOURCE_DIR "/data/harvolt-video-converter.desktop");

// Gives the rest of the first line that starts with `key=`. The key is escaped, so a bracketed one
// such as `Name[de]` is matched literally. A key that is not there gives an empty string, which
// the callers' comparisons then report.
QString entryValue(const QString &key)
{
    const QString text = QString::fromUtf8(TestEnv::readAll(kEntry));
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

QStringList entryTypes()
{
    // An entry's list ends with a semicolon, so "a/b;c/d;" would split into three parts, the last
    // one empty. Skipping empty parts leaves two.
    return entryValue(QStringLiteral("MimeType")).split(u';', Qt::SkipEmptyParts);
}

// The extensions of files that demuxers read but do not name ("ffmpeg -h demuxer=wav" tells no
// extension, "demuxer=ogg" only .ogg): each counts where this ffmpeg has the demuxer.
struct Unnamed
{
    // One single name, compared with the listing's names after those are split at commas: "mov" is
    // found in a row named "mov,mp4,m4a".
    const char *demuxer;
    // Separated by spaces and without dots, unlike ffmpeg's own answer, which separates them by
    // commas.
    const char *extensions;
};
const Unnamed kUnnamed[] = {
    {"aiff", "aif aiff aifc"}, {"amr", "amr"}, {"amrwb", "awb"}, {"asf", "asf wmv wma"}, {"au", "au snd"},
    {"caf", "caf"}, {"dsf", "dsf"}, {"flic", "fli flc"}, {"iff", "8svx iff"}, {"ivf", "ivf"}, {"mlv", "mlv"},
    {"mmf", "mmf"}, {"mov", "m4v"}, {"mpc8", "mpc"}, {"mpeg", "mpg mpeg vob"}, {"mpegts", "ts m2ts mts"},
    {"mpegvideo", "m1v m2v mpv"}, {"mxf", "mxf"}, {"nsv", "nsv"}, {"nuv", "nuv"}, {"ogg", "oga ogv opus spx"}, {"qcp", "qcp"},
    {"rm", "rm rmvb ra"}, {"smk", "smk"}, {"sox", "sox"}, {"voc", "voc"}, {"w64", "w64"}, {"wav", "wav"},
    {"wtv", "wtv"}, {"wv", "wv"}, {"xwma", "xwma"},
};

// The extensions this ffmpeg's demuxers read.
QStringList demuxerExtensions()
{
    int rc = -1;
    const QString listing = TestEnv::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-demuxers")}, &rc);
    // The caller requires a list that is not empty, so a failed listing fails the test instead of
    // making every listed type look unread.
    if (rc != 0)
        return {};
    static const QRegularExpression row(QStringLiteral("^ D.? +(\\S+) "), QRegularExpression::MultilineOption);
    // ffmpeg ends the line with a full stop, which stays out of the capture: "Common extensions:
    // mkv,mka." gives "mkv,mka".
    static const QRegularExpression extensions(QStringLiteral("Common extensions: ([^\\n]*)\\.\\s*$"), QRegularExpression::MultilineOption);
    QStringList found;
    QStringList names;
    for (auto it = row.globalMatch(listing); it.hasNext();)
        names << it.next().captured(1).split(u',');
    for (const Unnamed &format : kUnnamed) {
        if (names.contains(QLatin1String(format.demuxer)))
            found << QString::fromLatin1(format.extensions).split(u' ');
    }
    for (auto it = row.globalMatch(listing); it.hasNext();) {
        // A row with several names is asked about once, by its first: "mov,mp4,m4a" runs ffmpeg
        // with "demuxer=mov".
        const QString name = it.next().captured(1).section(u',', 0, 0);
        const QString help = TestEnv::runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-hide_banner"), QStringLiteral("-h"), QStringLiteral("demuxer=") + name});
        for (auto ext = extensions.globalMatch(help); ext.hasNext();)
            found << ext.next().captured(1).split(u',', Qt::SkipEmptyParts);
    }
    // An extension may be in here twice, from the table and from ffmpeg. The caller gathers types
    // in a set, so that does no harm.
    return found;
}

} // namespace

void tst_desktop_entry::validates()
{
    if (!TestEnv::haveTool(QStringLiteral("desktop-file-validate")))
        QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
    // Under the name it is installed by, which a D-Bus activatable entry must have.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString installed = dir.filePath(QStringLiteral(HARVOLT_APP_ID ".desktop"));
    QVERIFY(QFile::copy(kEntry, installed));
    int rc = -1;
    const QString said = TestEnv::runTool(QStringLiteral("desktop-file-validate"), {installed}, &rc);
    // Exit code 0 is not enough: any text that comes back, such as a warning, fails the test and
    // is shown as its message.
    QVERIFY2(rc == 0 && said.trimmed().isEmpty(), qPrintable(said));
}

void tst_desktop_entry::startsOverTheBus()
{
    QCOMPARE(entryValue(QStringLiteral("DBusActivatable")), QStringLiteral("true"));
    // Desktops that do not start it over D-Bus run its Exec line.
    QCOMPARE(entryValue(QStringLiteral("Exec")), QStringLiteral("harvolt-video-converter %F"));
}

void tst_desktop_entry::serviceFile()
{
    // This is the template before CMake fills it in, so the @...@ marks are expected as they
    // stand. The newline before each key ties it to the start of a line.
    const QString text = QString::fromUtf8(TestEnv::readAll(QStringLiteral(HARVOLT_SOURCE_DIR "/data/harvolt-video-converter.service.in")));
    QVERIFY(text.startsWith(QStringLiteral("[D-BUS Service]\n")));
    QVERIFY(text.contains(QStringLiteral("\nName=@HARVOLT_APP_ID@\n")));
    QVERIFY(text.contains(QStringLiteral("\nExec=@CMAKE_INSTALL_FULL_BINDIR@/harvolt-video-converter\n")));
}

void tst_desktop_entry::listsCommonTypes_data()
{
    QTest::addColumn<QString>("type");
    for (const char *type : {"video/mp4", "video/x-matroska", "video/webm", "video/quicktime", "video/x-msvideo",
                             "video/mpeg", "video/mp2t", "video/x-flv", "video/ogg", "video/3gpp", "video/x-ms-wmv",
                             "audio/mpeg", "audio/flac", "audio/x-wav", "audio/ogg", "audio/aac", "audio/mp4",
                             "audio/x-matroska", "audio/x-ms-wma", "audio/x-opus+ogg"})
        QTest::newRow(type) << QString::fromLatin1(type);
}

void tst_desktop_entry::listsCommonTypes()
{
    QFETCH(QString, type);
    QVERIFY2(entryTypes().contains(type), qPrintable(type));
}

void tst_desktop_entry::typesAreConcrete()
{
    const QStringList types = entryTypes();
    QVERIFY(!types.isEmpty());
    // A type listed twice makes the set smaller than the list.
    QCOMPARE(QSet<QString>(types.begin(), types.end()).size(), types.size());
    QMimeDatabase db;
    for (const QString &name : types) {
        QVERIFY2(!name.contains(u'*'), qPrintable(name));
        const QMimeType type = db.mimeTypeForName(name);
        // Known, by its own name rather than an alias of another.
        QVERIFY2(type.isValid() && type.name() == name, qPrintable(name));
        // The same filter chooses the expected types in typesAreWhatFfmpegReads(), so a type it
        // refuses could never match there.
        QVERIFY2(MediaScan::isMediaType(type), qPrintable(name));
    }
}

void tst_desktop_entry::typesAreWhatFfmpegReads()
{
    if (!TestEnv::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    const QStringList extensions = demuxerExtensions();
    QVERIFY(!extensions.isEmpty());
    // The types a file named by one of those extensions is taken for, of video and audio.
    QMimeDatabase db;
    QSet<QString> expected;
    for (const QString &ext : extensions) {
        // Only the name is looked at, so no such file has to exist. One extension may give several
        // types, and each media type among them is expected in the entry.
        for (const QMimeType &type : db.mimeTypesForFileName(QStringLiteral("file.") + ext)) {
            if (MediaScan::isMediaType(type))
                expected.insert(type.name());
        }
    }
    const QStringList listed = entryTypes();
    const QSet<QString> inEntry(listed.begin(), listed.end());
    QStringList missing = (expected - inEntry).values(), extra = (inEntry - expected).values();
    // A QSet has no fixed order. Sorting keeps the messages the same from run to run.
    std::sort(missing.begin(), missing.end());
    std::sort(extra.begin(), extra.end());
    QStringList all = expected.values();
    std::sort(all.begin(), all.end());
    // Prints the complete value that would make both differences empty here. It depends on the
    // installed ffmpeg and on the type database.
    if (!missing.isEmpty() || !extra.isEmpty())
        qInfo().noquote() << QStringLiteral("The entry's line for this ffmpeg: MimeType=%1;").arg(all.join(u';'));
    QVERIFY2(missing.isEmpty() && extra.isEmpty(),
             qPrintable(QStringLiteral("missing: %1\nnot read: %2").arg(missing.join(u' '), extra.join(u' '))));
}

QTEST_MAIN(tst_desktop_entry)
#include "tst_desktop_entry.moc"
