#include "app/Encoders_Unit.h"

#include "core/myDebug.h"
#include "engine/EncoderCatalog.h"
#include "engine/HardwareEncoderTrials.h"
#include "ffmpeg/HardwareEncoders.h"
#include "ffmpeg/ToolCommands.h"
#include "platform/ui/Guard.h"
#include "platform/ui/FormFont.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QTableWidget *makeGrid(QWidget *page, const char *name)
{
    auto *grid = new QTableWidget(1, 1, page);
    grid->setObjectName(QLatin1String(name));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(18);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    grid->setWordWrap(false);
    // ffmpeg pads the names to one width: in a font of one width the descriptions line up.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSizeF(grid->font().pointSizeF());
    grid->setFont(fixed);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

// A row's encoder: its first word.
QString nameOf(const QString &row)
{
    return row.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

// No rows still leave one blank row, since the count is never set below 1: 0 encoders give 1 empty
// row, 40 give 40. setItem hands each new item to the grid, which deletes it at the next
// clearContents.
void fillGrid(QTableWidget *grid, const QStringList &rows)
{
    grid->clearContents();
    grid->setRowCount(std::max<qsizetype>(rows.size(), 1));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        auto *item = new QTableWidgetItem(rows.at(i));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        grid->setItem(int(i), 0, item);
    }
}

} // namespace

TEncoders_Frm::TEncoders_Frm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("Encoders_Frm"));
    //: The title of the window that lists ffmpeg's encoders
    setWindowTitle(tr("Encoders"));
    setFixedSize(614, 347);
    UseFormFont(this);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    Filter_Edit = new QLineEdit(this);
    Filter_Edit->setObjectName(QStringLiteral("Filter_Edit"));
    //: The encoders window's filter field, while empty
    Filter_Edit->setPlaceholderText(tr("Filter by name or description"));
    Filter_Edit->setClearButtonEnabled(true);
    layout->addWidget(Filter_Edit);
    TabControl = new QTabWidget(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    layout->addWidget(TabControl, 1);
    Mark_Lbl = new QLabel(this);
    Mark_Lbl->setObjectName(QStringLiteral("Mark_Lbl"));
    Mark_Lbl->setContentsMargins(4, 0, 4, 2);
    layout->addWidget(Mark_Lbl);

    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    Video_Grid = makeGrid(TabSheet1, "Video_Grid");
    //: A tab of the encoders window: the video encoders
    TabControl->addTab(TabSheet1, tr("Video"));

    Audio = new QWidget;
    Audio->setObjectName(QStringLiteral("Audio"));
    Audio_Grid = makeGrid(Audio, "Audio_Grid");
    //: A tab of the encoders window: the audio encoders
    TabControl->addTab(Audio, tr("Audio"));

    TabControl->setCurrentIndex(0);

    connect(Filter_Edit, &QLineEdit::textChanged, this, [this](const QString &text) { setFilter(text); });
    for (QTableWidget *grid : {Video_Grid, Audio_Grid})
        connect(grid, &QTableWidget::currentCellChanged, this, [this, grid] { showMarkOf(grid); });
    connect(TabControl, &QTabWidget::currentChanged, this, [this](int page) { showMarkOf(page == 0 ? Video_Grid : Audio_Grid); });
}

void TEncoders_Frm::Fill(const EncoderListing::EncoderRows &rows)
{
    Audio_Grid->setColumnWidth(0, 600);
    Video_Grid->setColumnWidth(0, 600);
    fillGrid(Video_Grid, rows.Video);
    fillGrid(Audio_Grid, rows.Audio);
    applyMarks(Video_Grid);
    applyMarks(Audio_Grid);
    setFilter(Filter_Edit->text());
}

QString TEncoders_Frm::markText(Mark mark, const QString &reason)
{
    switch (mark) {
    //: A hardware encoder of the encoders window, while its trial runs
    case Mark::Trying: return tr("being tried here...");
    //: A hardware encoder of the encoders window that passed its trial on this computer
    case Mark::Works: return tr("works here");
    case Mark::Unavailable:
        if (reason.isEmpty())
            //: A hardware encoder of the encoders window that failed its trial on this computer
            return tr("not available here");
        //: A hardware encoder of the encoders window that failed its trial; %1 is what ffmpeg said
        return tr("not available here: %1").arg(reason);
    }
    return QString();
}

void TEncoders_Frm::setMark(const QString &encoder, Mark mark, const QString &reason)
{
    m_marks.insert(encoder, {mark, reason});
    applyMarks(Video_Grid);
    applyMarks(Audio_Grid);
    showMarkOf(TabControl->currentIndex() == 0 ? Video_Grid : Audio_Grid);
}

void TEncoders_Frm::applyMarks(QTableWidget *grid)
{
    // Rows without a mark keep the room of one, so that the columns still line up.
    QPixmap none(grid->iconSize().isValid() ? grid->iconSize() : QSize(16, 16));
    none.fill(Qt::transparent);
    for (int r = 0; r < grid->rowCount(); ++r) {
        QTableWidgetItem *item = grid->item(r, 0);
        if (!item)
            continue;
        const auto it = m_marks.constFind(nameOf(item->text()));
        if (it == m_marks.cend()) {
            if (!m_marks.isEmpty())
                item->setIcon(QIcon(none));
            continue;
        }
        const QStyle::StandardPixmap pixmap = it->mark == Mark::Works         ? QStyle::SP_DialogApplyButton
                                              : it->mark == Mark::Unavailable ? QStyle::SP_DialogCancelButton
                                                                              : QStyle::SP_BrowserReload;
        item->setIcon(style()->standardIcon(pixmap));
        item->setToolTip(markText(it->mark, it->reason));
        item->setData(Qt::UserRole, markText(it->mark, it->reason));
    }
}

