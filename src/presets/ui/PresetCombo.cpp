#include "presets/ui/PresetCombo.h"

#include "presets/PresetListModel.h"
#include "presets/PresetStore.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <memory>
#include <optional>

namespace PresetCombo {

void bind(QComboBox *combo, PresetStore &store, PresetListModel &list,
          std::function<void(bool removed, const QString &title)> refreshed)
{
    {
        const QSignalBlocker block(combo);
        combo->setModel(&list);
    }
    struct Kept
    {
        std::optional<Tpreset> chosen;
        bool wasBlocked = false;
    };
    auto kept = std::make_shared<Kept>();
    // The model was connected to the store before this (it was made before any panel), so it
    // has reset by the time `published` reaches the combo; the published list is still the old
    // one when `aboutToPublish` does.
    QObject::connect(&store, &PresetStore::aboutToPublish, combo, [combo, kept, &store] {
        const QList<Tpreset> &before = store.publishedPresets();
        const int position = combo->currentIndex();
        kept->chosen = position >= 0 && position < before.size() ? std::optional(before.at(position)) : std::nullopt;
        // The reset moves the selection to the first row on its way; nobody needs to hear that.
        kept->wasBlocked = combo->blockSignals(true);
    });
    QObject::connect(&store, &PresetStore::published, combo, [combo, kept, &store, refreshed] {
        const int position = kept->chosen ? PresetStore::PositionOfChoice(store.publishedPresets(), *kept->chosen) : -1;
        combo->setCurrentIndex(position);
        if (position < 0 && combo->isEditable())
            combo->setEditText(QString());
        combo->blockSignals(kept->wasBlocked);
        if (refreshed)
            refreshed(kept->chosen && position < 0, kept->chosen ? kept->chosen->Title : QString());
    });
}

} // namespace PresetCombo
