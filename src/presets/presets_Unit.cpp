#include "presets/presets_Unit.h"

#include "core/HarvoltError.h"
#include "core/myDebug.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringDecoder>

namespace presets_Unit {

namespace {

// Only these five entities, in this order: "&amp;lt;" must come back as "&lt;", not "<".
QString decodeEntities(QString text)
{
    if (!text.contains(u'&'))
        return text;
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString escapeText(QString text)
{
    text.replace(u'&', QStringLiteral("&amp;"));
    text.replace(u'<', QStringLiteral("&lt;"));
    text.replace(u'>', QStringLiteral("&gt;"));
    text.replace(u'"', QStringLiteral("&quot;"));
    text.replace(u'\'', QStringLiteral("&apos;"));
    return text;
}

struct Node
{
    bool element = false;
    QString name;
    QString text;
};

struct Entry
{
    Node node;
    QList<Node> children;
};

// What the loader needs of the tree: the first top-level node, its children (the entries)
// and their direct children. Deeper nodes only move the depth counter, so nesting costs
// no stack and no memory.
struct Document
{
    bool hasNode = false;
    Node container;
    QList<Entry> entries;
};

class TolerantReader
{
public:
    explicit TolerantReader(const QString &text) : m_s(text), m_n(text.size()) {}

    Document read()
    {
        // Once the first top-level node is complete nothing later can change the result.
        const auto topLevelDone = [this] { return m_depth == 0 && m_doc.hasNode; };
        qsizetype pos = 0;
        for (;;) {
            const qsizetype lt = m_s.indexOf(u'<', pos);
            takeRun(pos, lt < 0 ? m_n : lt);
            if (lt < 0 || topLevelDone())
                break;
            pos = readMarkup(lt);
            if (topLevelDone())
                break;
        }
        return std::move(m_doc);
    }

private:
    enum class Pending { None, Other, Field };

    QStringView mid(qsizetype from, qsizetype to) const
    {
        return QStringView(m_s).mid(from, to - from);
    }

    // Where the next occurrence of `what` starts, from `from` on; the text's end when absent,
    // so an unterminated construct simply runs to the end.
    qsizetype findOrEnd(QStringView what, qsizetype from) const
    {
        const qsizetype at = QStringView(m_s).indexOf(what, from);
        return at < 0 ? m_n : at;
    }

    void takeRun(qsizetype from, qsizetype to)
    {
        const Pending pending = m_pending;
        m_pending = Pending::None;
        if (pending == Pending::Field) {
            // The element's own text, used whole unless it is only blanks.
            QString text = decodeEntities(mid(from, to).toString());
            if (!IsBlank(text))
                m_doc.entries.last().children.last().text = std::move(text);
            return;
        }
        if (pending == Pending::Other || from >= to)
            return;
        if (!IsBlank(mid(from, to)))
            addNode(Node{false, QString(), QString()}, false);
    }

    void addNode(Node node, bool opens)
    {
        switch (m_depth) {
        case 0:
            m_doc.hasNode = true;
            m_doc.container = std::move(node);
            break;
        case 1:
            m_doc.entries.append(Entry{std::move(node), {}});
            break;
        case 2:
            m_doc.entries.last().children.append(std::move(node));
            break;
        default:
            break;
        }
        if (opens) {
            m_pending = m_depth == 2 ? Pending::Field : Pending::Other;
            ++m_depth;
        }
    }

    // Reads the markup starting with the "<" at `lt`; returns where the text after it begins.
    qsizetype readMarkup(qsizetype lt)
    {
        const QStringView rest = QStringView(m_s).mid(lt);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = findOrEnd(u"-->", lt + 4);
            addNode(Node{}, false);
            return qMin(end + 3, m_n);
        }
        if (rest.startsWith(u"<!DOCTYPE")) {
            addNode(Node{}, false);
            return afterDoctype(lt + 9);
        }
        if (rest.startsWith(u"<![CDATA[")) {
            const qsizetype end = findOrEnd(u"]]>", lt + 9);
            addNode(Node{}, false);
            return qMin(end + 3, m_n);
        }
        if (rest.startsWith(u"<?")) {
            const qsizetype end = findOrEnd(u"?>", lt + 2);
            const QStringView body = mid(lt + 2, end);
            const qsizetype space = body.indexOf(u' ');
            addNode(Node{false, (space < 0 ? body : body.left(space)).toString(), QString()},
                    false);
            return qMin(end + 2, m_n);
        }
        if (rest.startsWith(u"</")) {
            const qsizetype end = findOrEnd(u">", lt + 2);
            if (m_depth > 0)
                --m_depth;
            return qMin(end + 1, m_n);
        }
        const qsizetype end = findOrEnd(u">", lt + 1);
        QStringView tag = mid(lt + 1, end);
        const bool empty = tag.endsWith(u'/');
        if (empty)
            tag.chop(1);
        if (m_depth <= 2) {
            const qsizetype space = tag.indexOf(u' ');
            addNode(Node{true, (space < 0 ? tag : tag.left(space)).toString(), QString()}, !empty);
        } else if (!empty) {
            ++m_depth;
            m_pending = Pending::Other;
        }
        return qMin(end + 1, m_n);
    }

    // A document type ends at the next ">", or, when a "[" comes first, at the next "]" and
    // then the next ">".
    qsizetype afterDoctype(qsizetype from) const
    {
        qsizetype i = from;
        while (i < m_n && m_s[i] != u'>' && m_s[i] != u'[')
            ++i;
        if (i < m_n && m_s[i] == u'[')
            i = findOrEnd(u">", findOrEnd(u"]", i + 1));
        return qMin(i + 1, m_n);
    }

    const QString &m_s;
    const qsizetype m_n;
    qsizetype m_depth = 0;
    Pending m_pending = Pending::None;
    Document m_doc;
};

Tpreset presetFromEntry(const Entry &entry)
{
    // A field the entry lacks stays empty rather than inheriting the previous entry's value.
    Tpreset preset;
    for (const Node &child : entry.children) {
        if (!child.element)
            continue;
        if (child.name == u"Title")
            preset.Title = child.text;
        else if (child.name == u"Description")
            preset.Description = child.text;
        else if (child.name == u"Command")
            preset.Command = child.text;
        else if (child.name == u"Goal")
            preset.Goal = child.text;
        else if (child.name == u"SoftwareFallback")
            preset.SoftwareFallback = child.text.trimmed() == u"1" || child.text.trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
    }
    return preset;
}

void appendField(QString &out, QStringView name, const QString &text)
{
    out += QStringLiteral("\r\n    <");
    out += name;
    if (text.isEmpty()) {
        out += QStringLiteral("/>");
        return;
    }
    out += u'>';
    out += escapeText(text);
    out += QStringLiteral("</");
    out += name;
    out += u'>';
}

} // namespace

QString GetAppDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QList<Tpreset> ReadPresetsDocument(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    // Only one mark is skipped; the decoder would otherwise drop a second one as well.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder(view);
    const Document doc = TolerantReader(text).read();
    if (!doc.hasNode)
        //: A presets file with nothing in it that can be read
        throw HarvoltError(QCoreApplication::translate("presets_Unit", "Argument out of range"));

    myDebug::DebugLog(doc.container.name);
    QList<Tpreset> presets;
    for (const Entry &entry : doc.entries) {
        try {
            presets.append(presetFromEntry(entry));
        } catch (const std::exception &) {
            myDebug::DebugLog(QStringLiteral("problem"));
        }
    }
    return presets;
}

QByteArray WritePresetsDocument(const QList<Tpreset> &presets)
{
    QString out = QStringLiteral("<Presets>");
    for (const Tpreset &preset : presets) {
        out += QStringLiteral("\r\n  <Preset>");
        appendField(out, u"Title", preset.Title);
        appendField(out, u"Description", preset.Description);
        appendField(out, u"Command", preset.Command);
        // Written only when there is one, so that a file without goals stays as it was.
        if (!preset.Goal.isEmpty())
            appendField(out, u"Goal", preset.Goal);
        // Only where set, so that a file without it is written as it always was.
        if (preset.SoftwareFallback)
            appendField(out, u"SoftwareFallback", QStringLiteral("1"));
        out += QStringLiteral("\r\n  </Preset>");
    }
    out += QStringLiteral("\r\n</Presets>");
    return out.toUtf8();
}

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool IsBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

} // namespace presets_Unit
