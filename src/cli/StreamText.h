#pragma once

#include <QString>

#include <cstdio>

// Writes `text` to `stream` in the locale's encoding, at once: what the command line tells is
// read as it happens, by a person or a script.
void WriteText(std::FILE *stream, const QString &text);
