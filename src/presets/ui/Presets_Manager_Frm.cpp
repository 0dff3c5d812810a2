#include "presets/ui/Presets_Manager_Frm.h"

#include "platform/Dialogs.h"
#include "platform/ui/Guard.h"
#include "presets/PresetStore.h"
#include "presets/ui/PresetChoices_Frm.h"
#include "platform/ui/FormFont.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <utility>

namespace {

// Returns the widget with its own type, so creating, naming and positioning fit in one expression
// at the call.
template <typename W>
W *place(W *widget, const char *name, int left, int top, int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(left, top, width, height);
    return widget;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, int left, int top,
                        int width = 64)
{
    auto *button = place(new QPushButton(caption, parent), name, left, top, width, 25);
    // Enter in an edit field must not press a button.
    button->setAutoDefault(false);
    return button;
}

QFont calibri13()
{
    QFont f;
    // Carlito has Calibri's metrics.
    f.setFamilies({QStringLiteral("Calibri"), QStringLiteral("Carlito")});
    f.setPixelSize(13);
    return f;
}

// The memo shows line breaks as paragraphs; the preset keeps them as CR LF.
QString toMemo(QString text)
{
    // The pair must go first: "a\r\nb" becomes "a\nb" here, and the next step then turns only lone
    // CRs into breaks. In the other order the pair would give two line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Expects text without CR, as the memo's toPlainText() returns it; a CR LF already present would
// come out as CR CR LF.
QString fromMemo(QString text)
{
    return text.replace(u'\n', QLatin1String("\r\n"));
}

} // namespace

TPresets_Manager::TPresets_Manager(QWidget *parent, PresetStore &store, std::function<void()> printEncoders)
    : QDialog(parent), m_store(store), m_printEncoders(std::move(printEncoders))
{
    setObjectName(QStringLiteral("Presets_Manager"));
    setWindowTitle(tr("Presets Manager"));
    setFixedSize(599, 481);
    UseFormFont(this);

    // Created in tab order.
    Presets_ListBox = place(new QListWidget(this), "Presets_ListBox", 8, 8, 503, 138);
    Presets_ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    //: Button: moves the selected preset up the list
    Up_Btn = makeButton(this, "Up_Btn", tr("Up"), 523, 8);
    //: Button: moves the selected preset down the list
    Down_Btn = makeButton(this, "Down_Btn", tr("Down"), 523, 39);
    Title_Lbl = place(new QLineEdit(this), "Title_Lbl", 8, 171, 579, 21);
    Command_Lbl = place(new QLineEdit(this), "Command_Lbl", 8, 411, 579, 21);
    Command_Lbl->setFont(FormFont());
    Description_Memo = place(new QPlainTextEdit(this), "Description_Memo", 8, 216, 579, 158);
    Description_Memo->setFont(calibri13());
    //: Button: keeps the edits of the preset's title, description and command
    Save_Btn = makeButton(this, "Save_Btn", tr("Save"), 523, 444);
    Save_Btn->setEnabled(false);
    //: Button: adds a new preset to the list
    Ad_Btn = makeButton(this, "Ad_Btn", tr("Add"), 523, 90);
    //: Button: removes the selected preset
    Remove_Btn = makeButton(this, "Remove_Btn", tr("Remove"), 523, 121);
    //: Button: shows the list of encoders the installed ffmpeg offers
    Button1 = makeButton(this, "Button1", tr("Print Encoders"), 13, 444, 85);
    //: A preset's name
    Label1 = place(new QLabel(tr("Title :"), this), "Label1", 8, 155, 30, 15);
    Label2 = place(new QLabel(tr("Description :"), this), "Label2", 8, 195, 69, 15);
    //: A preset's ffmpeg command
    Label3 = place(new QLabel(tr("Command :"), this), "Label3", 8, 390, 61, 15);
    //: Button: makes a preset from choices (container, encoders, quality...) instead of a typed command
    NewFromChoices_Btn = makeButton(this, "NewFromChoices_Btn", tr("New From Choices..."), 106, 444, 130);
    NewFromChoices_Btn->resize(std::max(130, NewFromChoices_Btn->sizeHint().width()), 25);
    //: Check box over a preset's command, right of its label: when the hardware encoder it names fails its trial on this
    //: computer, the software encoder of the same format is used instead
    SoftwareFallback_Chk = place(new QCheckBox(tr("Fall back to software when a hardware encoder does not work here"), this),
                                 "SoftwareFallback_Chk", 120, 389, 467, 19);
    for (QLabel *label : {Label1, Label2, Label3}) {
        label->setFont(calibri13());
        // Where the font is replaced by a wider one, the text still shows whole.
        label->resize(std::max(label->width(), label->sizeHint().width()), label->height());
    }

    QWidget *order[] = {Presets_ListBox, Up_Btn, Down_Btn, Title_Lbl, Command_Lbl, Description_Memo,
                        Save_Btn, Ad_Btn, Remove_Btn, Button1, NewFromChoices_Btn, SoftwareFallback_Chk};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    for (QWidget *field : {static_cast<QWidget *>(Title_Lbl), static_cast<QWidget *>(Command_Lbl),
                           static_cast<QWidget *>(Description_Memo)})
        field->installEventFilter(this);

    // A click on the entry that is already selected changes no selection but is a choice all the
    // same (after Add or Remove it is how the user loads the entry the list shows selected).
    connect(Presets_ListBox, &QListWidget::itemSelectionChanged, this, guard(this, [this] {
                m_selectionHandled = true;
                Presets_ListBoxClick();
            }));
    connect(Presets_ListBox, &QListWidget::clicked, this, guard(this, [this] {
                if (!std::exchange(m_selectionHandled, false))
                    Presets_ListBoxClick();
            }));
    Presets_ListBox->viewport()->installEventFilter(this);
    Presets_ListBox->installEventFilter(this);
    connect(Up_Btn, &QPushButton::clicked, this, guard(this, [this] { Up_BtnClick(); }));
    connect(Down_Btn, &QPushButton::clicked, this, guard(this, [this] { Down_BtnClick(); }));
    connect(Save_Btn, &QPushButton::clicked, this, guard(this, [this] { Save_BtnClick(); }));
    connect(Ad_Btn, &QPushButton::clicked, this, guard(this, [this] { Ad_BtnClick(); }));
    connect(Remove_Btn, &QPushButton::clicked, this, guard(this, [this] { Remove_BtnClick(); }));
    connect(Button1, &QPushButton::clicked, this, guard(this, [this] { Button1Click(); }));
    connect(NewFromChoices_Btn, &QPushButton::clicked, this, guard(this, [this] { NewFromChoices_BtnClick(); }));
    connect(Presets_ListBox, &QListWidget::itemDoubleClicked, this, guard(this, [this] { Presets_ListBoxDoubleClick(); }));
    setChoiceEncoders(PresetChoices::VideoEncodersFor(nullptr, {}), PresetChoices::AudioEncodersFor(nullptr));
    // A change of the choice is an edit, saved with the others.
    connect(SoftwareFallback_Chk, &QCheckBox::clicked, this, guard(this, [this] { KeyDown(); }));
}

void TPresets_Manager::setChoiceEncoders(const QStringList &video, const QStringList &audio)
{
    m_videoEncoders = video;
    m_audioEncoders = audio;
}

void TPresets_Manager::NewFromChoices_BtnClick()
{
    openChoices(-1);
}

void TPresets_Manager::Presets_ListBoxDoubleClick()
{
    const int position = selectedPosition();
    // Only a command the form wrote, unchanged, is the form's to show again.
    if (isPosition(position) && PresetChoices::ReadChoices(presets().at(position).Command))
        openChoices(position);
}

void TPresets_Manager::openChoices(int position)
{
    auto *form = new PresetChoices_Frm(this, m_videoEncoders, m_audioEncoders, m_budget);
    form->setAttribute(Qt::WA_DeleteOnClose);
    quint64 key = 0;
    if (isPosition(position)) {
        const Tpreset &preset = presets().at(position);
        key = preset.key;
        PresetChoices::Choices choices = *PresetChoices::ReadChoices(preset.Command);
        choices.goal = PresetChoices::ReadGoalText(preset.Goal);
        form->setChoices(choices, preset.Title);
    }
    connect(form, &PresetChoices_Frm::saved, this, [this, position, key](const Tpreset &made) { guarded(this, [&] {
                // The preset edited, where it is now; gone meanwhile, the form's is a new one.
                int at = -1;
                for (int i = 0; i < presets().size(); ++i) {
                    if (position >= 0 && (key ? presets().at(i).key == key : i == position))
                        at = i;
                }
                if (at >= 0) {
                    Tpreset &preset = presets()[at];
                    preset.Title = made.Title;
                    preset.Command = made.Command;
                    preset.Goal = made.Goal;
                } else {
                    at = std::max(selectedPosition(), 0);
                    presets().insert(at, made);
                    for (int *followed : {&LastIndex, &m_added}) {
                        if (*followed >= at)
                            ++*followed;
                    }
                    Remove_Btn->setEnabled(true);
                }
                FillPresetsList();
                selectPosition(at);
                if (at == LastIndex || LastIndex < 0) {
                    // What the fields show is the preset as the form left it.
                    LastIndex = at;
                    Title_Lbl->setText(presets().at(at).Title);
                    Description_Memo->setPlainText(toMemo(presets().at(at).Description));
                    Command_Lbl->setText(presets().at(at).Command);
                    SoftwareFallback_Chk->setChecked(presets().at(at).SoftwareFallback);
                    Save_Btn->setEnabled(false);
                }
            }); });
    form->open();
}

QList<Tpreset> &TPresets_Manager::presets() const
{
    return m_store.PresetArray();
}

bool TPresets_Manager::isPosition(int position) const
{
    return position >= 0 && position < presets().size();
}

void TPresets_Manager::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Once per window: a later activation (after a question box closes) would drop the selection.
    if (!m_activated) {
        m_activated = true;
        // The list is filled at the first show rather than in the constructor, so it reflects the
        // live list as it stands at that moment.
        guarded(this, [this] { FormActivate(); });
    }
}

