// Linked into every program and test that uses the core (an object library, not a member of
// its archive that a linker could leave out), so that English's plural forms are there as soon
// as an application object exists, whatever front end made it.
#include "core/Translations.h"

#include <QCoreApplication>

static void installEnglish()
{
    Translations::InstallEnglish();
}
Q_COREAPP_STARTUP_FUNCTION(installEnglish)
