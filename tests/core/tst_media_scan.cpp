// Finding the video and audio files below a folder: types by content and by name, natural order,
// and the odd things a real folder holds (links, loops, unreadable folders, pipes).
#include "TestEnv.h"

#include "core/MediaScan.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs the scan as an ordinary user when the tests run as root, since root reads every folder
// whatever its permissions say; the tree must then be open to that user.
class AsOrdinaryUser
{
public:
    // The one number serves as both the user and the group id to switch to.
    static constexpr uid_t kNobody = 65534;
    // Drops the group before the user: once the effective user is no longer root, the process may
    // not change its group. If the group switch fails the user switch is not tried, and ok() then
    // reports false because the effective user is still root.
    AsOrdinaryUser()
    {
        // An ordinary user has nothing to drop: both flags stay false, the destructor does nothing
        // and ok() is true.
        if (::geteuid() != 0)
            return;
        m_group = ::setegid(kNobody) == 0;
        m_user = m_group && ::seteuid(kNobody) == 0;
    }
    // Goes back in the opposite order, user first, because regaining root is what permits the
    // group change. A failed return aborts the whole run, since the later tests would otherwise go
    // on under the wrong identity.
    ~AsOrdinaryUser()
    {
        if ((m_user && ::seteuid(0) != 0) || (m_group && ::setegid(0) != 0))
            qFatal("cannot return to root");
    }
    // False when running as root and the switch failed: no ordinary user to test with.
    bool ok() const { return ::geteuid() != 0; }

private:
    // Each flag records a switch that really happened, so the destructor undoes just that much.
    // With m_group true and m_user false, the group alone is restored.
    bool m_group = false;
    bool m_user = false;
};

} // namespace

// The sample files are made once in initTestCase(); the tests that walk a folder copy them into a
// temporary tree of their own, so what one test links, locks or adds cannot reach another.
class tst_media_scan : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void typeByContentAndName_data();
    void typeByContentAndName();
    void mediaTypes_data();
    void mediaTypes();
    void naturalOrder_data();
    void naturalOrder();
    void nestedTreeInNaturalOrder();
    void symlinks();
    void leftOut_data();
    void leftOut();
    void unreadableFolder();
    void missingFolder();
    void pipesAndBrokenLinksAreLeftAlone();
    void namesNotUtf8();

private:
    // Gives a path inside the sample folder, so it is meaningful once initTestCase() has set
    // m_sources; before that the default QDir points at the current directory.
    QString source(const QString &name) const { return m_sources.filePath(name); }
    // A fresh folder holding copies of sources ("relative path" -> source name) and texts.
    QString makeTree(QTemporaryDir &dir, const QList<QPair<QString, QString>> &files);

    // Owned by the test object, so the samples last until the tests are over and the folder is
    // removed with the object.
    QTemporaryDir m_sourceDir;
    QDir m_sources;
};

