#include "panel/Frame.h"

#include "panel/FrameStrip.h"
#include "panel/Named.h"
#include "panel/TimeField.h"
#include "core/Time_Unit.h"
#include "presets/PresetListModel.h"
#include "presets/PresetStore.h"
#include "presets/ui/PresetCombo.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <qdrawutil.h>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

QFrame *plainFrame(QWidget *parent, const char *name)
{
    auto *f = named(new QFrame(parent), name);
    f->setFrameShape(QFrame::NoFrame);
    return f;
}

// The sizes given are those of the default font at 96 dpi; a larger font (QT_FONT_DPI, a
// desktop's font size) makes a line as high as its text and a button as large as its caption.
int lineHeight(const QWidget *w, int height)
{
    return qMax(height, w->fontMetrics().height());
}

int buttonHeight(const QWidget *w, int height)
{
    return qMax(height, w->fontMetrics().height() + 2);
}

void fitButton(QPushButton *button, int width, int height, const QStringList &captions = {})
{
    int text = 0;
    for (const QString &caption : captions.isEmpty() ? QStringList{button->text()} : captions)
        text = qMax(text, button->fontMetrics().horizontalAdvance(caption));
    button->setFixedSize(qMax(width, text + 10), buttonHeight(button, height));
}

// A time field holds "hh:mm:ss" and its frame.
int fieldHeight(const QWidget *w)
{
    return qMax(21, w->fontMetrics().height() + 6);
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int height)
{
    auto *l = named(new QLabel(text, parent), name);
    l->setFixedHeight(lineHeight(l, height));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

QVBoxLayout *tightColumn(QWidget *w, int margin = 0)
{
    auto *v = new QVBoxLayout(w);
    v->setContentsMargins(margin, margin, margin, margin);
    v->setSpacing(0);
    return v;
}

// A page of stacked labels with a "Folder" button over the right end of the first one, and
// `aside` (when given) in a column of its own right of them all, so that it covers none of them.
QWidget *infoPage(QWidget *page, const QList<QLabel *> &labels, QPushButton *button, QWidget *aside = nullptr)
{
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(4);
    auto *v = new QVBoxLayout;
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *first = new QHBoxLayout;
    first->setSpacing(4);
    first->addWidget(labels.first(), 1);
    first->addWidget(button, 0, Qt::AlignTop);
    v->addLayout(first);
    for (int i = 1; i < labels.size(); ++i)
        v->addWidget(labels.at(i));
    v->addStretch(1);
    row->addLayout(v, 1);
    if (aside)
        row->addWidget(aside, 0, Qt::AlignTop);
    return page;
}

} // namespace

QString JobStateCaption(JobState state)
{
    switch (state) {
    //: A file's main button while it waits: pressing it starts the conversion
    case JobState::Waiting: return QCoreApplication::translate("JobState", "Convert");
    //: A file's main button while it waits in Convert All's queue: pressing it takes the file out
    case JobState::Queued: return QCoreApplication::translate("JobState", "Queued");
    //: A file's main button while it converts: pressing it stops the conversion
    case JobState::Converting: return QCoreApplication::translate("JobState", "Abort");
    //: A file's main button, disabled, once its conversion was stopped by the user
    case JobState::Aborted: return QCoreApplication::translate("JobState", "Aborted");
    //: A file's main button, disabled, once its conversion has ended well
    case JobState::Terminated: return QCoreApplication::translate("JobState", "Terminated");
    //: A file's main button, disabled, once its conversion has failed
    case JobState::Failed: return QCoreApplication::translate("JobState", "Failed");
    }
    return QString();
}

TFrame1::TFrame1(const PanelsShared *shared, QWidget *parent)
    : QFrame(parent), m_shared(shared)
{
    setMinimumWidth(530);
    setFixedHeight(157);
    // While not built, the preset list keeps its choice across a publish as the built one does.
    if (m_shared && m_shared->presets && m_shared->presetList) {
        connect(m_shared->presets, &PresetStore::aboutToPublish, this, [this] {
            m_keptUnbuilt = !Panel2;
            if (!m_keptUnbuilt)
                return;
            const QList<Tpreset> &before = m_shared->presets->publishedPresets();
            m_keptChoice = m_presetIndex >= 0 && m_presetIndex < before.size() ? std::optional(before.at(m_presetIndex))
                                                                                : std::nullopt;
        });
        connect(m_shared->presets, &PresetStore::published, this, [this] {
            if (!std::exchange(m_keptUnbuilt, false))
                return;
            const std::optional<Tpreset> chosen = std::exchange(m_keptChoice, std::nullopt);
            m_presetIndex = chosen ? PresetStore::PositionOfChoice(m_shared->presets->publishedPresets(), *chosen) : -1;
            presetRefreshed(chosen && m_presetIndex < 0, chosen ? chosen->Title : QString());
        });
    }
}

bool TFrame1::event(QEvent *event)
{
    // Painted for the first time: the controls come at the next turn of the event loop, not in
    // the middle of a paint.
    if (event->type() == QEvent::Paint && !Panel2 && !m_buildQueued && !(m_shared && m_shared->buildingHeld)) {
        m_buildQueued = true;
        QMetaObject::invokeMethod(this, &TFrame1::ensureBuilt, Qt::QueuedConnection);
    }
    return QFrame::event(event);
}

void TFrame1::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    if (Panel2)
        return;
    // Until built: the outline and the file name where the built panel has them.
    QPainter painter(this);
    const QRect outline = rect().adjusted(6, 6, -6, -6);
    qDrawShadePanel(&painter, outline, palette(), false, 1);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    const QRect title(outline.left() + 1 + 9, outline.top() + 1 + 2, outline.width() - 2 - 9 - 2 - 20, 19);
    painter.drawText(title, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(bold).elidedText(m_pendingTexts.value(QByteArrayLiteral("FileName_Lbl")),
                                                   Qt::ElideRight, title.width()));
}

void TFrame1::ensureBuilt()
{
    if (Panel2)
        return;
    QVBoxLayout *p1 = buildOutline();
    buildTitle(p1);

    AboutForm = named(new QTabWidget(Panel1), "AboutForm");
    AboutForm->setFixedHeight(121);
    p1->addWidget(AboutForm, 0, Qt::AlignBottom);

    // Progress
    buildProgressPage();
    addPagesBuiltLater();
    connectControls();
    filterDropsAndWheel();
    fitHeight();
    // Shown with everything in it at once (when the panel itself is).
    Panel2->show();
    emit built();
}

QVBoxLayout *TFrame1::buildOutline()
{
    auto *outer = tightColumn(this, 6);

    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    Panel2->setLineWidth(1);
    outer->addWidget(Panel2);
    tightColumn(Panel2, 1)->addWidget(Panel1 = plainFrame(Panel2, "Panel1"));

    return tightColumn(Panel1);
}

