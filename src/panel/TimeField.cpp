#include "panel/TimeField.h"

#include "core/String_Unit.h"

#include <QMetaProperty>

namespace {

constexpr qsizetype kMaxLength = 8;

bool allowedAt(qsizetype index, QChar c)
{
    if (index == 2 || index == 5)
        return c == u':';
    return c >= u'0' && c <= u'9';
}

// Index of the first character that breaks the rules, or -1.
qsizetype firstOffending(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i >= kMaxLength || !allowedAt(i, text.at(i)))
            return i;
    }
    return -1;
}

} // namespace

TimeFieldValidator::TimeFieldValidator(QObject *parent)
    : QValidator(parent)
{
    // Follows a parent with a notifying "text" property (the line edit it serves) without
    // tying this class to the widgets library. The notification comes after validation, so
    // during validate() m_previous still holds the text before the edit.
    if (!parent)
        return;
    const QMetaObject *mo = parent->metaObject();
    const int index = mo->indexOfProperty("text");
    if (index < 0)
        return;
    const QMetaProperty text = mo->property(index);
    if (!text.hasNotifySignal() || text.metaType().id() != QMetaType::QString)
        return;
    const int slot = metaObject()->indexOfSlot("followText()");
    if (!connect(parent, text.notifySignal(), this, metaObject()->method(slot)))
        return;
    m_followsField = true;
    m_previous = text.read(parent).toString();
}

void TimeFieldValidator::followText()
{
    m_previous = parent()->property("text").toString();
}

QValidator::State TimeFieldValidator::validate(QString &input, int &pos) const
{
    const qsizetype bad = firstOffending(input);
    if (bad >= 0) {
        // One character put in at the cursor, where it is not allowed: refuse the keystroke.
        const bool typed = m_followsField && pos >= 1 && bad == pos - 1
                           && input.size() - 1 <= m_previous.size()
                           && m_previous.startsWith(QStringView(input).left(pos - 1))
                           && m_previous.endsWith(QStringView(input).mid(pos));
        if (typed)
            return Invalid;
        input.truncate(bad);
        pos = int(qMin<qsizetype>(pos, input.size()));
    }
    return input.size() == kMaxLength ? Acceptable : Intermediate;
}

void TimeFieldValidator::fixup(QString &input) const
{
    input = String_Unit::PadFromTemplate(cutToRules(input), QStringLiteral("00:00:00"));
}

QString TimeFieldValidator::cutToRules(const QString &text)
{
    const qsizetype bad = firstOffending(text);
    return bad < 0 ? text : text.left(bad);
}
