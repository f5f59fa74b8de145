// A project file as the import takes it: any bytes are read as one whole
// record or refused with the record emptied, never a crash, an overflow or
// an allocation sized from an unchecked count. What was read writes again
// to bytes that read back the same. The file then goes through the import
// dialog's road with its password field left empty: the password check,
// then the import into the harness' store as a new analysis, which is
// gathered and written back with the file's own dates, and deleted.
#include "FuzzTargets.h"
#include "ZylAnalyseSerialiser.h"
#include "ZylBddAnalyseManager.h"
#include "ZylCurrentSession.h"
#include "ZylSerialiser.h"
#include "ZylSerialiserStream.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>

namespace {

QByteArray written(const ZylAnalyseSerialiser &record)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    out << record;
    if (out.status() != QDataStream::Ok)
        fuzzFail("a record read whole does not write");
    return bytes;
}

QByteArray encoded(const QDateTime &date)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylSerialiserStream::Version);
    out << date;
    return bytes;
}

bool read(const QByteArray &bytes, ZylAnalyseSerialiser &record)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return buffer.open(QIODevice::ReadOnly) && ZylAnalyseSerialiser::readFrom(buffer, record);
}

// The harness' file, beside its store.
QString inputFile(const QByteArray &bytes)
{
    const QString path = QDir::current().absoluteFilePath(QStringLiteral("input.quorvane"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("the fuzz input file cannot be written");
    return path;
}

void import(const QByteArray &bytes, const ZylAnalyseSerialiser &record, int harnessAnalyse)
{
    static const bool questionSet = [] {
        // An analysis of the same description is kept, never replaced.
        ZylSerialiser::setReplaceQuestion([](const QString &) { return false; });
        return true;
    }();
    Q_UNUSED(questionSet);
    QString path = inputFile(bytes);
    QString typed;
    ZylSerialiser importer;
    if (!importer.readSerializedFile(path, typed)) {
        if (importer.failure() == ZylSerialiser::Unreadable)
            fuzzFail("a file read whole is unreadable to the import");
        if (ZylCurrentSession::currentAnalyseId().toInt() != harnessAnalyse)
            fuzzFail("a refused import changed the current analysis");
        return;
    }
    const int imported = ZylCurrentSession::currentAnalyseId().toInt();
    ZylSerialiser again;
    if (!again.gatherAnalyse(imported))
        fuzzFail("an imported analysis does not gather");
    (void)written(again.record());
    // Byte for byte: equal instants may still differ in their Qt::TimeSpec.
    if (encoded(again.record().dateCreated) != encoded(record.dateCreated)
        || encoded(again.record().dateLastModified) != encoded(record.dateLastModified))
        fuzzFail("the import changed a date of the file");
    if (!ZylBddAnalyseManager::deleteAnalyse(imported))
        fuzzFail("an imported analysis does not delete");
    ZylCurrentSession::setCurrentAnalyseId(harnessAnalyse);
}

} // namespace

int fuzzProjectFile(const uint8_t *data, size_t size)
{
    fuzzEnsureApplication();
    const int harnessAnalyse = fuzzStoreAnalyse();
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    ZylAnalyseSerialiser record;
    if (!read(bytes, record)) {
        // A refused file leaves nothing behind to import.
        if (!record.scenarios.isEmpty() || !record.cartoCells.isEmpty() || !record.description.isNull())
            fuzzFail("a refused file left a record");
        return 0;
    }
    const QByteArray again = written(record);
    ZylAnalyseSerialiser back;
    if (!read(again, back) || written(back) != again)
        fuzzFail("a record written again does not read back the same");
    import(bytes, record, harnessAnalyse);
    fuzzDeliverEvents();
    return 0;
}

#ifdef QUORVANE_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    return fuzzProjectFile(data, size);
}
#endif

