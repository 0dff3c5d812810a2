#pragma once

#include <QByteArray>
#include <QByteArrayList>

#include <functional>

namespace StartupArguments {

// The command line as the application object should see it. Every argument that names an
// existing file (not a folder), and every argument after the first "--", becomes an absolute
// path, so that a file named "-reverse" or "-platform" is never taken for one of Qt's options
// and becomes a job like any other file. That "--" is left out. The program's name and every
// other argument (Qt's own options among them) stay as given. Arguments are the system's bytes.
QByteArrayList ForApplication(const QByteArrayList &argv, const QByteArray &currentDir,
                              const std::function<bool(const QByteArray &)> &isFile);

} // namespace StartupArguments
