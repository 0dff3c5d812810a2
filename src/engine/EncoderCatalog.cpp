#include "engine/EncoderCatalog.h"

#include "core/String_Unit.h"
#include "engine/EncoderListingCache.h"
#include "ffmpeg/EncoderListing.h"
#include "ffmpeg/ToolCommands.h"
#include "process/Tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

// "ffmpeg -encoders" takes a fraction of a second; one that hangs is not waited for all run long.
constexpr int kListingLimitMs = 30000;

QString canonical(const QString &path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

} // namespace

EncoderCatalog::EncoderCatalog()
    : m_cacheFolder(EncoderListingCache::DefaultFolder())
{
}

EncoderCatalog::~EncoderCatalog() = default;

void EncoderCatalog::start()
{
    if (m_started)
        return;
    m_started = true;
    m_program = Tools::ResolveProgram(ToolCommands::Ffmpeg());
    m_canonicalProgram = canonical(m_program);
    // Listed before by this very binary with these very libraries: nothing to wait for.
    if (const std::optional<QStringList> kept = EncoderListingCache::Load(m_canonicalProgram, m_cacheFolder)) {
        m_encoders = ParseEncoderList(*kept);
        m_ready = true;
        m_fromCache = true;
        // Told from the event loop, as a listing's end is.
        QTimer::singleShot(0, this, [this] { emit ready(); });
        return;
    }
    m_runner.reset(new TDOSThread);
    m_runner->Callback = [this](const QString &chunk) { m_pieces << chunk; };
    // What the listing depends on is read from the listing ffmpeg itself, which waits with the
    // rest of its listing in a small pipe meanwhile.
    m_runner->SmallPipe = true;
    m_runner->OnFirstOutput = [this](quint32 processId) { m_code = EncoderListingCache::CodeOf(processId, m_canonicalProgram); };
    m_runner->OnEnd = [this](bool) { listingEnded(); };
    m_runner->Arguments = ToolCommands::ListEncoders(m_program);
    m_limit = new QTimer(this);
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, [this] {
        if (m_runner)
            m_runner->Close();
    });
    m_limit->start(kListingLimitMs);
    m_runner->Resume();
}

void EncoderCatalog::startFor(const QStringList &commands)
{
    if (m_started)
        return;
    for (const QString &command : commands) {
        if (!RequestedEncoders(QProcess::splitCommand(String_Unit::LineBreaksToSpaces(command))).isEmpty()) {
            start();
            return;
        }
    }
}

void EncoderCatalog::listingEnded()
{
    m_limit->stop();
    // A listing cut short (killed, crashed) would make present encoders look missing.
    const bool whole = m_runner->endKind() == TDOSThread::EndKind::Exited && m_runner->exitCode() == 0;
    if (whole) {
        const QStringList lines = EncoderListing::ListingLines(m_pieces);
        m_encoders = ParseEncoderList(lines);
        if (m_code && !m_encoders.isEmpty())
            EncoderListingCache::Save(m_canonicalProgram, *m_code, lines, m_cacheFolder);
    }
    m_code.reset();
    m_pieces.clear();
    m_runner.reset();
    m_ready = true;
    emit ready();
}

const EncoderList *EncoderCatalog::listingOf(const QString &firstWord) const
{
    if (!m_ready || m_encoders.isEmpty())
        return nullptr;
    const QString program = Tools::ResolveProgram(firstWord);
    if (program.isEmpty() || canonical(program) != m_canonicalProgram)
        return nullptr;
    return &m_encoders;
}

QString EncoderCatalog::missingEncoder(const QStringList &args) const
{
    const EncoderList *listed = args.isEmpty() ? nullptr : listingOf(args.first());
    return listed ? MissingEncoderMessage(*listed, RequestedEncoders(args)) : QString();
}
