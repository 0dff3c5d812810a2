/*
 * Checks the way from ffmpeg's encoder listing to the video and audio grids of the encoders
 * window. Some tests pass text straight through ListingLines and ParseEncoderList, others build
 * the window and call Fill themselves, and the rest let an EncodersListing run ffmpeg and wait for
 * its windowShown signal. The ffmpeg there is a shell script in a sandbox folder, the installed
 * program, or none at all. A script tells the kinds of run apart by their arguments, so its
 * answer, and in one test its log, shows which run fed the window.
 */
#include "AppFixture.h"
#include "Controls.h"
#include "TestEnv.h"

#include "app/Encoders_Unit.h"
#include "app/Main_Frm_Unit.h"
#include "engine/EncoderCatalog.h"
#include "engine/HardwareEncoderTrials.h"
#include "ffmpeg/EncoderListing.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

using EncoderListing::EncoderRows;

// Qt Test runs the private slots in the order declared here. A slot whose name ends in _data is no
// test: it fills the table for the slot of the same name without the ending, which then runs once
// for each row.
class tst_encoders : public QObject
{
    Q_OBJECT
private slots:
    void parseLine_data();
    void parseLine();
    void recordedListing();
    void recordedListingFiles_data();
    void recordedListingFiles();
    void chunksToRows_data();
    void chunksToRows();
    void windowLayout();
    void fillGrids();
    void noToolGivesEmptyRows();
    void runnerSplitsLongLines();
    void realFfmpegListsEncoders();
    void sessionListingShown_data();
    void sessionListingShown();
    void menuCommandPlacesWindow();
    void filterByNameAndDescription_data();
    void filterByNameAndDescription();
    void hardwareEncodersMarked();
};

namespace {

// Keeps only an empty folder on PATH for its life, so that no ffmpeg can be found there.
class PathWithoutTools
{
public:
    // The old PATH is saved before the body overwrites it, and the destructor's body restores it
    // before the members, and so the folder, are destroyed. Child processes inherit the change, so
    // a script run meanwhile finds no outside command by name and must keep to shell builtins such
    // as echo and printf.
    PathWithoutTools() : m_old(qgetenv("PATH")) { qputenv("PATH", QFile::encodeName(m_empty.path())); }
    ~PathWithoutTools() { qputenv("PATH", m_old); }

private:
    QTemporaryDir m_empty;
    QByteArray m_old;
};

// Reads column 0 from top to bottom, hidden rows included. A cell without an item and a cell with
// empty text both come out as an empty string, so comparisons against QString() accept either.
QStringList gridRows(const QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        const QTableWidgetItem *item = grid->item(r, 0);
        rows << (item ? item->text() : QString());
    }
    return rows;
}

// Runs the listing and returns the window it opens (owned by the caller).
std::unique_ptr<TEncoders_Frm> runListing(EncodersListing &listing)
{
    // The spy must exist before the click. Its wait() counts only signals that arrive while it
    // waits, so this helper relies on windowShown coming from the event loop and not from inside
    // PrintEncodersClick. After 30 seconds without it the result is null, which callers check
    // before they use the window.
    QSignalSpy shown(&listing, &EncodersListing::windowShown);
    listing.PrintEncodersClick();
    if (!shown.wait(30000))
        return nullptr;
    auto *window = shown.constFirst().constFirst().value<TEncoders_Frm *>();
    // With the attribute left on, closing the window would delete it and the unique_ptr would then
    // delete it a second time.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<TEncoders_Frm>(window);
}

} // namespace

