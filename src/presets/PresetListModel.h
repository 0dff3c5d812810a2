#pragma once

#include <QAbstractListModel>

class PresetStore;

// The titles of a store's published presets, one row per preset, in list order. It resets on
// each publish; views that keep a selection across it do so by the preset (PresetCombo).
class PresetListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PresetListModel(PresetStore &store, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    PresetStore &m_store;
};