void TEncoders_Frm::showMarkOf(QTableWidget *grid)
{
    const QTableWidgetItem *item = grid->currentItem();
    const QString mark = item && !grid->isRowHidden(item->row()) ? item->data(Qt::UserRole).toString() : QString();
    Mark_Lbl->setText(mark.isEmpty() ? QString() : nameOf(item->text()) + QStringLiteral(": ") + mark);
}

void TEncoders_Frm::setFilter(const QString &text)
{
    if (Filter_Edit->text() != text)
        Filter_Edit->setText(text);
    const QString wanted = text.trimmed();
    for (QTableWidget *grid : {Video_Grid, Audio_Grid}) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            const QTableWidgetItem *item = grid->item(r, 0);
            // The row holds the name and the description, with ffmpeg's spacing between them.
            const bool shown = wanted.isEmpty() || (item && item->text().contains(wanted, Qt::CaseInsensitive));
            grid->setRowHidden(r, !shown);
        }
    }
    showMarkOf(TabControl->currentIndex() == 0 ? Video_Grid : Audio_Grid);
}

EncodersListing::EncodersListing(QWidget *dialogParent, QObject *parent, const EncoderCatalog *catalog,
                                 HardwareEncoderTrials *trials)
    : QObject(parent), m_dialogParent(dialogParent), m_catalog(catalog), m_trials(trials)
{
}

EncodersListing::~EncodersListing() = default;

void EncodersListing::PrintEncodersClick()
{
    PrintEncodersStringList = QStringList();
    // The session's listing under way may be of this very ffmpeg: it is not run twice.
    if (m_catalog && m_catalog->started() && !m_catalog->isReady()) {
        connect(m_catalog.data(), &EncoderCatalog::ready, this, [this] { listOrShow(); }, Qt::SingleShotConnection);
        return;
    }
    listOrShow();
}

void EncodersListing::listOrShow()
{
    const EncoderList *listed = m_catalog ? m_catalog->listingOf(ToolCommands::ListEncodersForWindow().constFirst()) : nullptr;
    if (!listed) {
        runListing();
        return;
    }
    // Shown from the event loop, as a listing's end is.
    QTimer::singleShot(0, this, [this, rows = listed->rows] { guarded(m_dialogParent, [this, &rows] { showRows(rows); }); });
}

void EncodersListing::runListing()
{
    DOSThreadPtr runner(new TDOSThread);
    TDOSThread *started = runner.get();
    runner->Callback = [this](const QString &piece) { PrintEncodersCallback(piece); };
    runner->OnEnd = [this, started](bool received) {
        guarded(m_dialogParent, [this, received] { PrintEncodersOnEnd(received); });
        // The runner has delivered everything: give it up.
        std::erase_if(m_runners, [started](const DOSThreadPtr &r) { return r.get() == started; });
    };
    runner->Arguments = ToolCommands::ListEncodersForWindow();
    m_runners.push_back(std::move(runner));
    started->Resume();
}

// A listing started while another still runs makes a new collection that both then feed.
void EncodersListing::PrintEncodersCallback(const QString &piece)
{
    PrintEncodersStringList.append(piece);
}

void EncodersListing::PrintEncodersOnEnd(bool)
{
    showRows(ParseEncoderList(EncoderListing::ListingLines(PrintEncodersStringList)).rows);
}

void EncodersListing::showRows(const EncoderListing::EncoderRows &rows)
{
    auto *window = new TEncoders_Frm(m_dialogParent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::ApplicationModal);
    if (m_dialogParent)
        window->move(m_dialogParent->pos() + QPoint(20, 20));

    myDebug::DebugLogInt(qint32(rows.Video.size()));
    myDebug::DebugLogInt(qint32(rows.Audio.size()));
    window->Fill(rows);
    markHardware(window, rows);
    window->show();
    emit windowShown(window);
}

void EncodersListing::markHardware(TEncoders_Frm *window, const EncoderListing::EncoderRows &rows)
{
    if (!m_trials)
        return;
    QStringList hardware;
    for (const QString &row : rows.Video) {
        const QString name = nameOf(row);
        if (HardwareEncoders::IsHardware(name) && !hardware.contains(name))
            hardware << name;
    }
    if (hardware.isEmpty())
        return;
    const QString program = ToolCommands::ListEncodersForWindow().constFirst();
    QPointer<TEncoders_Frm> shown(window);
    QPointer<HardwareEncoderTrials> trials = m_trials;
    auto mark = [shown, trials, program](const QString &encoder) {
        if (!shown || !trials)
            return;
        const HardwareEncoderTrials::Result r = trials->result(program, encoder);
        using V = HardwareEncoderTrials::Verdict;
        shown->setMark(encoder,
                       r.verdict == V::Works   ? TEncoders_Frm::Mark::Works
                       : r.verdict == V::Fails ? TEncoders_Frm::Mark::Unavailable
                                               : TEncoders_Frm::Mark::Trying,
                       r.reason);
    };
    // Tried a few at a time through the session's budget; each marked as its trial ends.
    connect(m_trials.data(), &HardwareEncoderTrials::decided, window, [mark, hardware](const QString &, const QString &encoder) {
        if (hardware.contains(encoder))
            mark(encoder);
    });
    m_trials->request(program, hardware);
    for (const QString &encoder : std::as_const(hardware))
        mark(encoder);
}
