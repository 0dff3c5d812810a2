#pragma once

#include "FakeDialogs.h"
#include "TestEnv.h"

#include "presets/PresetStore.h"

#include <QString>
#include <QStringList>

#include <memory>

class TMain_Frm;
class TVideoConversion;

// A main window in a sandbox (own settings, presets and tools' folder) with scripted dialogs.
struct AppFixture
{
    AppFixture();
    ~AppFixture();

    TestEnv::Sandbox sandbox;
    FakeDialogs dialogs;
    // The window's presets: it is handed them at each open, and they outlive it.
    PresetStore presets;
    std::unique_ptr<TMain_Frm> window;

    // Creates (or re-creates) the main window and runs its first activation; `keepSession` makes
    // it keep its job list on disk, as the program's own start does.
    TMain_Frm *open(bool keepSession = false);
    // A file of the given size in the work folder.
    QString makeFile(const QString &name, qint64 size = 1000);
    // Installs a fake ffmpeg (and ffplay) in the tools' folder: probes print a fixed
    // description; conversions follow $FAKE_MODE (see AppFixture.cpp).
    void installFakeTools();
    // Sets the preset list and publishes it to the panels.
    void setPresets(const QStringList &titles, const QString &command = QString());
    TVideoConversion *job(int index) const;
    // Waits until every job's probe has ended.
    bool waitProbes(int timeoutMs = 20000) const;
    // Adds a file (opening the window first when needed), waits for the probes and returns its job.
    TVideoConversion *addProbed(const QString &path);
    // Waits until a started conversion has ended (its button off); false on timeout.
    static bool waitEnd(TVideoConversion *job, int timeoutMs = 120000);
};