// Each row holds one line and the grid rows it must give. The lines look alike on purpose: a
// legend entry carries the same flags as an encoder and differs only in the "= " after them, and a
// subtitle encoder has a valid shape but belongs in neither grid.
void tst_encoders::parseLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QStringList>("audio");

    const QStringList none;
    QTest::newRow("video legend") << " V..... = Video" << none << none;
    QTest::newRow("audio legend") << " A..... = Audio" << none << none;
    QTest::newRow("subtitle legend") << " S..... = Subtitle" << none << none;
    QTest::newRow("other legend") << " .F.... = Frame-level multithreading" << none << none;
    QTest::newRow("separator") << " ------" << none << none;
    QTest::newRow("video encoder")
        << " V....D libx264              libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10 (codec h264)"
        << QStringList{"libx264              libx264 H.264 / AVC / MPEG-4 AVC / MPEG-4 part 10 (codec h264)"}
        << none;
    QTest::newRow("audio encoder") << " A....D aac                  AAC (Advanced Audio Coding)" << none
                                   << QStringList{"aac                  AAC (Advanced Audio Coding)"};
    QTest::newRow("subtitle encoder") << " S..... ass                  ASS (Advanced SubStation Alpha) subtitle"
                                      << none << none;
    QTest::newRow("lower-case v") << " v..... lower  not a video flag" << none << none;
    QTest::newRow("lower-case a") << " ..a... lower  not an audio flag" << none << none;
    QTest::newRow("flag letter past the flags") << " ....... V late" << none << none;
    // This row and the three after it pin the edge where the text begins. The flags and the blanks
    // around them take eight characters, so seven or eight leave no text, blanks alone do not
    // count as text, and the ninth character, "x", is the shortest text that makes a row.
    QTest::newRow("seven characters") << " V....." << none << none;
    QTest::newRow("eight characters") << " V..... " << none << none;
    QTest::newRow("only spaces after the flags") << " A.....     " << none << none;
    QTest::newRow("nine characters") << " V..... x" << QStringList{"x"} << none;
    // The two flags are looked for independently, so a line with both goes into both grids.
    QTest::newRow("both flags") << " VA.... both  odd" << QStringList{"both  odd"} << QStringList{"both  odd"};
    QTest::newRow("banner") << "ffmpeg version 5.1 Copyright (c) 2000-2024 the FFmpeg developers" << none << none;
    QTest::newRow("library line") << "  libavcodec     59. 37.100 / 59. 37.100" << none << none;
    QTest::newRow("heading") << "Encoders:" << none << none;
    QTest::newRow("empty") << "" << none << none;
}

// The line is parsed on its own, with no heading or separator before it, so the result must follow
// from the line itself and not from its place in a listing.
void tst_encoders::parseLine()
{
    QFETCH(QString, line);
    QFETCH(QStringList, video);
    QFETCH(QStringList, audio);
    const EncoderRows rows = ParseEncoderList({line}).rows;
    QCOMPARE(rows.Video, video);
    QCOMPARE(rows.Audio, audio);
}

void tst_encoders::recordedListing()
{
    // ffmpeg 5.1's listing, shortened, with its banner on the same merged output.
    const QString listing = QStringLiteral(
        "ffmpeg version 5.1.6-0+deb12u1 Copyright (c) 2000-2024 the FFmpeg developers\n"
        "  built with gcc 12 (Debian 12.2.0-14)\n"
        "  configuration: --prefix=/usr --extra-version=0+deb12u1 --toolchain=hardened\n"
        "  libavutil      57. 28.100 / 57. 28.100\n"
        "Encoders:\n"
        " V..... = Video\n"
        " A..... = Audio\n"
        " S..... = Subtitle\n"
        " .F.... = Frame-level multithreading\n"
        " ..S... = Slice-level multithreading\n"
        " ...X.. = Codec is experimental\n"
        " ....B. = Supports draw_horiz_band\n"
        " .....D = Supports direct rendering method 1\n"
        " ------\n"
        " V....D a64multi             Multicolor charset for Commodore 64 (codec a64_multi)\n"
        " V..... amv                  AMV Video\n"
        " VFS..D mpeg2video           MPEG-2 video\n"
        " A....D aac                  AAC (Advanced Audio Coding)\n"
        " A..X.D opus                 Opus\n"
        " S..... ssa                  ASS (Advanced SubStation Alpha) subtitle\n");
    // Further flags beside V or A must not matter: "VFS..D" still gives a video row, and "A..X.D"
    // an audio row although X means experimental. The row keeps the padding between name and
    // description.
    const EncoderRows rows = ParseEncoderList(EncoderListing::ListingLines({listing})).rows;
    QCOMPARE(rows.Video, (QStringList{"a64multi             Multicolor charset for Commodore 64 (codec a64_multi)",
                                      "amv                  AMV Video", "mpeg2video           MPEG-2 video"}));
    QCOMPARE(rows.Audio, (QStringList{"aac                  AAC (Advanced Audio Coding)", "opus                 Opus"}));
}

