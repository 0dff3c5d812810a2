#include "presets/PresetListModel.h"

#include "presets/PresetStore.h"

PresetListModel::PresetListModel(PresetStore &store, QObject *parent)
    : QAbstractListModel(parent), m_store(store)
{
    connect(&store, &PresetStore::aboutToPublish, this, [this] { beginResetModel(); });
    connect(&store, &PresetStore::published, this, [this] { endResetModel(); });
}

PresetListModel &PresetListModel::shared()
{
    // Owned by the store, which outlives every view.
    static PresetListModel *model = new PresetListModel(PresetStore::instance(), &PresetStore::instance());
    return *model;
}

int PresetListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_store.publishedPresets().size());
}

QVariant PresetListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return m_store.publishedPresets().at(index.row()).Title;
}
