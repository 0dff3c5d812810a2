#pragma once

#include "engine/StepPlan.h"

#include <memory>

// The plan of a job whose goal is a quality: samples of the range encoded at a tried value and
// measured against the input, try after try, until the search has its value; then the whole range
// encoded with it. With a value kept from an earlier search, that encode alone. Nothing when the
// command's video encoder has no quality value the program knows, or the range has no length:
// the command then runs as it is.
std::unique_ptr<StepPlan> MakeQualityPlan(const StepPlanInputs &inputs);
