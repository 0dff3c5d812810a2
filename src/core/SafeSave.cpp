#include "core/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

namespace SafeSave {

Result WriteWholeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Outcome::CannotCreate, file.errorString()};
    // flush() makes the real write happen here, where its failure can still be seen.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {Outcome::CannotWrite, reason};
    }
    if (!file.commit())
        return {Outcome::CannotWrite, file.errorString()};
    return {};
}

Result WriteWholeFileFrom(const QString &path, const std::function<bool(const Put &put, QString *reason)> &produce)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Outcome::CannotCreate, file.errorString()};
    // Each piece is flushed at once, so that a failed write is seen where it happened.
    const Put put = [&file](QByteArrayView piece) {
        return file.write(piece.data(), piece.size()) == piece.size() && file.flush()
               && file.error() == QFileDevice::NoError;
    };
    QString reason;
    if (!produce(put, &reason) || file.error() != QFileDevice::NoError) {
        if (file.error() != QFileDevice::NoError)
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
