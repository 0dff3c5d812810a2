/*
 * Runs a dialog that turns a set of choices into an ffmpeg command and keeps it as a preset once a
 * trial has accepted it. Each change in a choice reaches choicesChanged(), which reads the widgets
 * through choices(), checks the result, and rewrites the command field. The first edit typed into
 * that field sets m_handEdited, and from then on the choices no longer overwrite the command,
 * until setChoices() resets the flag. Saving hands the command to m_trial; its finished signal
 * leads to trialFinished(), which either emits the preset and closes the dialog or leaves it open
 * for another attempt.
 */
#include "presets/ui/PresetChoices_Frm.h"

#include "platform/Dialogs.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <vector>

using namespace PresetChoices;

namespace {

// Two extra entries of Quality_Combo, whose item data otherwise holds int(Level). choices() tells
// goals and levels apart by this number alone, so both values must stay different from every Level
// value offered there.
enum QualityItem { SizeGoalItem = 10, QualityGoalItem = 11 };

// Returns the widget with its own type, so that it can be created, named and assigned in one
// expression.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QComboBox *combo(QWidget *parent, const char *name)
{
    return named(new QComboBox(parent), name);
}

// Selects by item data, not by the translated text. findData() gives -1 for a value the box does
// not offer, and the first item is taken instead, so the order of the items decides the fallback:
// a height of 900 ends up as "Keep".
void selectData(QComboBox *box, const QVariant &data)
{
    const int at = box->findData(data);
    box->setCurrentIndex(at >= 0 ? at : 0);
}

} // namespace

