// Files of the program's own folders: only a regular file is opened, and a write replaces what is
// at the path (a link, a FIFO) instead of writing through it.
#include "FifoWatch.h"
#include "TestEnv.h"

#include "core/OwnFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// What a row puts at the path. The link's target and the FIFO's watch live as long as the row.
struct Planted
{
    // Set in the FIFO row alone and null in the others, which is why the tests look at the pointer
    // before asking whether anything opened it.
    std::unique_ptr<FifoWatch> fifo;
    // -1 stands for no socket. The destructor closes whatever socket() returned, also when bind()
    // failed afterwards.
    int socket = -1;
    ~Planted()
    {
        if (socket >= 0)
            ::close(socket);
    }
};

const QByteArray kTargetBytes = "the target's own bytes\n";

// Returns false when the thing could not be made or the kind is not known, so that a row with a
// mistyped kind fails at once instead of testing an empty path. Only the two link kinds use the
// target, and "link to nothing" leaves it unmade.
bool plant(const QString &kind, const QString &path, const QString &target, Planted &planted)
{
    if (kind == QLatin1String("missing"))
        return true;
    if (kind == QLatin1String("file"))
        return TestEnv::writeAll(path, "a file of its own\n");
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(path);
    if (kind == QLatin1String("link to a file"))
        return TestEnv::writeAll(target, kTargetBytes) && QFile::link(target, path);
    if (kind == QLatin1String("link to nothing"))
        return QFile::link(target, path);
    if (kind == QLatin1String("FIFO")) {
        planted.fifo = std::make_unique<FifoWatch>(path);
        return planted.fifo->made();
    }
    if (kind == QLatin1String("socket")) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        // sun_path is a fixed array, and >= keeps one byte of it for the NUL that qstrcpy()
        // writes. A temporary folder with a very long path makes the row fail here instead of
        // overrunning the array.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return false;
        qstrcpy(address.sun_path, name.constData());
        planted.socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // bind() makes the socket's entry at the path. Closing the descriptor does not remove that
        // entry; it goes with the temporary folder.
        return planted.socket >= 0 && ::bind(planted.socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    }
    return false;
}