void TPresets_Manager::FormActivate()
{
    FillPresetsList();
}

void TPresets_Manager::FillPresetsList()
{
    // Clearing a list with a selection would emit itemSelectionChanged and run
    // Presets_ListBoxClick in the middle of the refill. Nothing is selected afterwards, so callers
    // that need a selection follow up with selectPosition().
    const QSignalBlocker block(Presets_ListBox);
    Presets_ListBox->clear();
    for (const Tpreset &preset : std::as_const(presets())) {
        auto *item = new QListWidgetItem(preset.Title, Presets_ListBox);
        item->setSizeHint(QSize(0, 13));
    }
}

int TPresets_Manager::selectedPosition() const
{
    // Asks for the selected row, not the current one, because a row can be current without being
    // selected.
    const QModelIndexList selected = Presets_ListBox->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void TPresets_Manager::selectPosition(int position)
{
    const QSignalBlocker block(Presets_ListBox);
    if (position >= 0 && position < Presets_ListBox->count()) {
        Presets_ListBox->setCurrentRow(position);
    } else {
        // Any position outside the list, such as -1 or 0 in an empty list, drops both the
        // selection and the current row.
        Presets_ListBox->clearSelection();
        Presets_ListBox->setCurrentRow(-1);
    }
}

void TPresets_Manager::Presets_ListBoxClick()
{
    if (Save_Btn->isEnabled()) {
        if (dialogs().askYesNo(this,
                               //: Asked when another preset is picked while the edits are not saved
                               tr("Save this preset ? "), IDialogs::Icon::None))
            Save_BtnClick();
    }
    int position = selectedPosition();
    if (position < 0) {
        position = LastIndex;
        selectPosition(position);
    }
    if (isPosition(position)) {
        const Tpreset &preset = presets().at(position);
        Title_Lbl->setText(preset.Title);
        Description_Memo->setPlainText(toMemo(preset.Description));
        Command_Lbl->setText(preset.Command);
        SoftwareFallback_Chk->setChecked(preset.SoftwareFallback);
    }
    Save_Btn->setEnabled(false);
    LastIndex = selectedPosition();
    m_added = -1;
}

void TPresets_Manager::KeyDown()
{
    // Add loads nothing into the fields: what is typed with the new preset selected, and no
    // other edit waiting, is for it.
    if (!Save_Btn->isEnabled() && m_added >= 0 && selectedPosition() == m_added)
        LastIndex = std::exchange(m_added, -1);
    Save_Btn->setEnabled(true);
}

bool TPresets_Manager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Presets_ListBox->viewport()) {
        // The filter sees the press before the list does, so the flag is cleared before a
        // selection change can set it.
        if (event->type() == QEvent::MouseButtonPress)
            m_selectionHandled = false;
        return QDialog::eventFilter(watched, event);
    }
    if (watched == Presets_ListBox) {
        // The list makes its first row current on focus without selecting it, so the first arrow
        // key would skip it: with nothing selected, an arrow selects and loads the first entry.
        if (event->type() == QEvent::KeyPress && selectedPosition() < 0 && Presets_ListBox->count() > 0) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                // selectPosition() blocks the list's signals, so the entry has to be loaded by an
                // explicit call.
                guarded(this, [this] {
                    selectPosition(0);
                    Presets_ListBoxClick();
                });
                // Consumes the key; otherwise the list would handle it as well and move on from
                // the first row.
                return true;
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress)
        KeyDown();
    return QDialog::eventFilter(watched, event);
}

