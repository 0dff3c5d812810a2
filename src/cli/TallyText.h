#pragma once

#include "engine/JobOutcome.h"

#include <QString>

// Where a tally is told, each place in its own words.
enum class TallyWording {
    Summary,      // the command line's last line: "Done : 3 converted, 1 failed."
    Message,      // the window's message when Convert All ends: "Convert All has ended : 3 converted, 1 failed."
    Notification, // a desktop notification's counts: "3 converted, 1 failed, 0 skipped"
    // The command line's line after the summary, when outputs were measured (checked, or made
    // to a goal): "Outputs : 45.6 MB in all, 3 measured, worst SSIM 0.9712."; empty otherwise.
    Measures,
};

// The words of what a set of outcomes adds up to, for the command line and the window alike.
QString TallyText(const JobTally &tally, TallyWording wording);

// The words of one output's figures: "12.3 MB, 30.0 s decoded, SSIM 0.9850"; empty when nothing but
// its size is known.
QString MeasuresText(const JobOutcome::Measures &measures);