// The counts belong to these recorded files and must be taken anew if a file is replaced. The
// names are only a sample of each listing, but the first video name has to be the first encoder in
// the file, since the test compares it with the first row.
void tst_encoders::recordedListingFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("videoCount");
    QTest::addColumn<int>("audioCount");
    QTest::addColumn<QStringList>("videoNames");
    QTest::addColumn<QStringList>("audioNames");
    const QStringList audio{"aac", "libmp3lame", "libopus", "flac", "pcm_s16le"};
    QTest::newRow("5.1 encoders") << "../data/ffmpeg-5.1/encoders.txt" << 122 << 84
                                  << QStringList{"a64multi", "libx264", "libx265", "mpeg4", "libvpx-vp9", "libaom-av1",
                                                 "libsvtav1"}
                                  << audio;
    QTest::newRow("4.1 encoders") << "../data/ffmpeg-4.1/encoders.txt" << 98 << 73
                                  << QStringList{"a64multi", "libx264", "libx265", "mpeg4", "libvpx-vp9", "libaom-av1"}
                                  << audio;
}

// Feeds a whole recorded listing through the parser and checks it from several sides: the number
// of rows, their text and order, and which grid some known names land in.
void tst_encoders::recordedListingFiles()
{
    QFETCH(QString, file);
    QFETCH(QStringList, videoNames);
    QFETCH(QStringList, audioNames);
    const QString path = QFINDTESTDATA(file);
    QVERIFY2(!path.isEmpty(), qPrintable(file));
    QFile recorded(path);
    QVERIFY(recorded.open(QIODevice::ReadOnly));
    const QString output = QString::fromUtf8(recorded.readAll());

    // In pieces of at most 255 bytes, as the runner hands them over.
    QStringList pieces;
    // Cuts without regard to line ends; 600 characters become pieces of 255, 255 and 90. Most cuts
    // therefore fall inside a line, which ListingLines has to put together again.
    for (qsizetype i = 0; i < output.size(); i += 255)
        pieces << output.mid(i, 255);
    const EncoderRows rows = ParseEncoderList(EncoderListing::ListingLines(pieces)).rows;
    // QTEST compares with the named column of the current row and leaves the test on a mismatch.
    // That way the lists are known to hold rows before first() is called on them below, which must
    // not happen on an empty list.
    QTEST(int(rows.Video.size()), "videoCount");
    QTEST(int(rows.Audio.size()), "audioCount");

    // The name ends at the first space, so "amv                  AMV Video" becomes "amv".
    auto names = [](const QStringList &list) {
        QStringList n;
        for (const QString &r : list)
            n << r.section(u' ', 0, 0);
        return n;
    };
    const QStringList video = names(rows.Video);
    const QStringList audio = names(rows.Audio);
    QCOMPARE(video.first(), videoNames.first()); // the legend above it gives no row
    // Each row is an encoder's line from its ninth character on, whole, in listing order.
    const QStringList lines = EncoderListing::ListingLines({output});
    // The position only moves forward, and it steps past a line once that line is matched. A row
    // that is out of order, altered or given twice for one line therefore runs to the end of the
    // listing and fails. It starts again at 0 for the audio rows, as the two grids are separate
    // selections from the same lines.
    for (const QStringList *grid : {&rows.Video, &rows.Audio}) {
        qsizetype at = 0;
        for (const QString &row : *grid) {
            while (at < lines.size() && lines.at(at).mid(8) != row)
                ++at;
            QVERIFY2(at < lines.size(), qPrintable(row));
            ++at;
        }
    }
    for (const QString &name : videoNames)
        QVERIFY2(video.contains(name) && !audio.contains(name), qPrintable(name));
    for (const QString &name : audioNames)
        QVERIFY2(audio.contains(name) && !video.contains(name), qPrintable(name));
    // Subtitle encoders are listed too, and give no row.
    for (const QString &name : {QStringLiteral("ass"), QStringLiteral("srt"), QStringLiteral("dvbsub")})
        QVERIFY2(!video.contains(name) && !audio.contains(name), qPrintable(name));
}