void TPresets_Manager::Save_BtnClick()
{
    if (isPosition(LastIndex)) {
        Tpreset &preset = presets()[LastIndex];
        preset.Title = Title_Lbl->text();
        preset.Description = fromMemo(Description_Memo->toPlainText());
        preset.Command = Command_Lbl->text();
        preset.SoftwareFallback = SoftwareFallback_Chk->isChecked();
    } else if (Save_Btn->isEnabled()) {
        dialogs().message(this,
                          //: Save in the Presets Manager when the fields hold no preset of the list
                          tr("Nothing was saved: these fields belong to no preset of the list (none was "
                             "selected, or it has been removed). Select a preset, then edit it."),
                          IDialogs::Icon::Warning);
    }
    Save_Btn->setEnabled(false);
    FillPresetsList();
    selectPosition(LastIndex);
}

// Up, Down, Add and Remove keep LastIndex on the preset the fields were loaded from, so that
// Save never writes into another one.
void TPresets_Manager::Up_BtnClick()
{
    const int position = selectedPosition();
    if (position <= 0)
        return;
    presets().swapItemsAt(position, position - 1);
    for (int *followed : {&LastIndex, &m_added}) {
        if (*followed == position)
            *followed = position - 1;
        else if (*followed == position - 1)
            *followed = position;
    }
    FillPresetsList();
    selectPosition(position - 1);
}

