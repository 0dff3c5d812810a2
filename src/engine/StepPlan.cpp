#include "engine/StepPlan.h"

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
    return std::make_unique<CommandPlan>(inputs);
}
