#include "presets/ui/Presets_Manager_Frm.h"

// Placeholder until the window lands.
TPresets_Manager::TPresets_Manager(QWidget *parent, PanelCombos, std::function<void()>)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Presets Manager"));
}