// Qt Test calls this before the other test functions, and a skip or failure here keeps all of them
// from running, including those that work on names alone.
void tst_media_scan::initTestCase()
{
    if (!TestEnv::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    QVERIFY(m_sourceDir.isValid());
    m_sources = QDir(m_sourceDir.path());
    // One second of 64x48 pictures at 25 a second, 25 frames in all, keeps the samples small and
    // quick to make.
    const QString video = QStringLiteral("testsrc=size=64x48:rate=25:duration=1");
    const QString audio = QStringLiteral("sine=frequency=440:duration=1");
    // The output path must stay the last item of each list, because the loop below checks
    // args.last() for the finished file. The output format follows from the file name, except for
    // the raw stream, which gets a second -f ahead of its output.
    const QList<QStringList> makes{
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, source("video.mkv")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, source("video.mp4")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), audio, source("audio.flac")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), audio, source("audio.mp3")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), audio, source("audio.caf")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, QStringLiteral("-f"),
         QStringLiteral("h264"), source("video.h264")},
        {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"), video, QStringLiteral("-frames:v"),
         QStringLiteral("1"), source("image.png")}};
    for (const QStringList &args : makes) {
        // Starts as a failure, so a run that never reports an exit code is not taken for success.
        int rc = -1;
        const QString out = TestEnv::runTool(QStringLiteral("ffmpeg"),
                                             QStringList{QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
                                                         QStringLiteral("error"), QStringLiteral("-y")} + args,
                                             &rc);
        QVERIFY2(rc == 0 && QFile::exists(args.last()), qPrintable(out));
    }
    QFile text(source("notes.txt"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Shot list\nclip 1: the harbour\n");
    text.close();
    // The playlist is plain text that names a real video lying beside it, yet the scan is expected
    // to judge the list itself and not what it points to.
    QFile playlist(source("list.m3u"));
    QVERIFY(playlist.open(QIODevice::WriteOnly));
    playlist.write("#EXTM3U\nvideo.mkv\n");
    playlist.close();
    // Opening for writing is enough to create the file with zero bytes; it is closed when the
    // function ends.
    QFile empty(source("empty"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
}

// Returns the path of the tree, or an empty string when the temporary folder or a copy failed,
// which callers must check first. The caller keeps the QTemporaryDir, and the tree vanishes with
// it, so it has to outlive the scan.
QString tst_media_scan::makeTree(QTemporaryDir &dir, const QList<QPair<QString, QString>> &files)
{
    if (!dir.isValid())
        return QString();
    const QDir root(dir.path());
    for (const auto &[relative, from] : files) {
        const QString to = root.filePath(relative);
        // mkpath() makes all missing parents and also succeeds when they exist, so two files may
        // share a folder. QFile::copy() does not overwrite, so listing the same relative path
        // twice makes the whole call fail.
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(source(from), to))
            return QString();
    }
    return dir.path();
}

// Each row puts the bytes of the sample "from" under the file name "name", so name and content can
// be made to agree, to disagree or to say nothing.
void tst_media_scan::typeByContentAndName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("from");
    QTest::addColumn<bool>("media");

    QTest::newRow("video by name") << "clip.mkv" << "video.mkv" << true;
    QTest::newRow("mp4 by name") << "clip.mp4" << "video.mp4" << true;
    QTest::newRow("flac by name") << "song.flac" << "audio.flac" << true;
    QTest::newRow("mp3 by name") << "song.mp3" << "audio.mp3" << true;
    // The name says nothing: the content decides.
    QTest::newRow("matroska as .dat") << "clip.dat" << "video.mkv" << true;
    QTest::newRow("matroska, no extension") << "clip" << "video.mkv" << true;
    QTest::newRow("mp4, no extension") << "clip" << "video.mp4" << true;
    QTest::newRow("mp3, no extension") << "song" << "audio.mp3" << true;
    QTest::newRow("flac, no extension") << "song" << "audio.flac" << true;
    QTest::newRow("text") << "notes.txt" << "notes.txt" << false;
    QTest::newRow("text, no extension") << "notes" << "notes.txt" << false;
    QTest::newRow("image") << "still.png" << "image.png" << false;
    QTest::newRow("image, no extension") << "still" << "image.png" << false;
    QTest::newRow("playlist") << "list.m3u" << "list.m3u" << false;
    // With neither an extension nor any bytes there is nothing to judge by, and the file counts as
    // not media.
    QTest::newRow("empty file") << "clip" << "empty" << false;
    // Formats the type database does not know, which ffmpeg reads by their names.
    QTest::newRow("Core Audio by name") << "tone.caf" << "audio.caf" << true;
    QTest::newRow("Core Audio, upper case") << "TONE.CAF" << "audio.caf" << true;
    QTest::newRow("raw H.264 by name") << "clip.h264" << "video.h264" << true;
    // The counterpart of the row above: a name that would be accepted does not win over content
    // recognised as something else, here text and in the next row a PNG image.
    QTest::newRow("text named as a stream") << "notes.h264" << "notes.txt" << false;
    QTest::newRow("image named as Core Audio") << "still.caf" << "image.png" << false;
}

// The tree holds exactly one file, so it must turn up either in media or in the notMedia count: a
// row with media true expects one path and 0, a row with false expects no path and 1.
void tst_media_scan::typeByContentAndName()
{
    QFETCH(QString, name);
    QFETCH(QString, from);
    QFETCH(bool, media);

    QTemporaryDir dir;
    const QString root = makeTree(dir, {{name, from}});
    QVERIFY(!root.isEmpty());
    const MediaScan::Result result = MediaScan::scanFolder(root);
    QCOMPARE(result.media, media ? QStringList{root + '/' + name} : QStringList());
    QCOMPARE(result.notMedia, media ? 0 : 1);
    QCOMPARE(result.unreadableFolders, 0);
}

// The rows show that the part before the slash does not settle the matter: two application/ types
// count as media, and one audio/ type, the playlist, does not.
void tst_media_scan::mediaTypes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("media");

    QTest::newRow("video") << "video/mp4" << true;
    QTest::newRow("audio") << "audio/flac" << true;
    QTest::newRow("derived from audio") << "audio/x-vorbis+ogg" << true;
    QTest::newRow("matroska found by content") << "application/x-matroska" << true;
    QTest::newRow("ogg found by content") << "application/ogg" << true;
    QTest::newRow("image") << "image/png" << false;
    QTest::newRow("text") << "text/plain" << false;
    QTest::newRow("playlist filed as audio") << "audio/x-mpegurl" << false;
    QTest::newRow("anything") << "application/octet-stream" << false;
}

