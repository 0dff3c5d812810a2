#include "app/Startup.h"
#include "cli/CommandLine.h"

int main(int argc, char *argv[])
{
    // Decided before any application object exists: the command-line mode needs no display.
    if (CommandLine::Requested(argc, argv))
        return CommandLine::Run(argc, argv);
    return harvoltMain(argc, argv);
}