// Looks at the entry itself, not at what a link leads to. On failure it gives 0, which S_ISREG()
// does not take for a regular file.
mode_t lstatMode(const QString &path)
{
    struct stat st = {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

} // namespace

class tst_own_file : public QObject
{
    Q_OBJECT

private slots:
    void read_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("status");
        QTest::newRow("file") << "file" << int(OwnFile::Read::Status::Ok);
        QTest::newRow("missing") << "missing" << int(OwnFile::Read::Status::Missing);
        QTest::newRow("link to a file") << "link to a file" << int(OwnFile::Read::Status::NotRegular);
        QTest::newRow("link to nothing") << "link to nothing" << int(OwnFile::Read::Status::NotRegular);
        QTest::newRow("FIFO") << "FIFO" << int(OwnFile::Read::Status::NotRegular);
        QTest::newRow("socket") << "socket" << int(OwnFile::Read::Status::NotRegular);
        QTest::newRow("folder") << "folder" << int(OwnFile::Read::Status::NotRegular);
    }
    // Both ways of reading refuse alike; nothing but the file is opened.
    void read()
    {
        QFETCH(QString, kind);
        QFETCH(int, status);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own"));
        // Declared after the folder and so destroyed before it: the watch and the socket end while
        // the folder still exists.
        Planted planted;
        QVERIFY(plant(kind, path, dir.filePath(QStringLiteral("target")), planted));
        const bool ok = status == int(OwnFile::Read::Status::Ok);

        const OwnFile::Read whole = OwnFile::read(path, 1024);
        QCOMPARE(int(whole.status), status);
        QCOMPARE(whole.bytes, ok ? QByteArray("a file of its own\n") : QByteArray());
        QCOMPARE(whole.reason.isEmpty(), ok);
        // The limit cuts the result: of the 18 bytes in the file, a limit of 4 gives "a fi".
        QCOMPARE(OwnFile::read(path, 4).bytes, ok ? QByteArray("a fi") : QByteArray());

        QString reason;
        const std::unique_ptr<QFile> file = OwnFile::openForReading(path, &reason);
        QCOMPARE(bool(file), ok);
        QCOMPARE(reason.isEmpty(), ok);
        if (file)
            QCOMPARE(file->readAll(), QByteArray("a file of its own\n"));

        // A missing path passes here although reading it is refused. A link to nothing must not
        // pass, so a check that follows links and finds no target would give the wrong answer.
        QCOMPARE(OwnFile::isRegularOrMissing(path), ok || kind == QLatin1String("missing"));
        if (planted.fifo)
            QVERIFY(!planted.fifo->opened());
    }

    void write_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("written");
        QTest::newRow("missing") << "missing" << true;
        QTest::newRow("file") << "file" << true;
        QTest::newRow("link to a file") << "link to a file" << true;
        QTest::newRow("link to nothing") << "link to nothing" << true;
        QTest::newRow("FIFO") << "FIFO" << true;
        QTest::newRow("socket") << "socket" << true;
        QTest::newRow("folder") << "folder" << false;
    }
    // The path ends up a file of its own; a link's target is left as it was (or not made), and a
    // FIFO is never opened.
    void write()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own"));
        const QString target = dir.filePath(QStringLiteral("target"));
        Planted planted;
        QVERIFY(plant(kind, path, target, planted));
        // Noted before the writes, since afterwards a target made through a link would look as if
        // it had been there. Only the "link to a file" row makes one.
        const bool hadTarget = QFile::exists(target);

        // In the rows that succeed, the first pass leaves a regular file, so the second replaces
        // that file rather than the planted thing. In the folder row both passes must fail.
        for (const OwnFile::Sync sync : {OwnFile::Sync::No, OwnFile::Sync::Yes}) {
            const SafeSave::Result result = OwnFile::write(path, "new bytes", sync);
            QCOMPARE(result.ok(), written);
            QCOMPARE(result.reason.isEmpty(), written);
        }
        if (written) {
            QVERIFY(S_ISREG(lstatMode(path)));
            QCOMPARE(OwnFile::read(path, 1024).bytes, QByteArray("new bytes"));
        }
        if (hadTarget)
            QCOMPARE(TestEnv::readAll(target), kTargetBytes);
        else
            QVERIFY(!QFile::exists(target));
        if (planted.fifo)
            QVERIFY(!planted.fifo->opened());
        // Nothing is left beside it, whatever happened.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(),
                 1 + (hadTarget ? 1 : 0));
    }

    // A write past the process's file size limit fails with the reason, where the kernel would
    // kill the process; the file it would replace stays as it was.
    void pastTheSizeLimit()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own"));
        QVERIFY(TestEnv::writeAll(path, "old"));
        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Only the soft limit goes down. The hard one stays, which lets a process without
        // privileges raise the soft limit again. The 4096 bytes below exceed 1024, while the 4 of
        // "fits" do not.
        small.rlim_cur = 1024;
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        const SafeSave::Result result = OwnFile::write(path, QByteArray(4096, 'x'), OwnFile::Sync::No);
        const SafeSave::Result within = OwnFile::write(dir.filePath(QStringLiteral("small")), "fits", OwnFile::Sync::No);
        // Put back before the checks, because a failing QVERIFY returns from the function and
        // would leave the limit on the tests that follow.
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
        QVERIFY(!result.ok());
        QVERIFY(!result.reason.isEmpty());
        QVERIFY2(within.ok(), qPrintable(within.reason));
        QCOMPARE(TestEnv::readAll(path), QByteArray("old"));
        // The two entries are "own" and "small"; a third would be a temporary file left by the
        // failed write.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    }

    void permissions_data()
    {
        QTest::addColumn<int>("permissions");
        QTest::addColumn<int>("mode");
        QTest::newRow("the user's alone") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner) << 0600;
        QTest::newRow("readable by all") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther) << 0644;
        QTest::newRow("user flags") << int(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser) << 0700;
        QTest::newRow("group writes") << int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup) << 0660;
    }
    // The mode asked for, whatever the umask or the file it replaces had.
    void permissions()
    {
        QFETCH(int, permissions);
        QFETCH(int, mode);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("own"));
        QVERIFY(TestEnv::writeAll(path, "old"));
        // Keeping the old file's mode would give 0666, which no row expects, and letting the mask
        // set below cut in would turn the 0644 row into 0600.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0666) == 0);
        const mode_t oldMask = ::umask(077);
        const SafeSave::Result result = OwnFile::write(path, "new", OwnFile::Sync::No, QFileDevice::Permissions(permissions));
        ::umask(oldMask);
        QVERIFY2(result.ok(), qPrintable(result.reason));
        // Drops the file type bits but keeps set-user-ID, set-group-ID and sticky beside the
        // permissions, so one of those set by mistake fails the row too.
        QCOMPARE(int(lstatMode(path) & 07777), mode);
    }
};

QTEST_GUILESS_MAIN(tst_own_file)
#include "tst_own_file.moc"
