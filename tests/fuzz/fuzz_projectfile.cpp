// libFuzzer entry for the project-file reader: any bytes are either read as
// one whole record or refused with the record emptied, never a crash, an
// overflow or an allocation sized from an unchecked count.
// Built and run by tools/fuzz-projectfile.sh, outside the test suite.
#include "ZylAnalyseSerialiser.h"

#include <QBuffer>
#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size));
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    ZylAnalyseSerialiser record;
    if (!ZylAnalyseSerialiser::readFrom(buffer, record)) {
        // A refused file leaves nothing behind to import.
        if (!record.scenarios.isEmpty() || !record.cartoCells.isEmpty() || !record.description.isNull())
            std::abort();
        return 0;
    }
    // What was read whole writes again without a fault.
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_4);
    out << record;
    if (out.status() != QDataStream::Ok)
        std::abort();
    return 0;
}
