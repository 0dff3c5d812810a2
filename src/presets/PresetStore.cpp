#include "presets/PresetStore.h"

#include "core/HarvoltError.h"
#include "core/SafeSave.h"
#include "presets/presets_Unit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

const QString kFolderAndFile = QStringLiteral("/Harvolt Video Converter/presets.xml");

// The file's bytes now; nullopt when there is no file. Throws when it exists but cannot be read.
std::optional<QByteArray> readFileBytes(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        //: %1 is a file's path, %2 the system's reason
        throw HarvoltError(PresetStore::tr("Cannot open file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        //: %1 is a file's path, %2 the system's reason
        throw HarvoltError(PresetStore::tr("Cannot read file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    return bytes;
}

QList<Tpreset> presetsOf(const std::optional<QByteArray> &bytes)
{
    if (!bytes)
        return {};
    try {
        return presets_Unit::ReadPresetsDocument(*bytes);
    } catch (const HarvoltError &) {
        return {};
    }
}

} // namespace

PresetStore::PresetStore(QObject *parent)
    : QObject(parent)
{
}

QList<Tpreset> &PresetStore::PresetArray()
{
    return m_live;
}

const QList<Tpreset> &PresetStore::presets() const
{
    return m_live;
}

const QList<Tpreset> &PresetStore::publishedPresets() const
{
    return m_published;
}

void PresetStore::publish()
{
    emit aboutToPublish();
    QSet<quint64> seen;
    for (Tpreset &preset : m_live) {
        if (preset.key == 0 || seen.contains(preset.key))
            preset.key = ++m_lastKey;
        seen.insert(preset.key);
    }
    m_published = m_live;
    emit published();
}

int PresetStore::PositionOfChoice(const QList<Tpreset> &presets, const Tpreset &chosen)
{
    if (chosen.key != 0) {
        for (int i = 0; i < presets.size(); ++i) {
            if (presets.at(i).key == chosen.key)
                return i;
        }
    }
    // A list loaded or set anew holds other records of the same presets.
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).Title == chosen.Title && presets.at(i).Command == chosen.Command)
            return i;
    }
    return -1;
}

QString PresetStore::PresetsFileName() const
{
    return m_fileName;
}

void PresetStore::setPresetsFileName(const QString &fileName)
{
    m_fileName = fileName;
}

QList<int> PresetStore::PositionsOf(const QList<Tpreset> &presets, const QString &title)
{
    QList<int> positions;
    for (int i = 0; i < presets.size(); ++i) {
        if (presets.at(i).Title == title)
            positions.append(i);
    }
    return positions;
}

int PresetStore::FindKept(const QList<Tpreset> &presets, const QString &title, const QString &command)
{
    int titled = -1, commanded = -1;
    for (int i = 0; i < presets.size(); ++i) {
        const bool sameTitle = presets.at(i).Title == title;
        const bool sameCommand = presets.at(i).Command == command;
        if (sameTitle && sameCommand)
            return i;
        if (sameTitle)
            titled = i;
        else if (sameCommand && commanded < 0)
            commanded = i;
    }
    return titled >= 0 ? titled : commanded;
}

QString PresetStore::defaultFileName()
{
    return presets_Unit::GetAppDataFolder() + kFolderAndFile;
}

void PresetStore::load()
{
    load(defaultFileName());
}

void PresetStore::load(const QString &fileName)
{
    m_fileName = fileName;
    // Whatever the file holds, the panels then show the list as it stands.
    try {
        const std::optional<QByteArray> bytes = readFileBytes(m_fileName);
        m_knownBytes = bytes;
        m_knownFile = m_fileName;
        // Parse everything before touching the list, so a failing file adds nothing.
        if (bytes)
            m_live.append(presets_Unit::ReadPresetsDocument(*bytes));
    } catch (...) {
        publish();
        throw;
    }
    publish();
}

void PresetStore::save()
{
    if (m_live.isEmpty())
        return;

    // A new user has no folder yet; if it cannot be made, creating the file says why.
    QDir().mkpath(QFileInfo(m_fileName).absolutePath());

    const QByteArray bytes = presets_Unit::WritePresetsDocument(m_live);
    const SafeSave::Result result = SafeSave::WriteWholeFile(m_fileName, bytes);
    if (!result.ok())
        throw HarvoltError(SafeSave::ErrorText(m_fileName, result));
    m_knownBytes = bytes;
    m_knownFile = m_fileName;
}

bool PresetStore::changedElsewhere() const
{
    // Only a file this store has read or written can have changed behind its back.
    if (m_fileName.isEmpty() || m_knownFile != m_fileName)
        return false;
    std::optional<QByteArray> now;
    try {
        now = readFileBytes(m_fileName);
    } catch (const HarvoltError &) {
        return false; // unreadable now: the save reports what is wrong
    }
    // A file removed meanwhile holds nothing that writing this list could lose.
    return now && now != m_knownBytes;
}

QList<Tpreset> PresetStore::addedElsewhere() const
{
    std::optional<QByteArray> now;
    try {
        now = readFileBytes(m_fileName);
    } catch (const HarvoltError &) {
        return {};
    }
    const QList<Tpreset> before = m_knownFile == m_fileName ? presetsOf(m_knownBytes) : QList<Tpreset>();
    QList<Tpreset> added;
    for (const Tpreset &preset : presetsOf(now)) {
        if (!before.contains(preset))
            added.append(preset);
    }
    return added;
}

void presets_Unit::AddPreset(PresetStore &store, const Tpreset &preset)
{
    store.PresetArray().append(preset);
}

void presets_Unit::LoadPresets(PresetStore &store)
{
    store.load();
}

void presets_Unit::SavePresets(PresetStore &store)
{
    store.save();
}
