#include "presets/ui/PresetCombo.h"

#include "presets/PresetListModel.h"
#include "presets/PresetStore.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>

namespace PresetCombo {

void bind(QComboBox *combo, PresetStore &store, PresetListModel &list)
{
    {
        const QSignalBlocker block(combo);
        combo->setModel(&list);
    }
    struct Kept
    {
        int position = -1;
        bool wasBlocked = false;
    };
    auto kept = std::make_shared<Kept>();
    // The model was connected to the store before this (it was made before any panel), so it
    // has reset by the time `published` reaches the combo.
    QObject::connect(&store, &PresetStore::aboutToPublish, combo, [combo, kept] {
        kept->position = combo->currentIndex();
        // The reset moves the selection to the first row on its way; nobody needs to hear that.
        kept->wasBlocked = combo->blockSignals(true);
    });
    QObject::connect(&store, &PresetStore::published, combo, [combo, kept] {
        combo->setCurrentIndex(kept->position < combo->count() ? kept->position : -1);
        if (combo->currentIndex() < 0 && combo->isEditable())
            combo->setEditText(QString());
        combo->blockSignals(kept->wasBlocked);
    });
}

} // namespace PresetCombo
