#include "presets/PresetsFileCheck.h"

#include "core/HarvoltError.h"
#include "presets/presets_Unit.h"

#include <QList>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <algorithm>

namespace PresetsFileCheck {

namespace {

const QString kList = QStringLiteral("Presets");
const QString kEntry = QStringLiteral("Preset");
const QString kTitle = QStringLiteral("Title");
const QString kDescription = QStringLiteral("Description");
const QString kCommand = QStringLiteral("Command");
const QString kGoal = QStringLiteral("Goal");
const QString kSoftwareFallback = QStringLiteral("SoftwareFallback");

// A field's text as both readers can agree on it: the XML reader turns every line end into LF,
// the tolerant reader keeps them; both take blanks alone for no text.
QString comparable(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return presets_Unit::IsBlank(text) ? QString() : text;
}

// The text as the XML reader takes it, by its byte order mark or else as UTF-8, for finding
// where its tokens begin.
QString decoded(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8));
    return decoder(bytes);
}

struct Entry
{
    QString title;
    QString command;
    qsizetype offset = 0;
};

class Checker
{
public:
    explicit Checker(const QByteArray &bytes) : m_bytes(bytes), m_xml(bytes), m_text(decoded(bytes)) {}

    Result run()
    {
        while (!m_xml.atEnd() && m_result.ok()) {
            const QXmlStreamReader::TokenType token = m_xml.readNext();
            locate(token);
            take(token);
        }
        if (m_result.ok() && m_xml.hasError())
            stopped();
        if (m_result.ok() && m_entries.isEmpty())
            fail(Fault::NoPresets, m_listOffset);
        if (m_result.ok())
            compareWithTheProgramsReader();
        m_result.presets = m_result.fault == Fault::Misread ? m_result.preset - 1 : int(m_entries.size());
        return m_result;
    }

private:
    enum class Level { Outside, List, Entry, Field, After };

    // The XML reader's own position may already be past the start of the next token, after text:
    // a token is found from the end of the markup before it. Markup is what begins with the first
    // "<" from there (text holds none); text, with its first character that is not a blank.
    void locate(QXmlStreamReader::TokenType token)
    {
        qsizetype start = m_markupEnd;
        if (token == QXmlStreamReader::Characters && !m_xml.isCDATA()) {
            while (start < m_text.size() && presets_Unit::IsBlank(m_text.at(start)))
                ++start;
        } else {
            start = qMax(m_text.indexOf(u'<', start), m_markupEnd);
        }
        m_start = start;
        switch (token) {
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
        case QXmlStreamReader::Comment:
        case QXmlStreamReader::ProcessingInstruction:
        case QXmlStreamReader::DTD:
            m_markupEnd = qBound(m_markupEnd, qsizetype(m_xml.characterOffset()), m_text.size());
            break;
        default:
            break;
        }
    }

    void setPlace(qint64 line, qint64 column)
    {
        m_result.line = line;
        m_result.column = column;
    }

    // Line and column, from 1, of a place in the text.
    void setPlace(qsizetype offset)
    {
        qint64 line = 1;
        qsizetype lineStart = 0;
        for (qsizetype i = 0; i < offset && i < m_text.size(); ++i) {
            const QChar c = m_text.at(i);
            if (c == u'\n' || (c == u'\r' && (i + 1 >= m_text.size() || m_text.at(i + 1) != u'\n'))) {
                ++line;
                lineStart = i + 1;
            }
        }
        setPlace(line, offset - lineStart + 1);
    }

    void fail(Fault fault)
    {
        m_result.fault = fault;
        m_result.preset = m_level == Level::Entry || m_level == Level::Field ? int(m_entries.size()) + 1 : 0;
    }

    void fail(Fault fault, qsizetype offset)
    {
        fail(fault);
        setPlace(offset);
    }

    // Something that has no place where it is.
    void misplaced(Found found, const QString &name = QString())
    {
        fail(m_level == Level::Outside ? Fault::NotPresets : Fault::Unexpected, m_start);
        m_result.found = found;
        m_result.name = name;
        if (m_level == Level::Field)
            m_result.field = m_fieldName;
    }

