#pragma once

#include "engine/PresetTrial.h"
#include "ffmpeg/PresetChoices.h"
#include "presets/Types_Unit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class RunBudget;

// A preset made with controls: the container, the encoders, a quality level or a goal, the
// picture's size and rate, the sound and the subtitles. It shows the command they write as it is
// written; an edit by hand makes it an ordinary template, which the choices no longer touch. Save
// tries the command on a generated clip of one second and keeps the preset only when ffmpeg runs
// it, else it says ffmpeg's reason.
class PresetChoices_Frm : public QDialog
{
    Q_OBJECT
public:
    // `videoEncoders` and `audioEncoders`: what the form offers (PresetChoices::VideoEncodersFor);
    // `budget`: the session's runs, when the caller has them.
    PresetChoices_Frm(QWidget *parent, const QStringList &videoEncoders, const QStringList &audioEncoders,
                      RunBudget *budget = nullptr);

    // Shows these choices (a preset's, read back from its command) with the preset's title and goal.
    void setChoices(const PresetChoices::Choices &choices, const QString &title = QString());
    PresetChoices::Choices choices() const;
    // What Save keeps: the title, the command shown, the goal.
    Tpreset preset() const;
    // The command was edited by hand.
    bool handEdited() const { return m_handEdited; }
    // The words of a refusal, for the form and whoever else shows one.
    static QString refusalText(const PresetChoices::Refusal &refusal);

    QComboBox *Container_Combo;
    QComboBox *VideoEncoder_Combo;
    QComboBox *Quality_Combo;
    QSpinBox *GoalSize_Spin;
    QComboBox *GoalQuality_Combo;
    QComboBox *Height_Combo;
    QComboBox *FrameRate_Combo;
    QCheckBox *EveryFrameKey_Check;
    QComboBox *AudioEncoder_Combo;
    QComboBox *AudioRate_Combo;
    QComboBox *Channels_Combo;
    QComboBox *AudioTracks_Combo;
    QComboBox *Subtitles_Combo;
    QLineEdit *Name_Edit;
    QLineEdit *Title_Edit;
    QPlainTextEdit *Command_Memo;
    QLabel *Refusal_Lbl;
    QPushButton *Save_Btn;
    QPushButton *Cancel_Btn;

    void Save_BtnClick();

signals:
    // The trial passed (or could not judge a command of another program): the preset is kept.
    void saved(const Tpreset &preset);
    // A trial ended; `passed` false when it showed why not.
    void trialEnded(bool passed);

private:
    void choicesChanged();
    void trialFinished(const PresetTrial::Result &result);
    void fillAudioRates();
    bool wantsSubtitles() const;

    PresetTrial m_trial;
    bool m_handEdited = false;
    bool m_writing = false; // the command is being written by the choices, not typed
};