// Builds the widgets first, fills them through setChoices(), and connects the signals last. The
// item data set here is what choices() casts back into enums, numbers and names, so an item's data
// and its reading there must change together.
PresetChoices_Frm::PresetChoices_Frm(QWidget *parent, const QStringList &videoEncoders, const QStringList &audioEncoders,
                                     RunBudget *budget)
    : QDialog(parent), m_trial(budget)
{
    setObjectName(QStringLiteral("PresetChoices_Frm"));
    //: The title of the form that makes a preset from choices
    setWindowTitle(tr("New Preset From Choices"));
    UseFormFont(this);

    Title_Edit = named(new QLineEdit(this), "Title_Edit");
    //: The title a preset made from choices starts with
    Title_Edit->setText(tr("My preset"));
    Container_Combo = combo(this, "Container_Combo");
    for (Container c : AllContainers())
        Container_Combo->addItem(ContainerName(c), int(c));
    VideoEncoder_Combo = combo(this, "VideoEncoder_Combo");
    // Only the shown text is translated for the copy and none entries. The data keeps the raw
    // name, which choicesChanged() compares with kCopy and kNone.
    for (const QString &name : videoEncoders)
        VideoEncoder_Combo->addItem(name == kCopy ? tr("Copy (no re-encoding)") : name == kNone ? tr("None (no video)") : name, name);
    Quality_Combo = combo(this, "Quality_Combo");
    //: A quality level: the encoder's value for the best picture the form offers
    Quality_Combo->addItem(tr("Best (archive)"), int(Level::Best));
    Quality_Combo->addItem(tr("High"), int(Level::High));
    //: A quality level: the encoder's own default
    Quality_Combo->addItem(tr("Good (the encoder's default)"), int(Level::Good));
    Quality_Combo->addItem(tr("Small"), int(Level::Small));
    //: A quality choice: the job finds the quality value that gives a file of the size below
    Quality_Combo->addItem(tr("A size goal"), int(SizeGoalItem));
    //: A quality choice: the job finds the quality value that reaches the level below
    Quality_Combo->addItem(tr("A quality goal"), int(QualityGoalItem));
    GoalSize_Spin = named(new QSpinBox(this), "GoalSize_Spin");
    // The same limits, in megabytes, are applied in setChoices() when a size in bytes is brought
    // into this box.
    GoalSize_Spin->setRange(1, 100000);
    GoalSize_Spin->setValue(25);
    //: After the size goal's number: megabytes
    GoalSize_Spin->setSuffix(tr(" MB"));
    GoalQuality_Combo = combo(this, "GoalQuality_Combo");
    GoalQuality_Combo->addItem(tr("Visually lossless"), int(JobGoal::Level::VisuallyLossless));
    GoalQuality_Combo->addItem(tr("High"), int(JobGoal::Level::High));
    GoalQuality_Combo->addItem(tr("Good"), int(JobGoal::Level::Good));
    Height_Combo = combo(this, "Height_Combo");
    //: The picture's size: as the input has it
    Height_Combo->addItem(tr("Keep"), 0);
    for (int h : {2160, 1440, 1080, 720, 480, 360})
        Height_Combo->addItem(QStringLiteral("%1p").arg(h), h);
    FrameRate_Combo = combo(this, "FrameRate_Combo");
    //: The frame rate: as the input has it
    FrameRate_Combo->addItem(tr("Keep"), 0);
    for (int r : {24, 25, 30, 50, 60})
        FrameRate_Combo->addItem(QString::number(r), r);
    //: A check box: every frame is a key frame, for editing programs
    EveryFrameKey_Check = named(new QCheckBox(tr("Every frame a key frame (for editing)"), this), "EveryFrameKey_Check");
    AudioEncoder_Combo = combo(this, "AudioEncoder_Combo");
    for (const QString &name : audioEncoders)
        AudioEncoder_Combo->addItem(name == kCopy ? tr("Copy (no re-encoding)") : name == kNone ? tr("None (no sound)") : name, name);
    // Gets no items here, because they depend on the audio encoder: fillAudioRates() puts them in,
    // first by way of setChoices() below.
    AudioRate_Combo = combo(this, "AudioRate_Combo");
    Channels_Combo = combo(this, "Channels_Combo");
    //: The sound's channels: as the input has them
    Channels_Combo->addItem(tr("Keep"), 0);
    Channels_Combo->addItem(tr("Mono"), 1);
    Channels_Combo->addItem(tr("Stereo"), 2);
    Channels_Combo->addItem(QStringLiteral("5.1"), 6);
    AudioTracks_Combo = combo(this, "AudioTracks_Combo");
    AudioTracks_Combo->addItem(tr("The first track"), false);
    AudioTracks_Combo->addItem(tr("Every track"), true);
    Subtitles_Combo = combo(this, "Subtitles_Combo");
    //: Subtitles: left out of the output
    Subtitles_Combo->addItem(tr("None"), int(Subtitles::None));
    //: Subtitles: copied as they are
    Subtitles_Combo->addItem(tr("Copy"), int(Subtitles::Copy));
    //: Subtitles: converted to the text subtitles the container takes
    Subtitles_Combo->addItem(tr("Convert to the container's text subtitles"), int(Subtitles::Convert));
    Name_Edit = named(new QLineEdit(this), "Name_Edit");
    Command_Memo = named(new QPlainTextEdit(this), "Command_Memo");
    Command_Memo->setFont(FormFont());
    Command_Memo->setMinimumHeight(70);
    Refusal_Lbl = named(new QLabel(this), "Refusal_Lbl");
    Refusal_Lbl->setWordWrap(true);
    //: Button: tries the command on a short clip and keeps the preset when it works
    Save_Btn = named(new QPushButton(tr("Save"), this), "Save_Btn");
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in the title or
    // name field would press one of them. Turning it off for both buttons prevents that.
    Save_Btn->setAutoDefault(false);
    Cancel_Btn = named(new QPushButton(tr("Cancel"), this), "Cancel_Btn");
    Cancel_Btn->setAutoDefault(false);

    auto *form = new QFormLayout;
    //: Labels of the form's rows
    form->addRow(tr("Title :"), Title_Edit);
    form->addRow(tr("Container :"), Container_Combo);
    form->addRow(tr("Video :"), VideoEncoder_Combo);
    form->addRow(tr("Quality :"), Quality_Combo);
    // Both kinds of goal share one row; choicesChanged() enables only the widget that belongs to
    // the selected quality item.
    auto *goalRow = new QHBoxLayout;
    goalRow->addWidget(GoalSize_Spin);
    goalRow->addWidget(GoalQuality_Combo);
    form->addRow(tr("Goal :"), goalRow);
    form->addRow(tr("Picture height :"), Height_Combo);
    form->addRow(tr("Frame rate :"), FrameRate_Combo);
    form->addRow(QString(), EveryFrameKey_Check);
    form->addRow(tr("Audio :"), AudioEncoder_Combo);
    form->addRow(tr("Bitrate or quality :"), AudioRate_Combo);
    form->addRow(tr("Channels :"), Channels_Combo);
    form->addRow(tr("Audio tracks :"), AudioTracks_Combo);
    form->addRow(tr("Subtitles :"), Subtitles_Combo);
    //: The word the output's name starts with, before the input's name
    form->addRow(tr("Output name :"), Name_Edit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Save_Btn);
    buttons->addWidget(Cancel_Btn);
    auto *all = new QVBoxLayout(this);
    all->addLayout(form);
    //: Over the command the choices write; the user may still edit it
    all->addWidget(new QLabel(tr("Command (written from the choices; an edit makes it your own) :"), this));
    all->addWidget(Command_Memo);
    all->addWidget(Refusal_Lbl);
    all->addLayout(buttons);

    // Comes before the connections, so the first filling runs choicesChanged() once, by
    // setChoices()'s own call, and writing the command is not taken for a user's edit.
    setChoices(Choices());
    for (QComboBox *box : {Container_Combo, VideoEncoder_Combo, Quality_Combo, GoalQuality_Combo, Height_Combo, FrameRate_Combo,
                           AudioRate_Combo, Channels_Combo, AudioTracks_Combo, Subtitles_Combo})
        connect(box, &QComboBox::currentIndexChanged, this, guard(this, [this] { choicesChanged(); }));
    // The rates must be refilled first: choicesChanged() reads the selected rate, which would
    // otherwise still come from the previous encoder's list.
    connect(AudioEncoder_Combo, &QComboBox::currentIndexChanged, this, guard(this, [this] {
                fillAudioRates();
                choicesChanged();
            }));
    connect(GoalSize_Spin, &QSpinBox::valueChanged, this, guard(this, [this] { choicesChanged(); }));
    connect(EveryFrameKey_Check, &QCheckBox::toggled, this, guard(this, [this] { choicesChanged(); }));
    connect(Name_Edit, &QLineEdit::textChanged, this, guard(this, [this] { choicesChanged(); }));
    // textChanged also fires when choicesChanged() writes the command, and m_writing marks that
    // case. A real edit clears the refusal, since that spoke of the choices and not of the typed
    // text. From then on Save depends only on the field holding something other than white space.
    connect(Command_Memo, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_writing) {
            m_handEdited = true;
            Refusal_Lbl->clear();
            Save_Btn->setEnabled(!Command_Memo->toPlainText().trimmed().isEmpty());
        }
    });
    connect(Save_Btn, &QPushButton::clicked, this, guard(this, [this] { Save_BtnClick(); }));
    connect(Cancel_Btn, &QPushButton::clicked, this, &QDialog::reject);
    connect(&m_trial, &PresetTrial::finished, this,
            [this](const PresetTrial::Result &r) { guarded(this, [this, &r] { trialFinished(r); }); });
}