void TFrame1::buildTitle(QVBoxLayout *p1)
{
    auto *title = new QHBoxLayout;
    title->setContentsMargins(9, 2, 2, 0);
    FileName_Lbl = label(Panel1, "FileName_Lbl", pendingText("FileName_Lbl", QString()), 19);
    QFont titleFont = FileName_Lbl->font();
    titleFont.setBold(true);
    FileName_Lbl->setFont(titleFont);
    FileName_Lbl->setToolTip(m_thumbnailTip);
    Close_Btn = named(new QPushButton(QStringLiteral("X"), Panel1), "Close_Btn");
    Close_Btn->setFixedSize(20, 20);
    title->addWidget(FileName_Lbl, 1);
    title->addWidget(Close_Btn, 0, Qt::AlignTop | Qt::AlignRight);
    p1->addLayout(title);
}

void TFrame1::buildProgressPage()
{
    Convert = named(new QWidget, "Convert");
    auto *convertRow = new QHBoxLayout(Convert);
    convertRow->setContentsMargins(0, 0, 0, 0);
    convertRow->setSpacing(0);
    Panel4 = plainFrame(Convert, "Panel4");
    Panel3 = plainFrame(Convert, "Panel3");
    Panel3->setFixedWidth(107);
    convertRow->addWidget(Panel4, 1);
    convertRow->addWidget(Panel3);
    buildProgressColumn();
    buildConvertButtons();
    //: A tab of a file's panel
    AboutForm->addTab(Convert, tr("Progress"));
    showFailureLine();
}

