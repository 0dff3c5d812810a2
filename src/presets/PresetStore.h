#pragma once

#include "presets/Types_Unit.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// A list of presets and its file, owned by whoever shows or runs them: the window (which hands it
// to its panels and its Presets Manager), a command-line run, a test. Two lists: the live one,
// which the Presets Manager edits and every change reaches at once, and the published one, which
// the panels show. The panels'
// lists change only when publish() hands them the live list, so a Manager's edits stay out of
// sight until it closes.
class PresetStore : public QObject
{
    Q_OBJECT
public:
    explicit PresetStore(QObject *parent = nullptr);

    // The live list, for editing: the one list of presets of this store's holder, by position.
    QList<Tpreset> &PresetArray();
    // The live list: what load() fills and save() writes.
    const QList<Tpreset> &presets() const;
    // What the panels show: the live list as of the last publish.
    const QList<Tpreset> &publishedPresets() const;

    // Makes the published list equal to the live one; emits aboutToPublish and published once each.
    // A preset new to the list (or a copy of another) gets its key first.
    void publish();
    // Where the preset `chosen` is now: the one with its key (renamed, edited or moved since), else
    // the first with its title and command; -1 when there is none.
    static int PositionOfChoice(const QList<Tpreset> &presets, const Tpreset &chosen);

    // The positions of the presets of that exact title (case matters), in list order.
    static QList<int> PositionsOf(const QList<Tpreset> &presets, const QString &title);
    // The preset a kept choice stands for now: the one with that title and command, else the
    // last with that title (edited since), else one with that command (renamed since); -1 when
    // no preset holds either.
    static int FindKept(const QList<Tpreset> &presets, const QString &title, const QString &command);

    // The user's presets.xml, which load() reads.
    static QString defaultFileName();
    // Full path of presets.xml; set by load(), used by save().
    QString PresetsFileName() const;
    void setPresetsFileName(const QString &fileName);

    // Sets the path, appends the file's presets to the live list (never clears it) and publishes.
    // Throws HarvoltError: "Argument out of range" for a file with no node, or the open error.
    void load();
    // The same with another file than the user's.
    void load(const QString &fileName);
    // Writes the live list to the file (nothing when the list is empty); creates the folder.
    // Throws HarvoltError naming the path and the reason when the file cannot be written.
    void save();

    // True when the file no longer holds what this store last read from it or wrote to it:
    // another instance has saved its own list meanwhile.
    bool changedElsewhere() const;
    // The presets the file holds now that it did not hold when this store last read or wrote it.
    QList<Tpreset> addedElsewhere() const;

signals:
    // Sent before the published list changes, while views may still read the old one.
    void aboutToPublish();
    void published();

private:
    QList<Tpreset> m_live;
    QString m_fileName;
    QList<Tpreset> m_published;
    quint64 m_lastKey = 0;
    // What the file held when this store last read or wrote it; nullopt: no file then.
    std::optional<QByteArray> m_knownBytes;
    QString m_knownFile;
};

namespace presets_Unit {

// Appends a copy of `preset` to the store's live list.
void AddPreset(PresetStore &store, const Tpreset &preset);
// PresetStore::load(): sets the store's file name, appends the file's presets to its live list
// (never clears it) and publishes the list.
// Throws HarvoltError: "Argument out of range" for a file with no node, or the open error.
void LoadPresets(PresetStore &store);
// PresetStore::save(): writes the live list to the store's file (nothing when the list is empty).
void SavePresets(PresetStore &store);

} // namespace presets_Unit