    void take(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartDocument:
            // Also reported without a declaration; the program's reader takes one for the list.
            if (!m_xml.documentVersion().isEmpty())
                misplaced(Found::Declaration);
            break;
        case QXmlStreamReader::DTD:
            misplaced(Found::DocumentType);
            break;
        case QXmlStreamReader::Comment:
            // After the list nothing more is read.
            if (m_level != Level::After)
                misplaced(Found::Comment);
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (m_level != Level::After)
                misplaced(Found::ProcessingInstruction, m_xml.processingInstructionTarget().toString());
            break;
        case QXmlStreamReader::Characters:
            characters();
            break;
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        // An unresolved reference needs a document type, which is refused before it.
        case QXmlStreamReader::EntityReference:
        case QXmlStreamReader::NoToken:
        case QXmlStreamReader::Invalid:
        case QXmlStreamReader::EndDocument:
            break;
        }
    }

    void characters()
    {
        // Any CDATA section, even of blanks alone, is one more entry or the end of a field's text
        // to the program's reader.
        if (m_xml.isCDATA()) {
            misplaced(Found::Cdata);
        } else if (m_level == Level::Field) {
            m_fieldText += m_xml.text();
        } else if (!m_xml.isWhitespace()) {
            misplaced(Found::Text);
        }
    }

    void startElement()
    {
        const QString name = m_xml.qualifiedName().toString();
        switch (m_level) {
        case Level::Outside:
            if (name != kList) {
                misplaced(Found::Element, name);
                return;
            }
            m_listOffset = m_start;
            m_level = Level::List;
            return;
        case Level::List:
            if (name != kEntry) {
                misplaced(Found::Element, name);
                return;
            }
            m_entry = Entry{QString(), QString(), m_start};
            m_fieldsSeen.clear();
            m_level = Level::Entry;
            return;
        case Level::Entry:
            if (name != kTitle && name != kDescription && name != kCommand && name != kGoal && name != kSoftwareFallback) {
                misplaced(Found::Element, name);
                return;
            }
            // The program's reader would keep the last one.
            if (m_fieldsSeen.contains(name)) {
                fail(Fault::FieldTwice, m_start);
                m_result.name = name;
                return;
            }
            m_fieldsSeen.insert(name);
            m_fieldName = name;
            m_fieldText.clear();
            m_level = Level::Field;
            return;
        case Level::Field:
        case Level::After:
            misplaced(Found::Element, name);
            return;
        }
    }

    void endElement()
    {
        switch (m_level) {
        case Level::Field:
            if (m_fieldName == kTitle)
                m_entry.title = comparable(m_fieldText);
            else if (m_fieldName == kCommand)
                m_entry.command = comparable(m_fieldText);
            m_level = Level::Entry;
            return;
        case Level::Entry:
            if (m_entry.title.isEmpty())
                fail(Fault::NoTitle, m_entry.offset);
            else if (m_entry.command.isEmpty())
                fail(Fault::NoCommand, m_entry.offset);
            else
                m_entries.append(m_entry);
            m_level = Level::List;
            return;
        case Level::List:
            m_level = Level::After;
            return;
        case Level::Outside:
        case Level::After:
            return;
        }
    }

    // The XML reader gave up, where it stopped.
    void stopped()
    {
        const bool cutOff = m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError
                            && m_level != Level::Outside && m_level != Level::After;
        fail(cutOff ? Fault::CutOff : Fault::NotXml);
        setPlace(m_xml.lineNumber(), qMax<qint64>(m_xml.columnNumber(), 1));
        if (!cutOff)
            m_result.xmlError = m_xml.errorString();
    }

    // Whatever the XML allows that the program's reader takes otherwise (a character reference,
    // a line break inside a tag, another encoding than UTF-8) shows here.
    void compareWithTheProgramsReader()
    {
        QList<Tpreset> loaded;
        try {
            loaded = presets_Unit::ReadPresetsDocument(m_bytes);
        } catch (const HarvoltError &) {
        }
        for (qsizetype i = 0; i < m_entries.size(); ++i) {
            const Entry &entry = m_entries.at(i);
            if (i >= loaded.size() || comparable(loaded.at(i).Title) != entry.title
                || comparable(loaded.at(i).Command) != entry.command) {
                fail(Fault::Misread, entry.offset);
                m_result.preset = int(i) + 1;
                return;
            }
        }
        if (loaded.size() > m_entries.size()) {
            fail(Fault::Misread, m_listOffset);
            m_result.preset = int(m_entries.size()) + 1;
        }
    }

    const QByteArray &m_bytes;
    QXmlStreamReader m_xml;
    Result m_result;
    Level m_level = Level::Outside;
    const QString m_text;
    qsizetype m_markupEnd = 0; // where the last markup read ends
    qsizetype m_start = 0;     // where the token being taken begins
    qsizetype m_listOffset = 0;
    QList<Entry> m_entries;
    Entry m_entry;
    QSet<QString> m_fieldsSeen;
    QString m_fieldName;
    QString m_fieldText;
};

} // namespace

Result Check(const QByteArray &bytes)
{
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    if (std::all_of(view.begin(), view.end(), [](char c) { return presets_Unit::IsBlank(QLatin1Char(c)); })) {
        Result result;
        result.fault = Fault::Empty;
        return result;
    }
    return Checker(bytes).run();
}

} // namespace PresetsFileCheck
