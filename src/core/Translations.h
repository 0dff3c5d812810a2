#pragma once

#include <QLocale>
#include <QString>

// The program's texts are English in its source. Translations come from Qt Linguist files built
// into the program (":/i18n/harvolt_<language>.qm"), and Qt's own texts from Qt's translations.
namespace Translations {

// The language the user reads, from LC_ALL, LC_MESSAGES or LANG (and LANGUAGE's list): the C
// locale when the messages locale is C or POSIX, where LANGUAGE is not heeded, as gettext does.
QLocale UserLocale();
// The program's translation and Qt's own for `locale`, in place of those installed before; none
// for the C locale or English. True when the program's own translation was found.
bool Install(const QLocale &locale);
// English's own plural forms ("1 file", "2 files"): installed as every application object is
// made, below any language's translation.
void InstallEnglish();

// The program's name as the user reads it: window titles and message boxes.
QString ProgramName();

} // namespace Translations
