#pragma once

#include "ffmpeg/QualitySearch.h"

#include <QString>

// The words of a quality search's figures on a job's panel: one line under the progress bar, and
// its tooltip with every try. Empty for empty figures (no search).
struct SearchTexts
{
    QString line;
    QString steps;
};
SearchTexts PanelSearch(const QualitySearch::Figures &figures);
