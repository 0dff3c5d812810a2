#pragma once

#include <QValidator>

// The trim time fields: at most 8 characters, digits at 1-2, 4-5, 7-8 and ':' at 3 and 6.
// Text that breaks the rules is cut before its first offending character.
class TimeFieldValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

    // The longest acceptable prefix of `text`.
    static QString cutToRules(const QString &text);
};
