#pragma once

class QComboBox;
class PresetListModel;
class PresetStore;

namespace PresetCombo {

// Makes `combo` show the panels' preset list (`list`, over `store`). Each publish then
// keeps the combo's selected position, not its title: it shows the preset that now holds that
// place, or nothing (empty text) when the list got shorter or nothing was selected. The refresh
// emits none of the combo's signals, so it never passes for the user's pick.
void bind(QComboBox *combo, PresetStore &store, PresetListModel &list);

} // namespace PresetCombo
