/*
 * Passes over the argument list once, in order, and makes the paths absolute by joining text
 * alone, without tidying "..".
 */
#include "core/StartupArguments.h"

namespace StartupArguments {

namespace {

QByteArray absolute(const QByteArray &path, const QByteArray &currentDir)
{
    if (path.startsWith('/'))
        return path;
    return currentDir.endsWith('/') ? currentDir + path : currentDir + '/' + path;
}

} // namespace

QByteArrayList ForApplication(const QByteArrayList &argv, const QByteArray &currentDir,
                              const std::function<bool(const QByteArray &)> &isFile)
{
    QByteArrayList out;
    bool onlyFiles = false;
    for (qsizetype i = 0; i < argv.size(); ++i) {
        const QByteArray &arg = argv.at(i);
        // Empty arguments are passed on before any other test: after "--" an empty one would
        // otherwise turn into the path of the current folder.
        if (i == 0 || arg.isEmpty()) {
            out.append(arg);
        } else if (!onlyFiles && arg == "--") {
            onlyFiles = true;
        } else if (onlyFiles || isFile(arg)) {
            out.append(absolute(arg, currentDir));
        } else {
            out.append(arg);
        }
    }
    return out;
}

} // namespace StartupArguments