void tst_media_scan::mediaTypes()
{
    QFETCH(QString, type);
    QFETCH(bool, media);
    const QMimeType mime = QMimeDatabase().mimeTypeForName(type);
    // An unknown name gives an invalid type. Without this check, a type missing from the database
    // could pass the rows that expect false without testing anything.
    QVERIFY2(mime.isValid(), qPrintable(type));
    QCOMPARE(MediaScan::isMediaType(mime), media);
}

void tst_media_scan::naturalOrder_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<QStringList>("expected");

    // Compared as plain text, "clip10" would come before "clip2" because '1' sorts before '2';
    // here the digits count as the numbers 10 and 2.
    QTest::newRow("numbers by value") << QStringList{"clip10.mkv", "clip2.mkv", "clip1.mkv"}
                                      << QStringList{"clip1.mkv", "clip2.mkv", "clip10.mkv"};
    QTest::newRow("letter case ignored") << QStringList{"b.mkv", "C.mkv", "a.mkv", "B2.mkv"}
                                         << QStringList{"a.mkv", "b.mkv", "B2.mkv", "C.mkv"};
    // Paths are compared one folder level at a time: "part 2" goes before "part 10" by number, and
    // inside "part 2" the folder "b" goes before "z.mkv" by letter, so folders and files are
    // mixed.
    QTest::newRow("folder by folder") << QStringList{"part 10/a.mkv", "part 2/z.mkv", "part 2/b/a.mkv", "part.mkv"}
                                      << QStringList{"part 2/b/a.mkv", "part 2/z.mkv", "part 10/a.mkv", "part.mkv"};
    // A shorter folder name comes first, whatever character follows it in the longer one.
    QTest::newRow("folder before its longer namesakes") << QStringList{"a b/x.mkv", "a-b/x.mkv", "a/z.mkv"}
                                                        << QStringList{"a/z.mkv", "a b/x.mkv", "a-b/x.mkv"};
    // "a" and "A" are equal without case, and "2" and "02" are equal in value, so a further rule
    // must decide: the capital and the leading zero come first. The input has both pairs the other
    // way round, so a sort that merely kept equal items in place would fail.
    QTest::newRow("ties keep one order") << QStringList{"a.mkv", "A.mkv", "clip2.mkv", "clip02.mkv"}
                                         << QStringList{"A.mkv", "a.mkv", "clip02.mkv", "clip2.mkv"};
}

// Sorts the list in place and works on the strings alone; none of these paths exists on disk.
void tst_media_scan::naturalOrder()
{
    QFETCH(QStringList, paths);
    QFETCH(QStringList, expected);
    MediaScan::sortNaturally(paths);
    QCOMPARE(paths, expected);
}

// Joins the rules tested one by one above in a single tree: case is ignored between "Season" and
// "season", 2 comes before 10 for folders and 9 before 10 for episodes, and "theme" is found by
// its content.
void tst_media_scan::nestedTreeInNaturalOrder()
{
    QTemporaryDir dir;
    const QString root = makeTree(dir, {{"Season 10/Episode 1.mkv", "video.mkv"},
                                        {"season 2/Episode 10.mkv", "video.mkv"},
                                        {"season 2/Episode 9.mkv", "video.mkv"},
                                        {"season 2/extras/making of.mp4", "video.mp4"},
                                        {"season 2/notes.txt", "notes.txt"},
                                        {"Season 1/theme", "audio.flac"},
                                        {"Season 1/cover.png", "image.png"},
                                        {"intro.mp3", "audio.mp3"}});
    QVERIFY(!root.isEmpty());
    const MediaScan::Result result = MediaScan::scanFolder(root);
    QStringList expected;
    for (const char *relative : {"intro.mp3", "Season 1/theme", "season 2/Episode 9.mkv", "season 2/Episode 10.mkv",
                                 "season 2/extras/making of.mp4", "Season 10/Episode 1.mkv"})
        expected << root + '/' + QLatin1String(relative);
    QCOMPARE(result.media, expected);
    // These are notes.txt and cover.png; files that are not media are counted over the whole tree,
    // not per folder.
    QCOMPARE(result.notMedia, 2);
    QCOMPARE(result.unreadableFolders, 0);
    // The chosen folder may be given with a trailing separator or through "..".
    QCOMPARE(MediaScan::scanFolder(root + '/').media, expected);
    // The result must equal the same expected list, so the returned paths start with the tidied
    // folder and carry no ".." or doubled separator.
    QCOMPARE(MediaScan::scanFolder(root + "/Season 1/..").media, expected);
}