void TPresets_Manager::Down_BtnClick()
{
    const int position = selectedPosition();
    if (position < 0 || position >= presets().size() - 1)
        return;
    presets().swapItemsAt(position, position + 1);
    for (int *followed : {&LastIndex, &m_added}) {
        if (*followed == position)
            *followed = position + 1;
        else if (*followed == position + 1)
            *followed = position;
    }
    FillPresetsList();
    selectPosition(position + 1);
}

void TPresets_Manager::Ad_BtnClick()
{
    const int position = std::max(selectedPosition(), 0);
    // Written into the presets file as the preset's title: in English, as stored titles are.
    presets().insert(position, Tpreset{QStringLiteral("New preset"), QString(), QString()});
    if (LastIndex >= position)
        ++LastIndex;
    m_added = position;
    FillPresetsList();
    selectPosition(position);
    Remove_Btn->setEnabled(true);
}

void TPresets_Manager::Remove_BtnClick()
{
    const int position = selectedPosition();
    if (position < 0)
        return;
    presets().removeAt(position);
    for (int *followed : {&LastIndex, &m_added}) {
        if (*followed == position)
            *followed = -1;
        else if (*followed > position)
            --*followed;
    }
    FillPresetsList();
    selectPosition(position == 0 ? 0 : position - 1);
    if (presets().isEmpty())
        Remove_Btn->setEnabled(false);
}

void TPresets_Manager::Button1Click()
{
    // The callback may be empty, and calling an empty std::function throws.
    if (m_printEncoders)
        m_printEncoders();
}

bool TPresets_Manager::FormClose()
{
    bool saved = false;
    guarded(this, [this, &saved] {
        if (!resolveChangedElsewhere())
            return;
        // Before the save: the panels show the edits even when the file cannot take them.
        m_store.publish();
        m_store.save();
        saved = true;
    });
    return saved;
}

bool TPresets_Manager::resolveChangedElsewhere()
{
    // With nothing to write, the other instance's file stays as it is.
    if (presets().isEmpty() || !m_store.changedElsewhere())
        return true;
    const int choice = dialogs().askChoice(
        this,
        //: "Keep both" and "Overwrite" name the dialog's buttons
        tr("Another window of the program has saved its presets since this list was read.\n\n"
           "Keep both: its new presets are added at the end of this list, then saved.\n"
           "Overwrite: the file gets this list only, and the other presets are lost."),
        {tr("Keep both"), tr("Overwrite"), tr("Cancel")});
    if (choice == 1)
        return true;
    if (choice != 0)
        return false;
    QList<Tpreset> added;
    for (const Tpreset &preset : m_store.addedElsewhere()) {
        if (!presets().contains(preset))
            added.append(preset);
    }
    if (added.isEmpty())
        return true;
    const int selected = selectedPosition();
    presets().append(added);
    FillPresetsList();
    selectPosition(selected);
    Remove_Btn->setEnabled(true);
    return true;
}

void TPresets_Manager::done(int result)
{
    // Returning without calling the base class keeps the dialog open.
    if (!FormClose())
        return;
    QDialog::done(result);
}

void TPresets_Manager::closeEvent(QCloseEvent *event)
{
    // A visible dialog turns the close into reject(), which runs FormClose through done().
    if (isVisible()) {
        QDialog::closeEvent(event);
        return;
    }
    // A hidden window does not pass through done() on close, so the save runs here, and the
    // event's answer tells Qt whether the close may proceed.
    if (FormClose())
        event->accept();
    else
        event->ignore();
}
