#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace SafeSave {

Result WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    return WriteWholeFileFrom(path, [&bytes](const Put &put, QString *) { return put(bytes); });
}

Result WriteWholeFileFrom(const QString &path, const std::function<bool(const Put &put, QString *reason)> &produce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Outcome::CannotCreate, file.errorString()};
    // Each piece is flushed at once, so that a failed write is seen where it happened: a short
    // write may leave the file's error() unset.
    bool putFailed = false;
    const Put put = [&file, &putFailed](QByteArrayView piece) {
        const bool written = file.write(piece.data(), piece.size()) == piece.size() && file.flush()
                             && file.error() == QFileDevice::NoError;
        putFailed = putFailed || !written;
        return written;
    };
    QString reason;
    if (!produce(put, &reason) || putFailed || file.error() != QFileDevice::NoError) {
        if (putFailed || file.error() != QFileDevice::NoError)
            reason = file.errorString();
        file.cancelWriting();
        return {Outcome::CannotWrite, reason};
    }
    if (!file.commit())
        return {Outcome::CannotWrite, file.errorString()};
    return {};
}

QString ErrorText(const QString &path, const Result &result)
{
    //: %1 is a file's path, %2 the system's reason
    const QString format = result.outcome == Outcome::CannotCreate ? QCoreApplication::translate("SafeSave", "Cannot create file \"%1\". %2")
                                                                   : //: %1 is a file's path, %2 the system's reason
                                                                     QCoreApplication::translate("SafeSave", "Cannot write file \"%1\". %2");
    return format.arg(QDir::toNativeSeparators(path), result.reason);
}

} // namespace SafeSave