// The pieces are cut at the awkward places: in a name, in the flags, between the two characters of
// a CR LF pair, and before the end of a line that never gets a break. Rows must come out as if the
// output had arrived whole.
void tst_encoders::chunksToRows_data()
{
    QTest::addColumn<QStringList>("pieces");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QStringList>("audio");

    QTest::newRow("line split inside the name")
        << QStringList{" V....D libx2", "64   H.264\n A....D aac  AAC\n"} << QStringList{"libx264   H.264"}
        << QStringList{"aac  AAC"};
    QTest::newRow("split inside the flags")
        << QStringList{" V..", "..D mpeg4  MPEG-4 part 2\n"} << QStringList{"mpeg4  MPEG-4 part 2"} << QStringList{};
    QTest::newRow("split between CR and LF")
        << QStringList{" V....D a  A\r", "\n A....D b  B\r\n"} << QStringList{"a  A"} << QStringList{"b  B"};
    // The second line starts in one piece and ends in the next with no line break after it, so the
    // text left over when the output ends must still count as a line.
    QTest::newRow("last line without a break") << QStringList{" A....D flac  FLAC\n A....D", " opus  Opus"}
                                               << QStringList{} << QStringList{"flac  FLAC", "opus  Opus"};
    QTest::newRow("lone CR ends a line") << QStringList{" V....D a  A\r V....D b  B"} << QStringList{"a  A", "b  B"}
                                         << QStringList{};
    QTest::newRow("no output") << QStringList{} << QStringList{} << QStringList{};
}

void tst_encoders::chunksToRows()
{
    QFETCH(QStringList, pieces);
    QFETCH(QStringList, video);
    QFETCH(QStringList, audio);
    const EncoderRows rows = ParseEncoderList(EncoderListing::ListingLines(pieces)).rows;
    QCOMPARE(rows.Video, video);
    QCOMPARE(rows.Audio, audio);
}

// Looks at the window before any Fill. Equal minimum and maximum sizes mean that the user cannot
// resize it, and each grid already has one row, the same blank row that an empty list gives later.
void tst_encoders::windowLayout()
{
    TEncoders_Frm w;
    QCOMPARE(w.objectName(), QStringLiteral("Encoders_Frm"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Encoders"));
    QCOMPARE(w.minimumSize(), QSize(614, 347));
    QCOMPARE(w.maximumSize(), QSize(614, 347));

    auto *tabs = w.findChild<QTabWidget *>(QStringLiteral("TabControl"));
    QVERIFY(tabs);
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("TabSheet1"));
    QCOMPARE(tabs->tabText(0), QStringLiteral("Video"));
    QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("Audio"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Audio"));
    QCOMPARE(tabs->currentIndex(), 0);

    // Ties each grid to the index of its tab, so that two grids swapped between the pages would be
    // noticed.
    const struct
    {
        const char *name;
        int page;
    } grids[] = {{"Video_Grid", 0}, {"Audio_Grid", 1}};
    for (const auto &g : grids) {
        auto *grid = w.findChild<QTableWidget *>(QLatin1String(g.name));
        QVERIFY2(grid, g.name);
        QVERIFY(tabs->widget(g.page)->isAncestorOf(grid));
        QCOMPARE(grid->columnCount(), 1);
        QCOMPARE(grid->rowCount(), 1);
        QVERIFY(grid->horizontalHeader()->isHidden());
        QVERIFY(grid->verticalHeader()->isHidden());
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff);
    }
}

// An empty list leaves one blank row and not a grid without rows, which is why the expected value
// is a list with a single empty string.
void tst_encoders::fillGrids()
{
    TEncoders_Frm w;
    w.Fill({{"mpeg4  MPEG-4 part 2", "libx264  H.264"}, {}});
    QCOMPARE(gridRows(ctl<QTableWidget>(&w, "Video_Grid")), (QStringList{"mpeg4  MPEG-4 part 2", "libx264  H.264"}));
    QCOMPARE(gridRows(ctl<QTableWidget>(&w, "Audio_Grid")), QStringList{QString()});
    QCOMPARE(ctl<QTableWidget>(&w, "Video_Grid")->columnWidth(0), 600);
    QCOMPARE(ctl<QTableWidget>(&w, "Audio_Grid")->columnWidth(0), 600);
    const QTableWidgetItem *cell = ctl<QTableWidget>(&w, "Video_Grid")->item(1, 0);
    QVERIFY(!(cell->flags() & Qt::ItemIsEditable));
    // The mask drops the vertical part of the alignment, so only the left edge is fixed here.
    QCOMPARE(Qt::Alignment(cell->textAlignment()) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);

    // A second fill replaces the rows.
    w.Fill({{}, {"aac  AAC"}});
    // The first fill had two video rows and the second has none, so the grid must shrink to its
    // blank row as well as lose the old text.
    QCOMPARE(gridRows(ctl<QTableWidget>(&w, "Video_Grid")), QStringList{QString()});
    QCOMPARE(gridRows(ctl<QTableWidget>(&w, "Audio_Grid")), QStringList{"aac  AAC"});
}

// With the sandbox's tools folder empty and nothing on PATH, ffmpeg cannot be started. The window
// must open all the same, with its first tab in front and a blank row in both grids.
void tst_encoders::noToolGivesEmptyRows()
{
    TestEnv::Sandbox sandbox;
    PathWithoutTools path;
    EncodersListing listing(nullptr);
    auto window = runListing(listing);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(ctl<QTabWidget>(window.get(), "TabControl")->currentIndex(), 0);
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Video_Grid")), QStringList{QString()});
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Audio_Grid")), QStringList{QString()});
}

void tst_encoders::runnerSplitsLongLines()
{
    // The runner hands output over in pieces of at most 255 bytes, and a pause splits a line too.
    TestEnv::Sandbox sandbox;
    // Eight characters of flags, 300 of name and six of "  Long" make a line of 314, more than one
    // piece of 255 can hold.
    const QString longName = QString(300, u'x');
    // The doubled backslashes reach the script as \n, which its printf turns into line breaks. The
    // first line ends any run that does not start with -encoders before it prints something. PATH
    // stays as it is in this test because sleep is usually an outside command and not a shell
    // builtin.
    TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"),
                         QStringLiteral("[ \"$1\" = \"-encoders\" ] || exit 2\n"
                                        "printf ' V..... = Video\\n A..... = Audio\\n ------\\n'\n"
                                        "printf ' V....D %1  Long\\n'\n"
                                        "printf ' A....D pc'\n"
                                        "sleep 0.3\n"
                                        "printf 'm_s16le  PCM\\n S..... srt  SubRip\\n'\n")
                             .arg(longName));
    EncodersListing listing(nullptr);
    auto window = runListing(listing);
    QVERIFY(window);
    // More than one stored piece proves that the output really was split; otherwise the row checks
    // would pass without testing the joining.
    QVERIFY(listing.PrintEncodersStringList.size() > 1);
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Video_Grid")), QStringList{longName + "  Long"});
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Audio_Grid")), QStringList{"pcm_s16le  PCM"});
}

