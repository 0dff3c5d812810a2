#pragma once

#include "engine/EncoderListingCache.h"
#include "ffmpeg/EncoderCheck.h"
#include "process/DOSThread.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTimer;

// The encoders of the ffmpeg that conversions run, listed once in the background, so that a
// preset asking for one it lacks is told before anything starts. Each session has its own. A
// listing kept from an earlier run of the same binary with the same libraries
// (EncoderListingCache) is there at once, and nothing is run.
class EncoderCatalog : public QObject
{
    Q_OBJECT
public:
    EncoderCatalog();
    ~EncoderCatalog() override;

    // Lists the encoders of "ffmpeg" as a command's first word finds it; returns at once. Only
    // the first call does anything.
    void start();
    // Starts the listing if one of these commands (preset templates) names an encoder: with
    // none there is nothing to check, and the listing would be a child process for nothing.
    void startFor(const QStringList &commands);
    bool started() const { return m_started; }
    // The listing is there: kept from before (at once, ready() following from the event loop)
    // or ended (ready() has come); encoders() is empty when it failed.
    bool isReady() const { return m_ready; }
    // The listing was the one kept from an earlier run, not run now.
    bool fromCache() const { return m_fromCache; }
    // The listed executable, as found when the listing started.
    const QString &program() const { return m_program; }
    const EncoderList &encoders() const { return m_encoders; }
    // The listing, when it has come whole and lists the program that a command's first word
    // `firstWord` runs now; else nothing.
    const EncoderList *listingOf(const QString &firstWord) const;

    // What the user must be told before `args` (program first) is run: the first encoder asked
    // for that the program lacks. Empty when the listing is not there yet, came out empty, or
    // is of another program than the one `args` runs: then ffmpeg itself is left to say it.
    QString missingEncoder(const QStringList &args) const;

signals:
    void ready();

private:
    void listingEnded();

    bool m_started = false;
    bool m_ready = false;
    bool m_fromCache = false;
    QString m_cacheFolder; // EncoderListingCache::DefaultFolder(); empty keeps none
    QString m_program;
    QString m_canonicalProgram;
    EncoderList m_encoders;
    QStringList m_pieces;
    std::optional<QList<EncoderListingCache::Stamp>> m_code; // what the listing running depends on
    DOSThreadPtr m_runner;
    QTimer *m_limit = nullptr;
};
