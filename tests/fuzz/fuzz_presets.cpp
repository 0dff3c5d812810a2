// libFuzzer target for the presets reader: it must survive any bytes, and whatever it reads
// must survive a write and a second read unchanged.
#include "core/HarvoltError.h"
#include "presets/presets_Unit.h"

#include <QLoggingCategory>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("harvolt.debug=false"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QList<Tpreset> presets;
    try {
        presets = presets_Unit::ReadPresetsDocument(bytes);
    } catch (const HarvoltError &) {
        return 0;
    }
    // The reader only yields empty or non-blank fields, and the writer escapes every
    // character the reader decodes, so the round trip is exact.
    const QByteArray written = presets_Unit::WritePresetsDocument(presets);
    const QList<Tpreset> again = presets_Unit::ReadPresetsDocument(written);
    if (again != presets || presets_Unit::WritePresetsDocument(again) != written)
        abort();
    return 0;
}
