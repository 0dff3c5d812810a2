#pragma once

#include <QDialog>
#include <QList>
#include <functional>

class QComboBox;

// The Presets Manager: edits Types_Unit::PresetArray in place; on close refreshes the open
// panels' preset lists and saves presets.xml.
class TPresets_Manager : public QDialog
{
    Q_OBJECT
public:
    using PanelCombos = std::function<QList<QComboBox *>()>;
    TPresets_Manager(QWidget *parent, PanelCombos panelCombos, std::function<void()> printEncoders);
};