// Rebuilds the rate list for the selected audio encoder and keeps the earlier selection where the
// new list still has it. Item data encodes three cases in one number: 0 for the encoder's own
// rate, a positive number for kb/s, a negative one for a variable quality. An encoder that is
// unknown or lossless gets the first entry alone.
void PresetChoices_Frm::fillAudioRates()
{
    // Must be read before clear(), which drops the selection. A rate of 192 survives a change
    // between two lossy encoders, while "Variable, quality 2" falls back to the encoder's own when
    // the new one is neither libmp3lame nor libvorbis.
    const QVariant was = AudioRate_Combo->currentData();
    // Clearing and refilling move the current index several times; without the block each move
    // would run choicesChanged() on a half-built list. The caller runs it afterwards instead.
    const QSignalBlocker block(AudioRate_Combo);
    AudioRate_Combo->clear();
    //: The sound's bitrate: what the encoder uses when told nothing
    AudioRate_Combo->addItem(tr("The encoder's own"), 0);
    const QString encoder = AudioEncoder_Combo->currentData().toString();
    const RateControl::AudioEncoder *known = RateControl::FindAudioEncoder(encoder);
    if (known && !known->lossless) {
        for (int k : {64, 96, 128, 160, 192, 256, 320})
            AudioRate_Combo->addItem(QStringLiteral("%1 kb/s").arg(k), k);
        if (encoder == QLatin1String("libmp3lame") || encoder == QLatin1String("libvorbis")) {
            // Quality q is stored as -(q + 1), so 2 becomes -3 and 5 becomes -6. The extra 1 keeps
            // a quality of 0 apart from the 0 that means the encoder's own rate.
            for (int q : {2, 5})
                //: A variable bitrate's quality value (-q:a); %1 the number
                AudioRate_Combo->addItem(tr("Variable, quality %1").arg(q), -(q + 1));
        }
    }
    selectData(AudioRate_Combo, was);
}