void tst_media_scan::symlinks()
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    const QString root = makeTree(dir, {{"a/clip1.mkv", "video.mkv"}, {"b/clip2.mkv", "video.mkv"}});
    QVERIFY(!root.isEmpty());
    QVERIFY(!makeTree(outside, {{"elsewhere.mkv", "video.mkv"}}).isEmpty());
    // A folder linked to its parent would walk for ever; one linked to the other folder would
    // give its files twice; one linked outside would leave the chosen folder.
    QVERIFY(QFile::link(root + "/a", root + "/a/loop"));
    // Without the rule against following folder links, clip2.mkv would be listed a second time as
    // "a/b again/clip2.mkv".
    QVERIFY(QFile::link(root + "/b", root + "/a/b again"));
    QVERIFY(QFile::link(outside.path(), root + "/outside"));
    // A link to a file is a file, under the link's name.
    QVERIFY(QFile::link(root + "/b/clip2.mkv", root + "/clip3"));
    // The target lies outside the chosen folder, but the link is a file inside it, so it is
    // expected as "b/clip4.mkv" and not under the target's path.
    QVERIFY(QFile::link(outside.path() + "/elsewhere.mkv", root + "/b/clip4.mkv"));

    const MediaScan::Result result = MediaScan::scanFolder(root);
    // clip3 leads to the same file as b/clip2.mkv and both are expected: links to files are not
    // merged with their targets. As clip3 has no extension, its type comes from the content behind
    // the link.
    QCOMPARE(result.media, (QStringList{root + "/a/clip1.mkv", root + "/b/clip2.mkv", root + "/b/clip4.mkv",
                                        root + "/clip3"}));
    // The three folder links passed over are counted neither as other files nor as unreadable
    // folders.
    QCOMPARE(result.notMedia, 0);
    QCOMPARE(result.unreadableFolders, 0);

    // A chosen folder that is itself a link is followed.
    QVERIFY(QFile::link(root + "/b", outside.path() + "/to b"));
    // The paths keep the link's name, "to b", rather than the folder it resolves to. Folder b
    // holds two entries by now, the copied clip2.mkv and the link clip4.mkv made above.
    QCOMPARE(MediaScan::scanFolder(outside.path() + "/to b").media,
             (QStringList{outside.path() + "/to b/clip2.mkv", outside.path() + "/to b/clip4.mkv"}));
}