void TFrame1::buildProgressColumn()
{
    auto *p4 = tightColumn(Panel4, 2);
    buildPresetCombo();
    Panel5 = plainFrame(Panel4, "Panel5");
    Panel5->setFixedHeight(12);
    Progression_Lbl = label(Panel4, "Progression_Lbl", pendingText("Progression_Lbl",
                                                                 //: The share converted, until the conversion has begun
                                                                 tr("0 %")), 19);
    Progression_Lbl->setAlignment(Qt::AlignCenter);
    ProgressBar = named(new QProgressBar(Panel4), "ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(m_progress);
    ProgressBar->setTextVisible(false);
    ProgressBar->setFixedHeight(20);
    // One line in the room left under the bar: a long reason is cut there and whole in the tooltip.
    Failure_Lbl = named(new QLabel(Panel4), "Failure_Lbl");
    Failure_Lbl->setFixedHeight(lineHeight(Failure_Lbl, 16));
    Failure_Lbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Failure_Lbl->setTextFormat(Qt::PlainText);
    Failure_Lbl->hide();
    Failure_Lbl->installEventFilter(this);
    Search_Lbl = named(new QLabel(Panel4), "Search_Lbl");
    Search_Lbl->setFixedHeight(lineHeight(Search_Lbl, 16));
    Search_Lbl->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    Search_Lbl->setTextFormat(Qt::PlainText);
    Search_Lbl->hide();
    Search_Lbl->installEventFilter(this);
    p4->addWidget(preset_Combo);
    p4->addWidget(Panel5);
    p4->addWidget(Progression_Lbl);
    p4->addWidget(ProgressBar);
    p4->addWidget(Failure_Lbl);
    p4->addWidget(Search_Lbl);
    p4->addStretch(1);
}

void TFrame1::buildPresetCombo()
{
    preset_Combo = named(new QComboBox(Panel4), "preset_Combo");
    preset_Combo->setEditable(true);
    preset_Combo->setInsertPolicy(QComboBox::NoInsert);
    preset_Combo->setFixedHeight(fieldHeight(preset_Combo) + 1);
    preset_Combo->addItem(QString());
    // From here on the store's publishes keep the list up to date.
    if (m_shared && m_shared->presets && m_shared->presetList)
        PresetCombo::bind(preset_Combo, *m_shared->presets, *m_shared->presetList,
                          [this](bool removed, const QString &title) { presetRefreshed(removed, title); });
    {
        const QSignalBlocker block(preset_Combo);
        preset_Combo->setCurrentIndex(m_presetIndex);
    }
    preset_Combo->setEnabled(m_presetEnabled);
}

void TFrame1::buildConvertButtons()
{
    Convert_Btn = named(new QPushButton(pendingText("Convert_Btn", JobStateCaption(JobState::Waiting)), Panel3), "Convert_Btn");
    QStringList captions;
    for (JobState state : {JobState::Waiting, JobState::Queued, JobState::Converting, JobState::Aborted,
                           JobState::Terminated, JobState::Failed})
        captions << JobStateCaption(state);
    fitButton(Convert_Btn, 87, 21, captions);
    Convert_Btn->move(11, 53);
    Convert_Btn->setEnabled(m_convertEnabled);
    // In the strip's free space above Convert_Btn, which keeps its place.
    Pause_Btn = named(new QPushButton(Panel3), "Pause_Btn");
    fitButton(Pause_Btn, 87, 21, {tr("Pause"), tr("Resume")});
    Pause_Btn->move(11, 53 - 26);
    // Under Convert_Btn, while the file waits: a sample encoded with its plan, before it converts.
    //: Button of a waiting file under Convert: encodes a short sample and predicts the output's size and time
    Preview_Btn = named(new QPushButton(tr("Preview"), Panel3), "Preview_Btn");
    fitButton(Preview_Btn, 87, 21);
    Preview_Btn->move(11, 53 + Convert_Btn->height() + 5);
    Preview_Btn->setVisible(m_previewShown);
    // Where Preview was, which a run that has ended does not show.
    //: Button of a file whose conversion failed or was aborted: it waits to be converted again
    ConvertAgain_Btn = named(new QPushButton(tr("Convert Again"), Panel3), "ConvertAgain_Btn");
    fitButton(ConvertAgain_Btn, 87, 21);
    ConvertAgain_Btn->move(Preview_Btn->pos());
    ConvertAgain_Btn->setVisible(m_againShown);
    // At the top of the strip, clear of Pause_Btn: the file's goal, which it shows.
    Goal_Btn = named(new QPushButton(Panel3), "Goal_Btn");
    //: A file's button beside its preset list: opens the choice of a size or quality the output is to have
    fitButton(Goal_Btn, 87, 21, {tr("Goal...")});
    Goal_Btn->move(11, 1);
    Goal_Btn->setEnabled(m_presetEnabled);
    Panel3->setFixedWidth(
        qMax(107, std::max({Convert_Btn->width(), Pause_Btn->width(), Goal_Btn->width(), Preview_Btn->width(), ConvertAgain_Btn->width()}) + 20));
    Goal_Btn->setFixedWidth(Panel3->width() - 20);
    showGoalCaption();
    showPause(m_pauseShown, m_paused);
}

void TFrame1::addPagesBuiltLater()
{
    // The other pages are built when their tabs are first opened.
    Trim = named(new QWidget, "Trim");
    //: A tab of a file's panel: the time range to convert
    AboutForm->addTab(Trim, tr("Trim"));
    Input_Info = named(new QWidget, "Input_Info");
    //: A tab of a file's panel
    AboutForm->addTab(Input_Info, tr("Input Info"));
    Output_Info = named(new QWidget, "Output_Info");
    //: A tab of a file's panel
    AboutForm->addTab(Output_Info, tr("Output Info"));
    Command_Output = named(new QWidget, "Command_Output");
    //: A tab of a file's panel: ffmpeg's own output
    AboutForm->addTab(Command_Output, tr("Command Output"));
    Memory = named(new QWidget, "Memory");
    //: A tab of a file's panel: ffmpeg's process id and memory
    AboutForm->addTab(Memory, tr("Process"));
    AboutForm->setCurrentIndex(0);
    connect(AboutForm, &QTabWidget::currentChanged, this, &TFrame1::buildPage);
    connect(AboutForm, &QTabWidget::currentChanged, this, &TFrame1::fitTrimHeight);
}

void TFrame1::connectControls()
{
    connect(Convert_Btn, &QPushButton::clicked, this, &TFrame1::convertClicked);
    connect(Pause_Btn, &QPushButton::clicked, this, &TFrame1::pauseClicked);
    connect(Preview_Btn, &QPushButton::clicked, this, &TFrame1::previewClicked);
    connect(ConvertAgain_Btn, &QPushButton::clicked, this, &TFrame1::convertAgainClicked);
    connect(Goal_Btn, &QPushButton::clicked, this, &TFrame1::goalClicked);
    connect(Close_Btn, &QPushButton::clicked, this, &TFrame1::closeClicked);
    connect(preset_Combo, &QComboBox::activated, this, [this] {
        m_presetNote.clear();
        showFailureLine();
        emit presetPicked();
    });
}

void TFrame1::filterDropsAndWheel()
{
    // Files dropped on a text field become jobs (the main window takes them), never pasted text.
    preset_Combo->lineEdit()->installEventFilter(this);
    // A wheel turned to scroll the column must not change a file's preset or page on its way:
    // a box or the tab bar takes the wheel once it has the focus, and a turn gives none.
    for (QWidget *control : {static_cast<QWidget *>(preset_Combo), static_cast<QWidget *>(AboutForm->tabBar())}) {
        control->setFocusPolicy(Qt::StrongFocus);
        control->installEventFilter(this);
    }
}

void TFrame1::fitHeight()
{
    // The pages are built when first opened: what each will need is known from the font now, so
    // that a panel does not grow again when a tab is opened.
    const int line = fontMetrics().height();
    auto text = [line](int height) { return qMax(height, line); };
    auto button = [line](int height) { return qMax(height, line + 2); };
    const int field = qMax(21, line + 6);
    const int timeRow = qMax(25, qMax(field, button(18)) + 4);
    const int frame = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const int margins = 4;
    const int page = std::max({margins + field + 1 + 12 + text(19) + 20 + text(16),
                           margins + frame + button(20) + button(17) + 2 * timeRow,
                           margins + 5 * text(20),
                           margins + qMax(text(16), button(16)) + 4 * text(14),
                           margins + 2 * text(20),
                           // Convert_Btn's strip: the button at its place, Preview under it.
                           53 + 5 + 2 * button(21) + 2});
    for (int i = 0; i < AboutForm->count(); ++i)
        AboutForm->widget(i)->setMinimumHeight(page);
    AboutForm->setFixedHeight(qMax(121, AboutForm->minimumSizeHint().height()));
    setFixedHeight(157 + (AboutForm->height() - 121) + (FileName_Lbl->height() - 19));
    m_aboutHeight = AboutForm->height();
    m_panelHeight = height();
}

void TFrame1::fitTrimHeight()
{
    if (!Scrub_Pnl)
        return;
    // The other pages keep the panel as it always was.
    const bool open = AboutForm->currentWidget() == Trim;
    Scrub_Pnl->setVisible(open);
    const int extra = open ? Scrub_Pnl->height() : 0;
    AboutForm->setFixedHeight(m_aboutHeight + extra);
    setFixedHeight(m_panelHeight + extra);
}

void TFrame1::buildPage(int index)
{
    QWidget *page = AboutForm->widget(index);
    if (page == Trim && !COnversion_Pnl)
        buildTrim();
    else if (page == Input_Info && !Input_File_Lbl)
        buildInputInfo();
    else if (page == Output_Info && !Output_File_Lbl)
        buildOutputInfo();
    else if (page == Command_Output && !FFmpeg_Memo)
        buildCommandOutput();
    else if (page == Memory && !Process_ID_Lbl)
        buildProcess();
}

void TFrame1::buildTrim()
{
    COnversion_Pnl = named(new QFrame(Trim), "COnversion_Pnl");
    COnversion_Pnl->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    QVBoxLayout *page = tightColumn(Trim);
    page->addWidget(COnversion_Pnl, 1);
    auto *trim = tightColumn(COnversion_Pnl, 2);
    buildRangeModes(trim);
    buildTimeRows(trim);
    connectTrim();
    buildFramePictures();
    buildScrub(page);
    paintFrame(0);
    paintFrame(1);
    fitTrimHeight();
    emit trimOpened();
}

void TFrame1::buildRangeModes(QVBoxLayout *trim)
{
    Conversion_All_RadioBtn = named(new QRadioButton(
                                        //: Trim page: the whole file is converted
                                        tr("Convert all Video"), COnversion_Pnl),
                                    "Conversion_All_RadioBtn");
    Conversion_All_RadioBtn->setFixedHeight(buttonHeight(Conversion_All_RadioBtn, 20));
    Conversion_Time_RadioBtn = named(new QRadioButton(
                                         //: Trim page: only the time range below is converted
                                         tr("Set Time to convert"), COnversion_Pnl),
                                     "Conversion_Time_RadioBtn");
    Conversion_Time_RadioBtn->setFixedHeight(buttonHeight(Conversion_Time_RadioBtn, 17));
    (m_rangeMode ? Conversion_Time_RadioBtn : Conversion_All_RadioBtn)->setChecked(true);
    Conversion_All_RadioBtn->setEnabled(m_choicesEnabled);
    Conversion_Time_RadioBtn->setEnabled(m_choicesEnabled);
    trim->addWidget(Conversion_All_RadioBtn);
    trim->addWidget(Conversion_Time_RadioBtn);
}

QFrame *TFrame1::buildTimeRow(const char *rowName, const char *labelName, const QString &caption, int labelWidth,
                              const char *fieldName, const char *buttonName, QLabel *&lbl, QLineEdit *&field,
                              QPushButton *&btn)
{
    QFrame *row = plainFrame(COnversion_Pnl, rowName);
    row->setFixedHeight(qMax(25, qMax(fieldHeight(row), buttonHeight(row, 18)) + 4));
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    lbl = named(new QLabel(caption, row), labelName);
    lbl->setMinimumWidth(labelWidth);
    lbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field = named(new QLineEdit(row), fieldName);
    field->setFixedSize(qMax(121, field->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 12), fieldHeight(field));
    field->setMaxLength(8);
    field->setValidator(new TimeFieldValidator(field));
    //: Button beside a time of the range: plays the file in ffplay, and the time where it is quit is taken
    btn = named(new QPushButton(tr("Set"), row), buttonName);
    fitButton(btn, 75, 18);
    h->addWidget(lbl);
    h->addWidget(field);
    h->addSpacing(9);
    h->addWidget(btn);
    h->addStretch(1);
    return row;
}

void TFrame1::buildTimeRows(QVBoxLayout *trim)
{
    //: Before the range's start time (the English misspelling is the program's own)
    Panel8 = buildTimeRow("Panel8", "Label2", tr("Beginning Tme :   "), 78, "Beginning_Time_Lbl",
                          "Beginning_Time_Set_Btn", Label2, Beginning_Time_Lbl, Beginning_Time_Set_Btn);
    //: Before the range's end time (the English misspelling is the program's own)
    Panel7 = buildTimeRow("Panel7", "Label1", tr("Ending Tme :   "), 63, "End_Time_Lbl",
                          "End_Time_Set_Btn", Label1, End_Time_Lbl, End_Time_Set_Btn);
    // Both fields start in one column, wide enough for the captions in the font in use.
    const int column = qMax(78, qMax(Label2->sizeHint().width(), Label1->sizeHint().width()));
    Label2->setFixedWidth(column);
    Label1->setFixedWidth(column);
    Beginning_Time_Lbl->setText(pendingText("Beginning_Time_Lbl", QStringLiteral("00:00:00")));
    End_Time_Lbl->setText(pendingText("End_Time_Lbl", QString()));
    setTimeControlsEnabled(m_timeControlsEnabled);
    trim->addWidget(Panel8);
    trim->addWidget(Panel7);
    trim->addStretch(1);
}

void TFrame1::connectTrim()
{
    connect(Beginning_Time_Set_Btn, &QPushButton::clicked, this, &TFrame1::beginningSetClicked);
    connect(End_Time_Set_Btn, &QPushButton::clicked, this, &TFrame1::endSetClicked);
    connect(Conversion_All_RadioBtn, &QRadioButton::clicked, this, &TFrame1::Conversion_All_RadioBtnClick);
    connect(Conversion_Time_RadioBtn, &QRadioButton::clicked, this, &TFrame1::Conversion_Time_RadioBtnClick);
    Beginning_Time_Lbl->installEventFilter(this);
    End_Time_Lbl->installEventFilter(this);
}

void TFrame1::buildFramePictures()
{
    // Over the free space right of the time rows: the page's own controls stay where they are.
    for (QLabel *&picture : {std::ref(Beginning_Frame_Img), std::ref(End_Frame_Img)}) {
        picture = new QLabel(COnversion_Pnl);
        picture->setAlignment(Qt::AlignCenter);
        picture->setFixedSize(80, 60);
        picture->hide();
    }
    Beginning_Frame_Img->setObjectName(QStringLiteral("Beginning_Frame_Img"));
    End_Frame_Img->setObjectName(QStringLiteral("End_Frame_Img"));
    for (QLabel *&caption : {std::ref(Beginning_Frame_Lbl), std::ref(End_Frame_Lbl)}) {
        caption = new QLabel(COnversion_Pnl);
        caption->setAlignment(Qt::AlignCenter);
        caption->hide();
    }
    Beginning_Frame_Lbl->setObjectName(QStringLiteral("Beginning_Frame_Lbl"));
    End_Frame_Lbl->setObjectName(QStringLiteral("End_Frame_Lbl"));
    COnversion_Pnl->installEventFilter(this);
    placeFramePictures();
}

void TFrame1::placeFramePictures()
{
    if (!COnversion_Pnl)
        return;
    const int gap = 4;
    // Each picture over its label, in a column as wide as the wider of them.
    QLabel *captions[2] = {Beginning_Frame_Lbl, End_Frame_Lbl};
    QLabel *pictures[2] = {Beginning_Frame_Img, End_Frame_Img};
    int columns[2];
    for (int i = 0; i < 2; ++i) {
        captions[i]->adjustSize();
        columns[i] = qMax(pictures[i]->width(), captions[i]->isHidden() ? 0 : captions[i]->width());
    }
    const int captionHeight = captions[0]->fontMetrics().height();
    const int y = qMax(0, (COnversion_Pnl->height() - End_Frame_Img->height() - captionHeight) / 2);
    int right = COnversion_Pnl->width() - gap;
    for (int i = 1; i >= 0; --i) {
        const int left = right - columns[i];
        pictures[i]->move(left + (columns[i] - pictures[i]->width()) / 2, y);
        captions[i]->move(left + (columns[i] - captions[i]->width()) / 2, y + pictures[i]->height());
        right = left - gap;
    }
}

void TFrame1::showFrame(bool beginning, const QImage &image, const QString &caption, const QString &label)
{
    const int which = beginning ? 0 : 1;
    m_frameImages[which] = image;
    m_frameCaptions[which] = caption;
    m_frameLabels[which] = label;
    paintFrame(which);
}

void TFrame1::showFrameLabel(bool beginning, const QString &label)
{
    const int which = beginning ? 0 : 1;
    m_frameLabels[which] = label;
    paintFrame(which);
}

void TFrame1::paintFrame(int which)
{
    QLabel *picture = which == 0 ? Beginning_Frame_Img : End_Frame_Img;
    if (!picture)
        return;
    QLabel *caption = which == 0 ? Beginning_Frame_Lbl : End_Frame_Lbl;
    const QImage &image = m_frameImages[which];
    caption->setText(m_frameLabels[which]);
    caption->setVisible(!image.isNull() && !m_frameLabels[which].isEmpty());
    placeFramePictures();
    if (image.isNull()) {
        picture->clear();
        picture->setAccessibleName(QString());
        picture->setToolTip(QString());
        picture->hide();
        return;
    }
    picture->setPixmap(QPixmap::fromImage(image.scaled(picture->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    picture->setAccessibleName(m_frameCaptions[which]);
    picture->setToolTip(m_frameCaptions[which]);
    picture->show();
}

void TFrame1::buildScrub(QVBoxLayout *trimPage)
{
    Scrub_Pnl = plainFrame(Trim, "Scrub_Pnl");
    auto *row = new QHBoxLayout(Scrub_Pnl);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(6);
    auto *along = new QVBoxLayout;
    along->setSpacing(2);
    Frame_Strip = named(new FrameStrip(Scrub_Pnl), "FrameStrip");
    Frame_Strip->setFixedHeight(40);
    //: The Trim page's strip of frames, for screen readers
    Frame_Strip->setAccessibleName(tr("Frames along the file"));
    Scrub_Slider = named(new QSlider(Qt::Horizontal, Scrub_Pnl), "Scrub_Slider");
    Scrub_Slider->setSingleStep(1);
    Scrub_Slider->setPageStep(10);
    Scrub_Slider->setFocusPolicy(Qt::StrongFocus);
    //: The Trim page's slider over the file's length, for screen readers
    Scrub_Slider->setAccessibleName(tr("Moment of the file"));
    Strip_Note_Lbl = named(new QLabel(Scrub_Pnl), "Strip_Note_Lbl");
    Strip_Note_Lbl->setWordWrap(true);
    Strip_Note_Lbl->hide();
    along->addWidget(Frame_Strip);
    along->addWidget(Scrub_Slider);
    along->addWidget(Strip_Note_Lbl);
    along->addStretch(1);
    auto *moment = new QVBoxLayout;
    moment->setSpacing(0);
    ScrubFrame_Img = named(new QLabel(Scrub_Pnl), "ScrubFrame_Img");
    ScrubFrame_Img->setAlignment(Qt::AlignCenter);
    ScrubFrame_Img->setFixedSize(112, 63);
    ScrubTime_Lbl = named(new QLabel(Scrub_Pnl), "ScrubTime_Lbl");
    ScrubTime_Lbl->setAlignment(Qt::AlignCenter);
    ScrubTime_Lbl->setFixedHeight(lineHeight(ScrubTime_Lbl, 16));
    moment->addWidget(ScrubFrame_Img);
    moment->addWidget(ScrubTime_Lbl);
    auto *buttons = new QVBoxLayout;
    buttons->setSpacing(2);
    //: Trim page: the moment the slider shows becomes the range's beginning
    SetBegin_Btn = named(new QPushButton(tr("Set as Beginning"), Scrub_Pnl), "SetBegin_Btn");
    //: Trim page: the moment the slider shows becomes the range's end
    SetEnd_Btn = named(new QPushButton(tr("Set as End"), Scrub_Pnl), "SetEnd_Btn");
    const QStringList captions{SetBegin_Btn->text(), SetEnd_Btn->text()};
    fitButton(SetBegin_Btn, 100, 21, captions);
    fitButton(SetEnd_Btn, 100, 21, captions);
    buttons->addWidget(SetBegin_Btn);
    buttons->addWidget(SetEnd_Btn);
    buttons->addStretch(1);
    row->addLayout(along, 1);
    row->addLayout(moment);
    row->addLayout(buttons);
    Scrub_Pnl->setFixedHeight(4 + ScrubFrame_Img->height() + ScrubTime_Lbl->height());
    trimPage->addWidget(Scrub_Pnl);
    showScrubControls(false);
    setTimeControlsEnabled(m_timeControlsEnabled);

    connect(Scrub_Slider, &QSlider::valueChanged, this, [this](int seconds) {
        Frame_Strip->setCurrent(seconds);
        showScrubTime();
        emit scrubbed(seconds);
    });
    connect(Frame_Strip, &FrameStrip::picked, this, &TFrame1::scrubTo);
    connect(Frame_Strip, &FrameStrip::stepped, this, [this](int by) { scrubTo(Scrub_Slider->value() + by); });
    connect(SetBegin_Btn, &QPushButton::clicked, this, &TFrame1::SetBegin_BtnClick);
    connect(SetEnd_Btn, &QPushButton::clicked, this, &TFrame1::SetEnd_BtnClick);
}

void TFrame1::showScrubControls(bool shown)
{
    for (QWidget *w : {static_cast<QWidget *>(Frame_Strip), static_cast<QWidget *>(Scrub_Slider),
                       static_cast<QWidget *>(ScrubFrame_Img), static_cast<QWidget *>(ScrubTime_Lbl),
                       static_cast<QWidget *>(SetBegin_Btn), static_cast<QWidget *>(SetEnd_Btn)})
        w->setVisible(shown);
}

void TFrame1::showStrip(int lengthSeconds, const QList<int> &times)
{
    if (!Scrub_Pnl)
        return;
    m_stripShown = true;
    Strip_Note_Lbl->hide();
    showScrubControls(true);
    Frame_Strip->setTimes(times);
    {
        const QSignalBlocker quiet(Scrub_Slider);
        Scrub_Slider->setRange(0, qMax(0, lengthSeconds));
        Scrub_Slider->setValue(0);
    }
    Frame_Strip->setCurrent(0);
    showScrubTime();
    emit scrubbed(0);
}

void TFrame1::showNoStrip(NoStrip why)
{
    if (!Scrub_Pnl)
        return;
    m_stripShown = false;
    showScrubControls(false);
    Strip_Note_Lbl->setText(why == NoStrip::NoVideo
                                ? //: The Trim page, in place of its strip of frames, for a file without pictures
                                  tr("No frames to show: this file has no video.")
                                : //: The Trim page, in place of its strip of frames
                                  tr("No frames to show: the file's length is unknown."));
    Strip_Note_Lbl->show();
}

void TFrame1::showStripFrame(int index, const QImage &image)
{
    if (Frame_Strip)
        Frame_Strip->setPicture(index, image);
}

void TFrame1::showScrubFrame(int seconds, const QImage &image)
{
    if (!ScrubFrame_Img || seconds != Scrub_Slider->value())
        return;
    if (image.isNull()) {
        ScrubFrame_Img->clear();
        ScrubFrame_Img->setAccessibleName(QString());
        return;
    }
    ScrubFrame_Img->setPixmap(
        QPixmap::fromImage(image.scaled(ScrubFrame_Img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    //: The Trim page's picture of the moment the slider shows; %1 is its time (hh:mm:ss)
    ScrubFrame_Img->setAccessibleName(tr("Frame at %1").arg(Time_Unit::SecondsToReadableTime(seconds)));
}

int TFrame1::scrubPosition() const
{
    return Scrub_Slider ? Scrub_Slider->value() : 0;
}

void TFrame1::scrubTo(int seconds)
{
    Scrub_Slider->setValue(seconds); // bounded by the slider
    Scrub_Slider->setFocus(Qt::OtherFocusReason);
}

void TFrame1::showScrubTime()
{
    ScrubTime_Lbl->setText(Time_Unit::SecondsToReadableTime(Scrub_Slider->value()));
}

void TFrame1::SetBegin_BtnClick()
{
    if (!m_stripShown || !m_timeControlsEnabled)
        return;
    // As typed in and left.
    Beginning_Time_Lbl->setText(Time_Unit::SecondsToReadableTime(Scrub_Slider->value()));
    Beginning_Time_LblExit();
}

void TFrame1::SetEnd_BtnClick()
{
    if (!m_stripShown || !m_timeControlsEnabled)
        return;
    End_Time_Lbl->setText(Time_Unit::SecondsToReadableTime(Scrub_Slider->value()));
    End_Time_LblExit();
}

void TFrame1::buildInputInfo()
{
    Input_File_Lbl = label(Input_Info, "Input_File_Lbl", pendingText("Input_File_Lbl", tr("Input File path :")), 20);
    VideoCodec_Lbl = label(Input_Info, "VideoCodec_Lbl", pendingText("VideoCodec_Lbl",
                                                                   //: Input Info page, before the probe: the video stream
                                                                   tr("Video :")), 20);
    AudioCodec_Lbl = label(Input_Info, "AudioCodec_Lbl", pendingText("AudioCodec_Lbl",
                                                                   //: Input Info page, before the probe: the audio stream
                                                                   tr("Audio :")), 20);
    Duration_Lbl = label(Input_Info, "Duration_Lbl", pendingText("Duration_Lbl", tr("Duration :")), 20);
    FileSize_Lbl = label(Input_Info, "FileSize_Lbl", pendingText("FileSize_Lbl", tr("File size :")), 20);
    //: Small button: opens the input file's folder
    Input_Folder_Btn = named(new QPushButton(tr("Folder"), Input_Info), "Input_Folder_Btn");
    fitButton(Input_Folder_Btn, 51, 16);
    // Right of the page's lines, in a column of its own: it covers neither the button nor a text.
    Thumbnail_Img = named(new QLabel(Input_Info), "Thumbnail_Img");
    Thumbnail_Img->setAlignment(Qt::AlignCenter);
    Thumbnail_Img->setFixedSize(96, 72);
    Thumbnail_Img->hide();
    infoPage(Input_Info, {Input_File_Lbl, VideoCodec_Lbl, AudioCodec_Lbl, Duration_Lbl, FileSize_Lbl},
             Input_Folder_Btn, Thumbnail_Img);
    connect(Input_Folder_Btn, &QPushButton::clicked, this, &TFrame1::inputFolderClicked);
    paintThumbnail();
}

void TFrame1::showThumbnail(const QImage &image, const QString &cachedAt)
{
    m_thumbnail = image;
    // Rich text reads the picture from the cache's file: nothing is held per panel for it.
    const QString tip = cachedAt.isEmpty() ? QString()
                                           : QStringLiteral("<img src=\"%1\">").arg(cachedAt.toHtmlEscaped());
    m_thumbnailTip = tip;
    if (FileName_Lbl)
        FileName_Lbl->setToolTip(tip);
    paintThumbnail();
}

void TFrame1::paintThumbnail()
{
    if (!Thumbnail_Img)
        return;
    if (m_thumbnail.isNull()) {
        Thumbnail_Img->hide();
        return;
    }
    Thumbnail_Img->setPixmap(QPixmap::fromImage(
        m_thumbnail.scaled(Thumbnail_Img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    Thumbnail_Img->setAccessibleName(tr("Thumbnail"));
    Thumbnail_Img->show();
}

void TFrame1::buildOutputInfo()
{
    Output_File_Lbl = label(Output_Info, "Output_File_Lbl", pendingText("Output_File_Lbl", tr("Output File path :")), 16);
    Output_Duration_Lbl = label(Output_Info, "Output_Duration_Lbl", pendingText("Output_Duration_Lbl", tr("Duration : ")), 14);
    Estimated_Filesize_Lbl = label(Output_Info, "Estimated_Filesize_Lbl",
                                   pendingText("Estimated_Filesize_Lbl", tr("Estimated File size :")), 14);
    Estimated_Conversion_Time_Lbl = label(Output_Info, "Estimated_Conversion_Time_Lbl",
                                          pendingText("Estimated_Conversion_Time_Lbl", tr("Estimated Conversion Time : ")), 14);
    Progression2_Lbl = label(Output_Info, "Progression2_Lbl", pendingText("Progression2_Lbl", tr("Progression : ")), 14);
    //: Small button: opens the output file's folder
    Output_Folder_Btn = named(new QPushButton(tr("Folder"), Output_Info), "Output_Folder_Btn");
    fitButton(Output_Folder_Btn, 51, 16);
    Output_Folder_Btn->setEnabled(m_outputFolderEnabled);
    infoPage(Output_Info,
             {Output_File_Lbl, Output_Duration_Lbl, Estimated_Filesize_Lbl, Estimated_Conversion_Time_Lbl,
              Progression2_Lbl},
             Output_Folder_Btn);
    connect(Output_Folder_Btn, &QPushButton::clicked, this, &TFrame1::outputFolderClicked);
}

void TFrame1::buildCommandOutput()
{
    auto *co = tightColumn(Command_Output);
    FFmpeg_Memo = named(new QPlainTextEdit(Command_Output), "FFmpeg_Memo");
    FFmpeg_Memo->setFrameShape(QFrame::NoFrame);
    FFmpeg_Memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    FFmpeg_Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Appends and trims would otherwise pile up on the undo stack for the life of the job.
    FFmpeg_Memo->setUndoRedoEnabled(false);
    Panel6 = plainFrame(Command_Output, "Panel6");
    Panel6->setFixedHeight(buttonHeight(Panel6, 19) + 3);
    auto *p6 = new QHBoxLayout(Panel6);
    p6->setContentsMargins(0, 1, 7, 1);
    //: Button: saves ffmpeg's whole output to a text file
    Save_Log_Btn = named(new QPushButton(tr("Save Log"), Panel6), "Save_Log_Btn");
    fitButton(Save_Log_Btn, 78, 19);
    Save_Log_Btn->setEnabled(m_saveLogEnabled);
    p6->addStretch(1);
    p6->addWidget(Save_Log_Btn);
    co->addWidget(FFmpeg_Memo, 1);
    co->addWidget(Panel6);
    connect(Save_Log_Btn, &QPushButton::clicked, this, &TFrame1::saveLogClicked);
    FFmpeg_Memo->viewport()->installEventFilter(this);
    emit memoBuilt();
}

void TFrame1::buildProcess()
{
    auto *mem = tightColumn(Memory, 2);
    Process_ID_Lbl = label(Memory, "Process_ID_Lbl", pendingText("Process_ID_Lbl", tr("Process ID :")), 20);
    MemoryUsage_Lbl = label(Memory, "MemoryUsage_Lbl", pendingText("MemoryUsage_Lbl",
                                                                     //: Process page, before ffmpeg runs (two spaces)
                                                                     tr("Memory Usage  :")), 20);
    mem->addWidget(Process_ID_Lbl);
    mem->addWidget(MemoryUsage_Lbl);
    mem->addStretch(1);
}

QString TFrame1::pendingText(const char *name, const QString &initial)
{
    const auto it = m_pendingTexts.constFind(QByteArray(name));
    if (it == m_pendingTexts.constEnd())
        return initial;
    const QString text = *it;
    m_pendingTexts.erase(it);
    return text;
}

void TFrame1::setText(QLabel *label, const char *name, const QString &text)
{
    if (label)
        label->setText(text);
    else
        m_pendingTexts.insert(QByteArray(name), text);
}

void TFrame1::setText(QLineEdit *field, const char *name, const QString &text)
{
    if (field)
        field->setText(text);
    else
        m_pendingTexts.insert(QByteArray(name), text);
}

QString TFrame1::text(const QLineEdit *field, const char *name, const QString &initial) const
{
    return field ? field->text() : m_pendingTexts.value(QByteArray(name), initial);
}

void TFrame1::setTimeControlsEnabled(bool enabled)
{
    m_timeControlsEnabled = enabled;
    if (!COnversion_Pnl)
        return;
    for (QWidget *w : {static_cast<QWidget *>(Beginning_Time_Lbl), static_cast<QWidget *>(End_Time_Lbl),
                       static_cast<QWidget *>(Beginning_Time_Set_Btn), static_cast<QWidget *>(End_Time_Set_Btn)})
        w->setEnabled(enabled);
    // The strip's buttons set the same fields, when they may be typed in.
    if (SetBegin_Btn) {
        SetBegin_Btn->setEnabled(enabled);
        SetEnd_Btn->setEnabled(enabled);
    }
}

void TFrame1::Conversion_All_RadioBtnClick()
{
    m_rangeMode = false;
    setTimeControlsEnabled(false);
    emit rangeEdited();
}

void TFrame1::Conversion_Time_RadioBtnClick()
{
    m_rangeMode = true;
    setTimeControlsEnabled(true);
    emit rangeEdited();
}

void TFrame1::Beginning_Time_LblExit()
{
    setText(Beginning_Time_Lbl, "Beginning_Time_Lbl",
            Time_Unit::ReformatReadableTime(text(Beginning_Time_Lbl, "Beginning_Time_Lbl", QStringLiteral("00:00:00"))));
    emit rangeEdited();
}

void TFrame1::End_Time_LblExit()
{
    setText(End_Time_Lbl, "End_Time_Lbl", Time_Unit::ReformatReadableTime(text(End_Time_Lbl, "End_Time_Lbl", QString())));
    emit rangeEdited();
}

void TFrame1::setInputFile(const QString &fileName, const QString &path)
{
    setText(FileName_Lbl, "FileName_Lbl", tr("File : ") + fileName);
    setText(Input_File_Lbl, "Input_File_Lbl", tr("Input File path : ") + path);
}

void TFrame1::showProbe(const ProbeInfo &probe, const QString &readableFileSize)
{
    setText(End_Time_Lbl, "End_Time_Lbl", probe.FReadableInputDuration);
    setText(VideoCodec_Lbl, "VideoCodec_Lbl", tr("Video Codec : ") + probe.FReadableVideoCodec);
    setText(AudioCodec_Lbl, "AudioCodec_Lbl", tr("Audio Codec : ") + probe.FReadableAudioCodec);
    setText(Duration_Lbl, "Duration_Lbl", tr("Duration : ") + probe.FReadableInputDuration);
    setText(FileSize_Lbl, "FileSize_Lbl", tr("File size : ") + readableFileSize);
}

void TFrame1::showProgress(const ProgressLabels &labels)
{
    if (labels.progressBar) {
        m_progress = qBound(0, *labels.progressBar, 100);
        if (ProgressBar)
            ProgressBar->setValue(m_progress);
    }
    auto set = [this](QLabel *l, const char *name, const std::optional<QString> &text) {
        if (text)
            setText(l, name, *text);
    };
    if (labels.progression) {
        m_progression = *labels.progression;
        showProgression();
    }
    set(Estimated_Filesize_Lbl, "Estimated_Filesize_Lbl", labels.estimatedFilesize);
    set(MemoryUsage_Lbl, "MemoryUsage_Lbl", labels.memoryUsage);
    set(Process_ID_Lbl, "Process_ID_Lbl", labels.processId);
    set(Output_Duration_Lbl, "Output_Duration_Lbl", labels.outputDuration);
    set(Estimated_Conversion_Time_Lbl, "Estimated_Conversion_Time_Lbl", labels.estimatedConversionTime);
    set(Progression2_Lbl, "Progression2_Lbl", labels.progression2);
}

void TFrame1::setState(JobState state)
{
    if (Convert_Btn)
        Convert_Btn->setText(JobStateCaption(state));
    else
        m_pendingTexts.insert(QByteArrayLiteral("Convert_Btn"), JobStateCaption(state));
}

void TFrame1::showFailure(const QString &reason)
{
    m_failure = reason;
    showFailureLine();
}

void TFrame1::showMeasures(const QString &text)
{
    m_measures = text;
    showFailureLine();
}

void TFrame1::showSearch(const QString &line, const QString &steps)
{
    m_search = line;
    m_searchSteps = steps;
    showFailureLine();
}

void TFrame1::showFailureLine()
{
    if (!Failure_Lbl)
        return;
    Failure_Lbl->setToolTip(failureLine());
    elideFailure();
    Failure_Lbl->setVisible(!failureLine().isEmpty());
    // The search's line takes the failure's place only while there is none.
    Search_Lbl->setToolTip(m_searchSteps);
    elideSearch();
    Search_Lbl->setVisible(failureLine().isEmpty() && !m_search.isEmpty());
}

void TFrame1::elideFailure()
{
    Failure_Lbl->setText(Failure_Lbl->fontMetrics().elidedText(failureLine(), Qt::ElideRight,
                                                               Failure_Lbl->contentsRect().width()));
}

void TFrame1::elideSearch()
{
    Search_Lbl->setText(Search_Lbl->fontMetrics().elidedText(m_search, Qt::ElideRight, Search_Lbl->contentsRect().width()));
}

void TFrame1::presetRefreshed(bool removed, const QString &title)
{
    // Only a file still to be converted with it needs to know; a started one keeps its command.
    if (removed && m_presetEnabled) {
        //: Under a waiting file's progress bar once its preset was removed in the Presets Manager; %1 is its title
        m_presetNote = tr("Its preset \"%1\" has been removed: choose another one.").arg(title);
        showFailureLine();
    }
    emit presetsRefreshed();
}

void TFrame1::setConvertEnabled(bool enabled)
{
    m_convertEnabled = enabled;
    if (Convert_Btn)
        Convert_Btn->setEnabled(enabled);
}

void TFrame1::showProgression()
{
    //: The share converted, until the conversion has begun
    const QString progression = m_progression.isEmpty() ? tr("0 %") : m_progression;
    //: Above a paused conversion's progress bar; %1 is the progress as it stood
    setText(Progression_Lbl, "Progression_Lbl", m_pauseShown && m_paused ? tr("Paused : %1").arg(progression) : progression);
}

void TFrame1::showPreview(bool shown)
{
    m_previewShown = shown;
    if (Preview_Btn)
        Preview_Btn->setVisible(shown);
}

void TFrame1::showConvertAgain(bool shown)
{
    m_againShown = shown;
    if (ConvertAgain_Btn)
        ConvertAgain_Btn->setVisible(shown);
}

void TFrame1::showPause(bool shown, bool paused)
{
    const bool wasPaused = m_pauseShown && m_paused;
    m_pauseShown = shown;
    m_paused = paused;
    if (wasPaused != (shown && paused))
        showProgression();
    if (!Pause_Btn)
        return;
    //: Button of a paused conversion
    Pause_Btn->setText(paused ? tr("Resume")
                              : //: Button of a running conversion: stops ffmpeg until Resume
                                tr("Pause"));
    Pause_Btn->setVisible(shown);
    // In a large font the two may meet: while Pause is there, it wins.
    Goal_Btn->setVisible(!shown || !Goal_Btn->geometry().intersects(Pause_Btn->geometry()));
}

void TFrame1::setPresetEnabled(bool enabled)
{
    m_presetEnabled = enabled;
    if (preset_Combo)
        preset_Combo->setEnabled(enabled);
    if (Goal_Btn)
        Goal_Btn->setEnabled(enabled);
}

void TFrame1::showGoal(const QString &caption, const QString &tip)
{
    m_goalCaption = caption;
    m_goalTip = tip;
    showGoalCaption();
}

void TFrame1::showGoalCaption()
{
    if (!Goal_Btn)
        return;
    //: A file's button beside its preset list: opens the choice of a size or quality the output is to have
    const QString caption = m_goalCaption.isEmpty() ? tr("Goal...") : m_goalCaption;
    // A long goal is cut to the button, whole in its tooltip.
    Goal_Btn->setText(Goal_Btn->fontMetrics().elidedText(caption, Qt::ElideRight, Goal_Btn->width() - 10));
    Goal_Btn->setToolTip(m_goalTip);
}

void TFrame1::showGoalNote(const QString &note)
{
    m_goalNote = note;
    showFailureLine();
}

void TFrame1::selectPreset(int position)
{
    m_presetIndex = position;
    if (position >= 0 && !m_presetNote.isEmpty()) {
        m_presetNote.clear();
        showFailureLine();
    }
    if (preset_Combo) {
        const QSignalBlocker block(preset_Combo);
        preset_Combo->setCurrentIndex(position);
    }
}

TFrame1::PresetChoice TFrame1::presetChoice() const
{
    if (preset_Combo)
        return {preset_Combo->currentIndex(), preset_Combo->currentText()};
    const QModelIndex row = m_shared && m_shared->presetList ? m_shared->presetList->index(m_presetIndex) : QModelIndex();
    return {m_presetIndex, row.isValid() ? row.data().toString() : QString()};
}

void TFrame1::lockForConversion(bool preset)
{
    m_choicesEnabled = false;
    if (COnversion_Pnl) {
        Conversion_All_RadioBtn->setEnabled(false);
        Conversion_Time_RadioBtn->setEnabled(false);
    }
    setTimeControlsEnabled(false);
    m_outputFolderEnabled = true;
    if (Output_Folder_Btn)
        Output_Folder_Btn->setEnabled(true);
    m_saveLogEnabled = true;
    if (Save_Log_Btn)
        Save_Log_Btn->setEnabled(true);
    if (preset)
        setPresetEnabled(false);
}

void TFrame1::setQueueLock(bool locked)
{
    setPresetEnabled(!locked);
    m_choicesEnabled = !locked;
    if (COnversion_Pnl) {
        Conversion_All_RadioBtn->setEnabled(!locked);
        Conversion_Time_RadioBtn->setEnabled(!locked);
    }
    setTimeControlsEnabled(!locked && range().enabled);
}

void TFrame1::setOutputFile(const QString &path)
{
    setText(Output_File_Lbl, "Output_File_Lbl", tr("Output File path : ") + path);
}

TFrame1::Range TFrame1::range() const
{
    return {COnversion_Pnl ? Conversion_Time_RadioBtn->isChecked() : m_rangeMode,
            text(Beginning_Time_Lbl, "Beginning_Time_Lbl", QStringLiteral("00:00:00")),
            text(End_Time_Lbl, "End_Time_Lbl", QString())};
}

void TFrame1::setRange(const Range &range)
{
    m_rangeMode = range.enabled;
    if (COnversion_Pnl)
        (range.enabled ? Conversion_Time_RadioBtn : Conversion_All_RadioBtn)->setChecked(true);
    setTimeControlsEnabled(range.enabled && m_choicesEnabled);
    setBeginningTime(range.beginning);
    setEndTime(range.end);
}

void TFrame1::setBeginningTime(const QString &text)
{
    setText(Beginning_Time_Lbl, "Beginning_Time_Lbl", text);
}

void TFrame1::setEndTime(const QString &text)
{
    setText(End_Time_Lbl, "End_Time_Lbl", text);
}

void TFrame1::setMemoHeader(const QString &header)
{
    QTextCursor cursor(FFmpeg_Memo->document());
    if (m_memoHasHeader) {
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        if (header.isEmpty()) {
            // The header's line break goes with it.
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (cursor.selectedText() != header) {
            cursor.insertText(header);
        }
    } else if (!header.isEmpty()) {
        cursor.insertText(header + u'\n');
    }
    m_memoHasHeader = !header.isEmpty();
}

void TFrame1::showMemo(const QString &lines, const QString &header)
{
    if (!FFmpeg_Memo)
        return;
    m_memoHasHeader = false;
    FFmpeg_Memo->setPlainText(lines);
    setMemoHeader(header);
    QScrollBar *bar = FFmpeg_Memo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

void TFrame1::appendMemo(const QString &lines, int shown, const QString &header)
{
    if (!FFmpeg_Memo)
        return;
    const qsizetype count = lines.count(u'\n') + 1;
    if (count >= shown) {
        // Nothing there now stays: the newest of these lines replace it all.
        qsizetype from = 0;
        for (qsizetype skip = count - shown; skip > 0; --skip)
            from = lines.indexOf(u'\n', from) + 1;
        showMemo(lines.sliced(from), header);
        return;
    }
    FFmpeg_Memo->appendPlainText(lines);
    QTextDocument *doc = FFmpeg_Memo->document();
    const int first = m_memoHasHeader ? 1 : 0;
    const int excess = doc->blockCount() - first - shown;
    if (excess > 0) {
        QTextCursor cursor(doc->findBlockByNumber(first));
        cursor.setPosition(doc->findBlockByNumber(first + excess).position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    setMemoHeader(header);
    QScrollBar *bar = FFmpeg_Memo->verticalScrollBar();
    bar->setValue(bar->maximum());
}

bool TFrame1::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        if (drop->mimeData() && drop->mimeData()->hasUrls()) {
            drop->ignore(); // left to the main window
            return true;
        }
        break;
    }
    case QEvent::Wheel:
        if ((watched == preset_Combo || (AboutForm && watched == AboutForm->tabBar()))
            && !static_cast<QWidget *>(watched)->hasFocus()) {
            // Ignored, it goes on to the column, which scrolls.
            event->ignore();
            return true;
        }
        break;
    case QEvent::Resize:
        if (watched == COnversion_Pnl)
            placeFramePictures();
        if (watched == Failure_Lbl)
            elideFailure();
        if (watched == Search_Lbl)
            elideSearch();
        break;
    case QEvent::FocusOut:
        if (watched == Beginning_Time_Lbl)
            Beginning_Time_LblExit();
        else if (watched == End_Time_Lbl)
            End_Time_LblExit();
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}