// Brings a whole set of choices into the form and then writes the command from it, discarding any
// command edited by hand. An empty title leaves the title field as it is. Values the form has no
// item for fall back as selectData() describes.
void PresetChoices_Frm::setChoices(const Choices &c, const QString &title)
{
    {
        // Silences the widgets until the end of this scope, so that choicesChanged() sees the
        // finished set once and not each step on the way. The blocker inside fillAudioRates()
        // restores the state it found, so AudioRate_Combo stays silent after that call too.
        std::vector<QSignalBlocker> blocks;
        blocks.reserve(16);
        for (QObject *o : std::initializer_list<QObject *>{Container_Combo, VideoEncoder_Combo, Quality_Combo, GoalQuality_Combo,
                                                            Height_Combo, FrameRate_Combo, AudioEncoder_Combo, AudioRate_Combo,
                                                            Channels_Combo, AudioTracks_Combo, Subtitles_Combo, GoalSize_Spin,
                                                            EveryFrameKey_Check, Name_Edit})
            blocks.emplace_back(o);
        if (!title.isEmpty())
            Title_Edit->setText(title);
        selectData(Container_Combo, int(c.container));
        selectData(VideoEncoder_Combo, c.videoEncoder);
        if (c.goal.kind == JobGoal::Kind::Size) {
            selectData(Quality_Combo, int(SizeGoalItem));
            // Whole megabytes of 1000000 bytes, rounded down and kept within the box's range:
            // 25000000 gives 25, 2500000 gives 2, and 400000 would give 0 and is raised to 1.
            GoalSize_Spin->setValue(int(qBound<qint64>(qint64(1), c.goal.sizeBytes / 1000000, qint64(100000))));
        } else if (c.goal.kind == JobGoal::Kind::Quality) {
            selectData(Quality_Combo, int(QualityGoalItem));
            // A custom level has no item in the box, so it is shown as High.
            selectData(GoalQuality_Combo, int(c.goal.level == JobGoal::Level::Custom ? JobGoal::Level::High : c.goal.level));
        } else {
            selectData(Quality_Combo, int(c.level));
        }
        selectData(Height_Combo, c.height);
        selectData(FrameRate_Combo, c.frameRate);
        EveryFrameKey_Check->setChecked(c.everyFrameKey);
        selectData(AudioEncoder_Combo, c.audioEncoder);
        // Depends on the audio encoder selected just above and has to precede the next line, which
        // can only select a rate that is already in the list.
        fillAudioRates();
        // A bitrate takes precedence over a quality; with neither, 0 selects the encoder's own. A
        // quality of 5 looks for -6, as fillAudioRates() stored it.
        selectData(AudioRate_Combo, c.audioBitrateK > 0 ? c.audioBitrateK : c.audioQuality >= 0 ? -(c.audioQuality + 1) : 0);
        selectData(Channels_Combo, c.channels);
        selectData(AudioTracks_Combo, c.allAudio);
        selectData(Subtitles_Combo, int(c.subtitles));
        Name_Edit->setText(c.name);
    }
    // Has to be reset before choicesChanged(), which would otherwise return without writing the
    // command.
    m_handEdited = false;
    choicesChanged();
}