// The installed version and its build options are unknown, so this test looks for a few encoders
// and for rows that should not be there, and compares no counts or full lists.
void tst_encoders::realFfmpegListsEncoders()
{
    if (!TestEnv::haveTool(QStringLiteral("ffmpeg")))
        QSKIP("ffmpeg is not installed");
    TestEnv::Sandbox sandbox; // empty tools' folder: ffmpeg comes from PATH
    EncodersListing listing(nullptr);
    auto window = runListing(listing);
    QVERIFY(window);
    const QStringList video = gridRows(ctl<QTableWidget>(window.get(), "Video_Grid"));
    const QStringList audio = gridRows(ctl<QTableWidget>(window.get(), "Audio_Grid"));
    // The space after the name makes it match as a whole; "aac" does not match a row that begins
    // with "aac_".
    auto hasEncoder = [](const QStringList &rows, const QString &name) {
        return std::any_of(rows.begin(), rows.end(),
                           [&name](const QString &r) { return r.startsWith(name + QLatin1Char(' ')); });
    };
    // mpeg4 and aac are ffmpeg's own; libx264 is there in Debian's build.
    QVERIFY2(hasEncoder(video, QStringLiteral("mpeg4")), qPrintable(video.join(u'\n')));
    QVERIFY2(hasEncoder(audio, QStringLiteral("aac")), qPrintable(audio.join(u'\n')));
    // A legend line that slipped through would show as "= Video", because the row text starts
    // right after the flags.
    for (const QString &row : video)
        QVERIFY2(!row.startsWith(QLatin1String("= ")) && !row.trimmed().isEmpty(), qPrintable(row));
    QVERIFY(!hasEncoder(video, QStringLiteral("aac")));
    QVERIFY(!hasEncoder(audio, QStringLiteral("mpeg4")));
}

