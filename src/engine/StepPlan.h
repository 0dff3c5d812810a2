#pragma once

#include "engine/JobOutcome.h"
#include "ffmpeg/CommandBuilder.h"
#include "ffmpeg/JobPlan.h"
#include "ffmpeg/ProbeParser.h"
#include "ffmpeg/QualitySearch.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// One ffmpeg run of a job's plan. A job runs its steps in order, one at a time, under one
// progress, one pause and one abort, and its outcome is judged once: after the last step, or at
// the first that fails.
struct JobStep
{
    enum class Kind {
        Conversion, // a run of ffmpeg over the input (a first pass, or the one that writes the output)
        Sample,     // encodes a stretch of the input into a file of its own (`file`)
        Measure,    // compares two pictures; its figures are in its last lines
        Check       // decodes the job's output whole
    };
    Kind kind = Kind::Conversion;
    QStringList arguments; // the program first
    double weight = 1;     // its share of the job's progress, against the other steps' weights
    // It writes the job's output (the command's output file). In a plan where no step says so,
    // the last one does.
    bool writesOutput = false;
    QString file = QString(); // a file of the step's own that it writes (a sample); empty: none
    // The length of media it runs over, seconds, for its progress; 0: the job's output's length.
    double seconds = 0;
};

// What a step that exited well left, for its plan to read.
struct StepEnd
{
    qsizetype index = 0;
    const JobStep *step = nullptr;
    QStringList lastLines;   // its newest lines, oldest first
    qint64 outputBytes = -1; // the job's output file's size now; -1: none there
    qint64 fileBytes = -1;   // the size of the step's own file (step->file); -1: none
};

// What follows a step that exited well.
struct StepVerdict
{
    // The steps after this one are replaced by `rest` (a retry, a search's next encode, the
    // encode with the value found); otherwise they run as planned.
    bool replaceRest = false;
    std::vector<JobStep> rest;
    // The job ends here as this (Failed, with its failure and reason), whatever was planned.
    std::optional<JobOutcome> failed;
    QStringList notes; // lines of the program's own for the job's output
    // A search found the encoder's value for this input, plan and goal: the job's plan keeps it
    // (JobGoal::foundValue), so that a later run of the same plan does not search again.
    std::optional<double> foundValue = std::nullopt;
};

// What a job knows when its run is planned: the checks have passed, the command is built.
struct StepPlanInputs
{
    ConversionCommand command; // the preset's command for this input and range, as built
    JobPlan plan;              // the preset's command, the range and the goal
    ProbeInfo probe;           // what the probe found of the input (empty without a probe)
    QString inputPath;
    QString outputPath;        // the job's output file (resolved); empty: none
    double seconds = 0;        // the length to convert (the range's, or the input's)
    bool checkOutput = false;  // decode the output whole once written, and compare its length
};

// How a job's run is made of steps, and what follows each. The job asks for the steps when it
// starts, tells each step's end, and asks for the figures once the plan is over.
class StepPlan
{
public:
    virtual ~StepPlan() = default;
    // The steps as far as they are known now; none: the command's one run.
    virtual std::vector<JobStep> steps() = 0;
    // A step exited well: what follows.
    virtual StepVerdict stepEnded(const StepEnd &end)
    {
        (void)end;
        return {};
    }
    // The figures the plan found (sizes, measures, the value chosen), into the outcome of a run
    // that ended Converted.
    virtual void addMeasures(JobOutcome &outcome) const { (void)outcome; }
    // A quality search's figures as far as it has come (its tries, the value chosen, what the
    // encode is expected to give); nothing for a plan without one. Read after steps() and after
    // each step's end.
    virtual std::optional<QualitySearch::Figures> searchFigures() const { return std::nullopt; }
};

// The plan a job's goal and checks ask for: the command's one run unless a goal or a check
// needs more.
std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs);
