// libFuzzer target for the kept session's reader: any bytes are read or refused, and whatever it
// reads comes back unchanged through a write and a second read.
#include "records/SessionFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString why;
    const std::optional<QList<KeptJob>> jobs = SessionFile::FromJson(bytes, &why);
    if (!jobs) {
        if (why.isEmpty())
            std::abort();
        return 0;
    }
    const std::optional<QList<KeptJob>> again = SessionFile::FromJson(SessionFile::ToJson(*jobs), nullptr);
    if (!again || *again != *jobs)
        std::abort();
    return 0;
}