// Each row sets how the session's listing goes and what must follow. The column "runs" holds the
// arguments of every ffmpeg run in order: "-hide_banner -encoders" comes from the catalog, plain
// "-encoders" from the window's own listing.
void tst_encoders::sessionListingShown_data()
{
    QTest::addColumn<int>("catalogExit"); // below 0: the session lists nothing
    QTest::addColumn<bool>("clickWhileListing");
    QTest::addColumn<bool>("toolGoneAfter");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QStringList>("audio");
    QTest::addColumn<QStringList>("runs");

    const QStringList sessionVideo{"mpeg4  From the session"};
    const QStringList sessionAudio{"aac  AAC"};
    const QStringList ownVideo{"own  Own listing"};
    const QStringList none{QString()};
    const QStringList session{"-hide_banner -encoders"};
    const QStringList both{"-hide_banner -encoders", "-encoders"};
    QTest::newRow("listed") << 0 << false << false << sessionVideo << sessionAudio << session;
    // The click comes while the catalog's run is still going. The single entry in "runs" means
    // that the window waits for that result and starts no run of its own.
    QTest::newRow("clicked while listing") << 0 << true << false << sessionVideo << sessionAudio << session;
    // The script prints the session's rows and then exits with 1, so rows from a failed run must
    // be dropped and the window's own listing shown, which makes a second run.
    QTest::newRow("listing failed") << 1 << false << false << ownVideo << none << both;
    QTest::newRow("failed after the click") << 1 << true << false << ownVideo << none << both;
    QTest::newRow("not listed") << -1 << false << false << ownVideo << none << QStringList{"-encoders"};
    // The window's own listing then finds no ffmpeg.
    QTest::newRow("another ffmpeg now") << 0 << false << true << none << none << session;
}

// The session's listing of the same ffmpeg is shown instead of a second run; without one of its
// own the window lists as it always did.
void tst_encoders::sessionListingShown()
{
    QFETCH(int, catalogExit);
    QFETCH(bool, clickWhileListing);
    QFETCH(bool, toolGoneAfter);
    QFETCH(QStringList, video);
    QFETCH(QStringList, audio);
    QFETCH(QStringList, runs);
    TestEnv::Sandbox sandbox;
    PathWithoutTools path;
    const QString runsFile = sandbox.workDir() + QStringLiteral("/runs");
    // The first argument picks the answer, and the two answers name different encoders, so the
    // rows in the grid tell which run they came from. Only shell builtins are used, as PATH is
    // emptied here. The exit code applies to the catalog's run alone.
    const QString fake = TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"),
                                              QStringLiteral("echo \"$*\" >> '%1'\n"
                                                             "if [ \"$1\" = -hide_banner ]; then\n"
                                                             "  printf ' V....D mpeg4  From the session\\n A....D aac  AAC\\n'\n"
                                                             "  exit %2\n"
                                                             "fi\n"
                                                             "printf ' V..... = Video\\n ------\\n V....D own  Own listing\\n'\n")
                                                  .arg(runsFile)
                                                  .arg(catalogExit));
    EncoderCatalog catalog;
    // Below 0 the catalog is handed over without ever being started. Otherwise ready must arrive
    // for a failed run too: it tells that the listing has ended, not that it went well.
    if (catalogExit >= 0) {
        QSignalSpy ready(&catalog, &EncoderCatalog::ready);
        catalog.start();
        if (!clickWhileListing)
            QVERIFY(ready.wait(30000));
    }
    // The script is removed only after the catalog has used it, so the catalog holds good rows for
    // a program that is gone. The grids must still stay blank.
    if (toolGoneAfter)
        QVERIFY(QFile::remove(fake));
    EncodersListing listing(nullptr, nullptr, &catalog);
    auto window = runListing(listing);
    QVERIFY(window);
    QVERIFY(catalogExit < 0 || catalog.isReady());
    QCOMPARE(window->windowModality(), Qt::ApplicationModal);
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Video_Grid")), video);
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Audio_Grid")), audio);
    // Each run appended one line to the file, so this compares the number of runs and their order
    // as well as their arguments.
    QCOMPARE(QString::fromUtf8(TestEnv::readAll(runsFile)).split(u'\n', Qt::SkipEmptyParts), runs);
}

