#include "app/Encoders_Unit.h"

#include "core/myDebug.h"
#include "engine/EncoderCatalog.h"
#include "ffmpeg/ToolCommands.h"
#include "platform/ui/Guard.h"
#include "platform/ui/FormFont.h"

#include <QHeaderView>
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
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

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
    TabControl = new QTabWidget(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    layout->addWidget(TabControl);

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
}

void TEncoders_Frm::Fill(const EncoderListing::EncoderRows &rows)
{
    Audio_Grid->setColumnWidth(0, 600);
    Video_Grid->setColumnWidth(0, 600);
    fillGrid(Video_Grid, rows.Video);
    fillGrid(Audio_Grid, rows.Audio);
}

EncodersListing::EncodersListing(QWidget *dialogParent, QObject *parent, const EncoderCatalog *catalog)
    : QObject(parent), m_dialogParent(dialogParent), m_catalog(catalog)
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
    window->show();
    emit windowShown(window);
}