// The reverse of setChoices(): reads the item data back into a Choices value. Either the goal or
// the level is set from the quality box, and the other keeps its default.
Choices PresetChoices_Frm::choices() const
{
    Choices c;
    c.container = Container(Container_Combo->currentData().toInt());
    c.videoEncoder = VideoEncoder_Combo->currentData().toString();
    const int quality = Quality_Combo->currentData().toInt();
    if (quality == SizeGoalItem)
        c.goal = JobGoal::size(qint64(GoalSize_Spin->value()) * 1000000);
    else if (quality == QualityGoalItem)
        c.goal = JobGoal::quality(JobGoal::Level(GoalQuality_Combo->currentData().toInt()));
    else
        c.level = Level(quality);
    c.height = Height_Combo->currentData().toInt();
    c.frameRate = FrameRate_Combo->currentData().toInt();
    c.everyFrameKey = EveryFrameKey_Check->isChecked();
    c.audioEncoder = AudioEncoder_Combo->currentData().toString();
    const int rate = AudioRate_Combo->currentData().toInt();
    // Splits the combined number again: 192 gives a bitrate of 192 and a quality of -1, -3 gives a
    // bitrate of 0 and a quality of 2, and 0 gives 0 and -1, which means that neither is set.
    c.audioBitrateK = qMax(rate, 0);
    c.audioQuality = rate < 0 ? -rate - 1 : -1;
    c.channels = Channels_Combo->currentData().toInt();
    c.allAudio = AudioTracks_Combo->currentData().toBool();
    c.subtitles = Subtitles(Subtitles_Combo->currentData().toInt());
    c.name = Name_Edit->text();
    return c;
}

// Brings the rest of the form in line with the choices: which widgets are enabled, the refusal
// text, the command and the Save button. The enabled states are updated even after an edit by
// hand; the other three are then left alone.
void PresetChoices_Frm::choicesChanged()
{
    const int quality = Quality_Combo->currentData().toInt();
    GoalSize_Spin->setEnabled(quality == SizeGoalItem);
    GoalQuality_Combo->setEnabled(quality == QualityGoalItem);
    const bool video = VideoEncoder_Combo->currentData().toString() != kNone;
    const bool encoded = video && VideoEncoder_Combo->currentData().toString() != kCopy;
    // Height, frame rate and key frames need a video stream that is re-encoded. The quality box
    // also stays enabled whenever there is sound, because a size goal can be chosen for a preset
    // that writes sound only.
    for (QWidget *w : {static_cast<QWidget *>(Quality_Combo), static_cast<QWidget *>(Height_Combo),
                       static_cast<QWidget *>(FrameRate_Combo), static_cast<QWidget *>(EveryFrameKey_Check)})
        w->setEnabled(encoded || (w == Quality_Combo && AudioEncoder_Combo->currentData().toString() != kNone));
    if (m_handEdited)
        return;
    const Choices c = choices();
    const Refusal refusal = Check(c);
    Refusal_Lbl->setText(refusal.ok() ? QString() : refusalText(refusal));
    // setPlainText() emits textChanged before it returns, so the flag has to surround the call;
    // without it the form's own writing would count as an edit and stop all later updates. The
    // command is written even when the choices are refused, and only Save is held back.
    m_writing = true;
    Command_Memo->setPlainText(ChoicesCommand(c));
    m_writing = false;
    Save_Btn->setEnabled(refusal.ok());
}

// Tells the trial whether the command deals with subtitles. An edited command may no longer match
// the choices, so its text is searched instead: "-map 0:s" or "-c:s copy" is enough for a yes.
bool PresetChoices_Frm::wantsSubtitles() const
{
    return m_handEdited ? Command_Memo->toPlainText().contains(QLatin1String("-c:s")) || Command_Memo->toPlainText().contains(QLatin1String("0:s"))
                        : choices().subtitles != Subtitles::None;
}

// Takes the command from the text field, so edits by hand are included, but the goal always from
// the choices. simplified() turns line breaks and runs of white space into single spaces, which
// makes the command one line. The description stays empty.
Tpreset PresetChoices_Frm::preset() const
{
    Tpreset p;
    p.Title = Title_Edit->text();
    p.Command = Command_Memo->toPlainText().simplified();
    p.Goal = GoalText(choices().goal);
    return p;
}

