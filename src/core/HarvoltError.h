#pragma once

#include <QString>
#include <stdexcept>

// The one error type the program raises; its text is what the user is shown.
class HarvoltError : public std::runtime_error
{
public:
    explicit HarvoltError(const QString &text)
        : std::runtime_error(text.toStdString()), m_text(text) {}
    const QString &text() const { return m_text; }

private:
    QString m_text;
};