// Goes through the main window's menu action, not through a listing made by the test, and follows
// the window until it is deleted. As no ffmpeg is found on PATH, it also checks that opening the
// window brings up no dialog.
void tst_encoders::menuCommandPlacesWindow()
{
    AppFixture fx;
    PathWithoutTools path;
    TMain_Frm *w = fx.open();
    // Forgets the dialogs recorded while the main window opened, so that the check further down
    // covers only the command.
    fx.dialogs.clear();
    w->move(100, 80);
    QSignalSpy shown(w->encodersListing(), &EncodersListing::windowShown);
    ctl<QAction>(w, "PrintEncoders")->trigger();
    QVERIFY(shown.wait(30000));
    QPointer<TEncoders_Frm> window = shown.constFirst().constFirst().value<TEncoders_Frm *>();
    // Measured from where the main window is now and not from the 100, 80 asked for, so it holds
    // even if the window system placed it elsewhere. At 100, 80 the new window belongs at 120,
    // 100.
    QCOMPARE(window->pos(), w->pos() + QPoint(20, 20));
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(fx.dialogs.shown.isEmpty());
    window->close();
    // Closing only posts the deletion. It has to be delivered by hand here, since no event loop
    // runs between close() and the check, and the QPointer turns null once the window is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
}

namespace {

// The rows of a grid that show.
QStringList shownRows(const QTableWidget *grid)
{
    QStringList rows;
    for (int r = 0; r < grid->rowCount(); ++r) {
        if (!grid->isRowHidden(r))
            rows << (grid->item(r, 0) ? grid->item(r, 0)->text() : QString());
    }
    return rows;
}

// These are row texts as the grids hold them, without the flags. The tests pick them by position:
// the first passes its trial, the second fails it, and the third is no hardware encoder. They are
// also pasted into a single-quoted printf format, so they must contain no percent sign, backslash
// or single quote.
const QStringList kVideoRows = {"h264_nvenc           NVIDIA NVENC H.264 encoder (codec h264)",
                                "h264_vaapi           H.264/AVC (VAAPI) (codec h264)", "mpeg4                MPEG-4 part 2"};
const QStringList kAudioRows = {"aac                  AAC (Advanced Audio Coding)"};

} // namespace

// Typed into the filter field, the rows of both grids that hold it in their name or description
// show, in any case; the rows themselves stay as ffmpeg wrote them, in a font of one width.
void tst_encoders::filterByNameAndDescription_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("video");
    QTest::addColumn<QStringList>("audio");
    QTest::newRow("nothing") << "" << kVideoRows << kAudioRows;
    QTest::newRow("a name") << "vaapi" << QStringList{kVideoRows.at(1)} << QStringList();
    QTest::newRow("a description, other case") << "nvidia" << QStringList{kVideoRows.at(0)} << QStringList();
    // The third video row has no "h264" in it, so only the first two stay.
    QTest::newRow("a codec of both") << "h264" << kVideoRows.mid(0, 2) << QStringList();
    QTest::newRow("audio") << "advanced" << QStringList() << kAudioRows;
    QTest::newRow("none") << "theora" << QStringList() << QStringList();
}

// Typing through key events takes the path a user's input takes. shownRows gives what the filter
// leaves visible, while gridRows must still give every row, which shows that filtering hides rows
// and does not remove them.
void tst_encoders::filterByNameAndDescription()
{
    QFETCH(QString, typed);
    TEncoders_Frm w;
    w.Fill({kVideoRows, kAudioRows});
    auto *filter = ctl<QLineEdit>(&w, "Filter_Edit");
    QVERIFY(filter->text().isEmpty());
    QTest::keyClicks(filter, typed);
    auto *video = ctl<QTableWidget>(&w, "Video_Grid");
    auto *audio = ctl<QTableWidget>(&w, "Audio_Grid");
    QTEST(shownRows(video), "video");
    QTEST(shownRows(audio), "audio");
    QCOMPARE(gridRows(video), kVideoRows);
    QVERIFY(QFontInfo(video->font()).fixedPitch());
    // A new fill keeps the filter.
    w.Fill({kVideoRows, kAudioRows});
    QTEST(shownRows(video), "video");
    filter->clear();
    QCOMPARE(shownRows(video), kVideoRows);
}