// Starts the trial and returns without saving; the preset is emitted only from trialFinished().
// The choices are checked only while the command is still theirs, as an edited command is judged
// by the trial alone.
void PresetChoices_Frm::Save_BtnClick()
{
    if (!m_handEdited) {
        const Refusal refusal = Check(choices());
        if (!refusal.ok()) {
            dialogs().message(this, refusalText(refusal), IDialogs::Icon::Warning);
            return;
        }
    }
    Save_Btn->setEnabled(false);
    //: While the command is tried on a clip of one second
    Refusal_Lbl->setText(tr("Trying the command on a short clip..."));
    m_trial.start(preset().Command, wantsSubtitles());
}

// Ends an attempt to save. A command classed as NotFfmpeg is kept just like one that passed. The
// two failures show their reason and leave the dialog open with its contents, so the user can
// change something and save again.
void PresetChoices_Frm::trialFinished(const PresetTrial::Result &result)
{
    Save_Btn->setEnabled(true);
    Refusal_Lbl->clear();
    switch (result.kind) {
    case PresetTrial::Result::Kind::Passed:
    case PresetTrial::Result::Kind::NotFfmpeg:
        // Both signals go out before accept() closes the dialog, so directly connected receivers
        // have the preset by the time the dialog ends.
        emit trialEnded(true);
        emit saved(preset());
        accept();
        return;
    case PresetTrial::Result::Kind::Failed:
        dialogs().message(this,
                          //: The trial of a preset's command failed; %1 is ffmpeg's own reason
                          tr("This command does not work with this ffmpeg, so the preset was not saved.\n\nffmpeg says: %1")
                              .arg(result.reason.isEmpty() ? tr("(nothing)") : result.reason),
                          IDialogs::Icon::Warning);
        break;
    case PresetTrial::Result::Kind::NoClip:
        dialogs().message(this,
                          //: The trial's clip could not be made; %1 why
                          tr("The command could not be tried: the trial's clip could not be made (%1). The preset was not saved.")
                              .arg(result.reason),
                          IDialogs::Icon::Warning);
        break;
    }
    // Reached only from the two failing cases, and after their message, since the successful
    // branch has already returned.
    emit trialEnded(false);
}

// Turns a refusal into a sentence for the user, used both for the label under the command and for
// the warning on Save. No refusal gives an empty string. The outer switch has no default, so a
// compiler that warns about unhandled enumerators can point out a reason added without a text.
QString PresetChoices_Frm::refusalText(const Refusal &refusal)
{
    using R = Refusal::Reason;
    switch (refusal.reason) {
    case R::None: return QString();
    case R::VideoInAudioContainer: return tr("An audio container holds no video: choose \"None\" for the video.");
    case R::NoStreams: return tr("Neither video nor sound would be written.");
    case R::VideoEncoderUnfit:
        //: %1 an encoder's name
        return tr("This container does not take video made by %1.").arg(refusal.encoder);
    case R::AudioEncoderUnfit:
        //: %1 an encoder's name
        return tr("This container does not take sound made by %1.").arg(refusal.encoder);
    case R::CopyUnfit:
        return tr("This container takes only a few formats, and a copied stream may be another: choose an encoder.");
    case R::FilterOnCopy:
        return tr("A copied stream cannot change its picture size, frame rate, key frames or channels.");
    case R::SubtitlesUnfit: return tr("An audio container holds no subtitles.");
    case R::SubtitleCopyUnfit:
        return tr("This container takes only its own text subtitles (MP4 and MOV: mov_text; WebM: WebVTT), so subtitles "
                  "such as ASS cannot be copied into it: convert them.");
    case R::SubtitleConvertUnfit: return tr("MKV takes every kind of subtitles: copy them.");
    case R::BadName: return tr("The output name takes letters, digits, \"-\" and \"_\" only.");
    // A goal's refusal carries a second reason of its own; those without a sentence here share the
    // general one.
    case R::GoalUnfit:
        switch (refusal.goal.reason) {
        case RateControl::GoalSupport::Reason::StreamCopy: return tr("A goal needs an encoder: a copy keeps its size and quality.");
        case RateControl::GoalSupport::Reason::LosslessAudio: return tr("A size goal cannot be reached with lossless sound.");
        case RateControl::GoalSupport::Reason::AudioOnly: return tr("A quality goal is for video: this preset writes sound only.");
        default: return tr("The goal cannot be reached with these choices.");
        }
    }
    return QString();
}
