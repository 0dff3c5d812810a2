#include "engine/StepPlan.h"

#include "engine/QualityPlan.h"

namespace {

// The command as it is: one run that writes the output.
class CommandPlan : public StepPlan
{
public:
    explicit CommandPlan(const StepPlanInputs &inputs) : m_arguments(inputs.command.args) {}
    std::vector<JobStep> steps() override { return {JobStep{JobStep::Kind::Conversion, m_arguments, 1, true}}; }

private:
    QStringList m_arguments;
};

} // namespace

std::unique_ptr<StepPlan> MakeStepPlan(const StepPlanInputs &inputs)
{
    if (inputs.plan.goal.kind == JobGoal::Kind::Quality) {
        if (std::unique_ptr<StepPlan> quality = MakeQualityPlan(inputs))
            return quality;
    }
    return std::make_unique<CommandPlan>(inputs);
}