// The hardware encoders listed are tried when the window opens, through the trials given, and
// each row is marked as its trial ends: works here, or not available here with ffmpeg's reason.
void tst_encoders::hardwareEncodersMarked()
{
    TestEnv::Sandbox sandbox;
    PathWithoutTools path;
    const QString runsFile = sandbox.workDir() + QStringLiteral("/runs");
    // An argument that starts with testsrc2= marks a trial. Trials of h264_nvenc succeed, and
    // others write one message to the error output and exit with 1. Any other run prints the
    // listing. The five values go in with a single arg() call, so text already inserted is not
    // searched for markers again.
    TestEnv::writeScript(sandbox.toolsDir(), QStringLiteral("ffmpeg"),
                         QStringLiteral("echo \"$*\" >> '%1'\n"
                                        "for a; do case \"$a\" in testsrc2=*) trial=1;; esac; done\n"
                                        "if [ -n \"$trial\" ]; then\n"
                                        "  case \"$*\" in *h264_nvenc*) exit 0;; esac\n"
                                        "  echo '[AVHWDeviceContext @ 0x55e8218b6900] No VA display found for device /dev/dri/renderD128.' >&2\n"
                                        "  exit 1\n"
                                        "fi\n"
                                        "printf ' V..... = Video\\n ------\\n'\n"
                                        "printf ' V....D %2\\n V....D %3\\n V..... %4\\n A....D %5\\n'\n")
                             .arg(runsFile, kVideoRows.at(0), kVideoRows.at(1), kVideoRows.at(2), kAudioRows.at(0)));
    // The trials are built on this budget, and the listing is given the trials, so they are
    // declared in that order: locals are destroyed in reverse, and each is gone before the one it
    // was given.
    RunBudget runs;
    HardwareEncoderTrials trials(runs);
    EncodersListing listing(nullptr, nullptr, nullptr, &trials);
    auto window = runListing(listing);
    QVERIFY(window);
    auto *video = ctl<QTableWidget>(window.get(), "Video_Grid");
    QCOMPARE(gridRows(video), kVideoRows);
    QCOMPARE(gridRows(ctl<QTableWidget>(window.get(), "Audio_Grid")), kAudioRows);
    // The window opens before the trials end, so the marks are polled while events are handled. In
    // the failed trial's mark the bracketed prefix of ffmpeg's message is gone and only the reason
    // is left.
    QTRY_COMPARE_WITH_TIMEOUT(video->item(0, 0)->toolTip(), QStringLiteral("works here"), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(video->item(1, 0)->toolTip(),
                              QStringLiteral("not available here: No VA display found for device /dev/dri/renderD128."), 30000);
    QVERIFY(video->item(2, 0)->toolTip().isEmpty());
    QCOMPARE(gridRows(video), kVideoRows);
    // Two runs for three video rows and one audio row: mpeg4 and aac were not tried. The listing
    // run is not counted here.
    QCOMPARE(trials.runsStarted(), 2);
    QCOMPARE(trials.working(QStringLiteral("ffmpeg")), QStringList{"h264_nvenc"});
    // The row chosen tells its mark under the grids.
    video->setCurrentCell(1, 0);
    QCOMPARE(ctl<QLabel>(window.get(), "Mark_Lbl")->text(),
             QStringLiteral("h264_vaapi: not available here: No VA display found for device /dev/dri/renderD128."));
    // Going from a marked row to an unmarked one shows that the label is emptied and does not keep
    // the previous text.
    video->setCurrentCell(2, 0);
    QVERIFY(ctl<QLabel>(window.get(), "Mark_Lbl")->text().isEmpty());
    // A second window of the session tries nothing again.
    auto again = runListing(listing);
    QVERIFY(again);
    // Compared at once, without polling: a result already known must be on the row by the time the
    // window is handed over. The unchanged count then shows that it came from the first window's
    // trials.
    QCOMPARE(ctl<QTableWidget>(again.get(), "Video_Grid")->item(0, 0)->toolTip(), QStringLiteral("works here"));
    QCOMPARE(trials.runsStarted(), 2);
}

// Supplies main(), with an application object for the widgets. The generated moc code is included
// after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_encoders)
#include "tst_encoders.moc"
