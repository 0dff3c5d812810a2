#pragma once

#include <QString>

#include <functional>

class QComboBox;
class PresetListModel;
class PresetStore;

namespace PresetCombo {

// Makes `combo` show the panels' preset list (`list`, over `store`). Each publish then keeps the
// combo's choice by the preset itself, wherever it moved and however it was renamed or edited;
// a combo whose preset was removed, or that had none, ends with no selection and an empty text.
// The refresh emits none of the combo's signals, so it never passes for the user's pick.
// `refreshed` (when given) then hears whether the chosen preset was removed, and the title it had.
void bind(QComboBox *combo, PresetStore &store, PresetListModel &list,
          std::function<void(bool removed, const QString &title)> refreshed = {});

} // namespace PresetCombo
