/*
 * Serves preset titles straight from the store's published list, keeping no copy, so row count and
 * data agree between resets.
 */
#include "presets/PresetListModel.h"

#include "presets/PresetStore.h"

PresetListModel::PresetListModel(PresetStore &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store)
{
    // The store replaces its list between these two signals, so the change falls inside the reset
    // and views drop their old indexes first.
    connect(&store, &PresetStore::aboutToPublish, this, [this] { beginResetModel(); });
    connect(&store, &PresetStore::published, this, [this] { endResetModel(); });
}

int PresetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_store.publishedPresets().size());
}

QVariant PresetListModel::data(const QModelIndex &index, int role) const
{
    // Views ask for the invalid index too (a combo with nothing selected): no warning for that.
    const QList<Tpreset> &presets = m_store.publishedPresets();
    if (!index.isValid() || index.model() != this || index.row() >= presets.size())
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return presets.at(index.row()).Title;
}