void tst_media_scan::unreadableFolder()
{
    QTemporaryDir dir;
    const QString root = makeTree(dir, {{"open/clip1.mkv", "video.mkv"},
                                        {"locked/clip2.mkv", "video.mkv"},
                                        {"locked/deeper/clip3.mkv", "video.mkv"},
                                        {"listable/clip4.mkv", "video.mkv"}});
    QVERIFY(!root.isEmpty());
    // The ordinary user needs a way in; QTemporaryDir makes its folder private.
    QVERIFY(QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                            | QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
    const QByteArray locked = QFile::encodeName(root + "/locked");
    const QByteArray listable = QFile::encodeName(root + "/listable");
    // Declared after the temporary folder, so it runs first on every way out, skips and failed
    // checks included. Without the restored permissions an ordinary user could not empty the
    // locked folder, and its removal would fail.
    const auto reopen = qScopeGuard([&] {
        ::chmod(locked.constData(), 0755);
        ::chmod(listable.constData(), 0755);
    });
    QCOMPARE(::chmod(locked.constData(), 0), 0);
    // Listed but not searchable: its names can be read, its files cannot be reached.
    QCOMPARE(::chmod(listable.constData(), 0644), 0);

    MediaScan::Result result;
    {
        // The inner block ends the switch of user before the results are checked and before the
        // guard above runs, because changing the permissions back takes the owner or root. A skip
        // inside the block returns through the destructor as well.
        AsOrdinaryUser user;
        if (!user.ok())
            QSKIP("running as root without another user to switch to");
        // euidaccess() asks for the effective user, the one just switched to; plain access() would
        // ask for the real user, which is still root. A parent of the temporary folder may be
        // closed to that user, whatever the folder's own permissions say.
        if (::euidaccess(QFile::encodeName(root).constData(), R_OK | X_OK) != 0)
            QSKIP("the temporary folder is out of this user's reach");
        result = MediaScan::scanFolder(root);
    }

    QCOMPARE(result.media, QStringList{root + "/open/clip1.mkv"});
    // clip4.mkv can be seen by name but not reached, and it is not counted as a file that was
    // looked at and turned down.
    QCOMPARE(result.notMedia, 0);
    // One for "locked" and one for "listable". The folder "locked/deeper" adds nothing, since its
    // parent cannot be listed and it is never discovered.
    QCOMPARE(result.unreadableFolders, 2);
}

void tst_media_scan::missingFolder()
{
    QTemporaryDir dir;
    const MediaScan::Result result = MediaScan::scanFolder(dir.path() + "/not there");
    QVERIFY(result.media.isEmpty());
    QCOMPARE(result.notMedia, 0);
    // The missing folder itself is counted, which tells a wrong path from an existing folder that
    // holds no media, where the count is 0.
    QCOMPARE(result.unreadableFolders, 1);
}

void tst_media_scan::pipesAndBrokenLinksAreLeftAlone()
{
    QTemporaryDir dir;
    const QString root = makeTree(dir, {{"clip1.mkv", "video.mkv"}});
    QVERIFY(!root.isEmpty());
    // Reading a pipe for its content would wait for ever for a writer.
    QCOMPARE(::mkfifo(QFile::encodeName(root + "/clip2").constData(), 0644), 0);
    // A name that looks like a video does not help a pipe in: the kind of file matters before the
    // name does.
    QCOMPARE(::mkfifo(QFile::encodeName(root + "/clip3.mkv").constData(), 0644), 0);
    // A link is judged by what it leads to, so reaching the pipe this way must not start a read
    // either.
    QVERIFY(QFile::link(root + "/clip2", root + "/link to pipe"));
    // The two dangling links differ in name alone, one with a video extension and one without;
    // neither may be listed or counted.
    QVERIFY(QFile::link(root + "/gone.mkv", root + "/clip4.mkv"));
    QVERIFY(QFile::link(root + "/gone", root + "/folder gone"));

    const MediaScan::Result result = MediaScan::scanFolder(root);
    QCOMPARE(result.media, QStringList{root + "/clip1.mkv"});
    QCOMPARE(result.notMedia, 0);
    QCOMPARE(result.unreadableFolders, 0);
}

void tst_media_scan::leftOut_data()
{
    QTest::addColumn<QString>("leftOut"); // relative to the chosen folder
    QTest::addColumn<QStringList>("found");

    // In the sorted order the scan returns, for the rows whose folder to leave out changes
    // nothing.
    const QStringList all{"a/clip1.mkv", "a/out/clip2.mkv", "clip3.mkv", "out/clip4.mkv"};
    // The match is by place and not by name: "a/out" has the same last part and is still walked.
    QTest::newRow("a folder inside") << "out" << QStringList{"a/clip1.mkv", "a/out/clip2.mkv", "clip3.mkv"};
    QTest::newRow("deeper inside") << "a/out" << QStringList{"a/clip1.mkv", "clip3.mkv", "out/clip4.mkv"};
    // "to out" is a link to "out", so the folder has to be recognised by where the link leads, as
    // the two paths differ as text.
    QTest::newRow("named through a link") << "to out" << QStringList{"a/clip1.mkv", "a/out/clip2.mkv", "clip3.mkv"};
    QTest::newRow("the chosen folder itself") << "." << all;
    // The parent contains the whole tree, yet leaving it out does not empty the result.
    QTest::newRow("a folder outside") << ".." << all;
    QTest::newRow("not there") << "missing" << all;
}

// A folder left out is not walked, however it is named; the chosen folder itself always is.
void tst_media_scan::leftOut()
{
    QFETCH(QString, leftOut);
    QFETCH(QStringList, found);
    QTemporaryDir dir;
    const QString root = makeTree(dir, {{"a/clip1.mkv", "video.mkv"}, {"a/out/clip2.mkv", "video.mkv"},
                                        {"clip3.mkv", "video.mkv"}, {"out/clip4.mkv", "video.mkv"}});
    QVERIFY(!root.isEmpty());
    // Present in all rows, though just one of them names it; as links to folders are not followed,
    // it adds no files to the others.
    QVERIFY(QFile::link(root + "/out", root + "/to out"));
    for (QString &file : found)
        file.prepend(root + '/');
    QCOMPARE(MediaScan::scanFolder(root, {root + '/' + leftOut}).media, found);
}

// Linux names are bytes: a file or a folder whose name is not UTF-8 is found like any other, with
// the bytes that reach it; two such names that read alike as text stay two files.
void tst_media_scan::namesNotUtf8()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file system calls below need the path as bytes, the form in which names that are not
    // UTF-8 can be added to it.
    const QByteArray root = QFile::encodeName(dir.path());
    // Copies through a descriptor opened by the raw name, because a QString cannot carry the stray
    // bytes through to QFile. O_EXCL makes the copy fail if the name is already taken, and a short
    // write is reported as false too.
    auto copy = [](const QString &from, const QByteArray &to) {
        QFile in(from);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        QFile out;
        // AutoCloseHandle hands the descriptor over to the QFile, which closes it when the lambda
        // returns.
        if (fd < 0 || !out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
            return false;
        return out.write(in.readAll()) == in.size();
    };
    // The byte E9 starts a three-byte sequence in UTF-8, and the separator or dot after it cannot
    // continue one. In these literals the character after a hex escape must not be a hex digit, or
    // it would become part of the escape.
    QCOMPARE(::mkdir((root + "/caf\xe9").constData(), 0700), 0);
    QVERIFY(copy(source("video.mkv"), root + "/caf\xe9/take \xe9.mkv"));
    QVERIFY(copy(source("video.mkv"), root + "/caf\xe9/take \xff.mkv"));
    QVERIFY(copy(source("video.mp4"), root + "/caf\xe9/clip\xe9")); // by content
    QVERIFY(copy(source("notes.txt"), root + "/caf\xe9/notes\xe9.txt"));
    QVERIFY(copy(source("audio.caf"), root + "/z\xe9.caf"));
    QVERIFY(copy(source("video.mkv"), root + "/plain.mkv"));

    const MediaScan::Result result = MediaScan::scanFolder(dir.path());
    // As text, each stray byte reads as the replacement character U+FFFD, so the path shown for
    // such a file cannot be used to open it.
    const QString text = dir.path() + QString::fromUtf8("/caf\uFFFD/");
    QCOMPARE(result.media, (QStringList{text + QString::fromUtf8("clip\uFFFD"), text + QString::fromUtf8("take \uFFFD.mkv"),
                                        text + QString::fromUtf8("take \uFFFD.mkv"), dir.path() + "/plain.mkv",
                                        dir.path() + QString::fromUtf8("/z\uFFFD.caf")}));
    // The two lists run in step: entry i of rawMedia belongs to entry i of media.
    QCOMPARE(result.rawMedia.size(), result.media.size());
    QCOMPARE(result.rawMedia.at(0), root + "/caf\xe9/clip\xe9");
    // Both "take" files read the same as text, so which comes first is left open; comparing them
    // as a set checks that each is there with its own bytes.
    QCOMPARE((QSet<QByteArray>{result.rawMedia.at(1), result.rawMedia.at(2)}),
             (QSet<QByteArray>{root + "/caf\xe9/take \xe9.mkv", root + "/caf\xe9/take \xff.mkv"}));
    // An empty entry means the text path is enough to reach the file, as with plain.mkv; raw bytes
    // are given where the text has lost something.
    QCOMPARE(result.rawMedia.at(3), QByteArray());
    QCOMPARE(result.rawMedia.at(4), root + "/z\xe9.caf");
    // The text file whose name holds a stray byte is still read and counted, not passed over.
    QCOMPARE(result.notMedia, 1);
    QCOMPARE(result.unreadableFolders, 0);
}

// Supplies main() with a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(tst_media_scan)
#include "tst_media_scan.moc"
