#pragma once

#include <QString>
#include <QValidator>

// The trim time fields: at most 8 characters, digits at 1-2, 4-5, 7-8 and ':' at 3 and 6.
// A typed character that is not allowed where it would stand is refused; text that changes in
// another way (pasted, deleted) is cut before its first offending character.
class TimeFieldValidator : public QValidator
{
    Q_OBJECT
public:
    // With a line edit as parent, the validator follows its text to tell typing from pasting.
    explicit TimeFieldValidator(QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    // Completes an entry from "00:00:00".
    void fixup(QString &input) const override;

    // The longest acceptable prefix of `text`.
    static QString cutToRules(const QString &text);

private slots:
    void followText();

private:
    QString m_previous; // the field's text before the edit being validated
    bool m_followsField = false;
};
