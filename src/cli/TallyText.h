#pragma once

#include "engine/JobOutcome.h"

#include <QString>

// Where a tally is told, each place in its own words.
enum class TallyWording {
    Summary,      // the command line's last line: "Done : 3 converted, 1 failed."
    Message,      // the window's message when Convert All ends: "Convert All has ended : 3 converted, 1 failed."
    Notification, // a desktop notification's counts: "3 converted, 1 failed, 0 skipped"
};

// The words of what a set of outcomes adds up to, for the command line and the window alike.
QString TallyText(const JobTally &tally, TallyWording wording);
