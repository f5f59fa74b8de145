/*
 * Redirects a PDF printer to a temporary file, then checks the result and commits it over the
 * chosen one. The order is construction, a check of isReady(), painting, then finish(). The
 * printer must outlive this object, because the destructor sets its file name again.
 */
#include "ZylPdfPrinterFile.h"

#include "ZylReplacingFile.h"

#include <QFile>
#include <QLoggingCategory>
#include <QPaintEngine>
#include <QPrinter>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

ZylPdfPrinterFile::ZylPdfPrinterFile(QPrinter *printer) : m_printer(printer)
{
    // The preview paints through an engine of its own and writes nothing.
    const QPaintEngine *engine = printer->paintEngine();
    // Returning here leaves the target empty and the file null, which the other methods read as
    // nothing to do.
    if (printer->outputFormat() != QPrinter::PdfFormat || printer->outputFileName().isEmpty() || !engine
        || engine->type() != QPaintEngine::Pdf)
        return;
    m_target = printer->outputFileName();
    m_file = std::make_unique<ZylReplacingFile>(m_target);
    if (isReady())
        printer->setOutputFileName(m_file->temporaryName());
    else
        qCWarning(lcExport) << "no temporary file beside" << m_target << m_file->errorString();
}

ZylPdfPrinterFile::~ZylPdfPrinterFile()
{
    if (!m_target.isEmpty())
        m_printer->setOutputFileName(m_target);
}

bool ZylPdfPrinterFile::isReady() const
{
    return !m_file || !m_file->temporaryName().isEmpty();
}

bool ZylPdfPrinterFile::finish(bool painted)
{
    if (!m_file)
        return true;
    // The commit comes last, so failed painting or a cut file never reaches the target.
    if (!painted || !isReady() || !isWhole(m_file->temporaryName())) {
        qCWarning(lcExport) << "PDF not written whole, the old file is kept:" << m_target;
        return false;
    }
    if (!m_file->commit()) {
        qCWarning(lcExport) << "cannot put the PDF in place:" << m_target << m_file->errorString();
        return false;
    }
    return true;
}

bool ZylPdfPrinterFile::isWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // "startxref", the table's offset and "%%EOF" close the file.
    const qint64 size = file.size();
    const qint64 tailSize = qMin<qint64>(size, 64);
    if (!file.seek(size - tailSize))
        return false;
    const QByteArray tail = file.read(tailSize);
    const int at = tail.lastIndexOf("startxref");
    if (at < 0)
        return false;
    // Exactly two words must follow the 9 letters of "startxref": the offset and the end mark.
    const QList<QByteArray> words = tail.mid(at + 9).simplified().split(' ');
    if (words.size() != 2 || words.at(1) != "%%EOF")
        return false;
    bool number = false;
    const qint64 table = words.at(0).toLongLong(&number);
    // The table must start before "startxref" itself: with a size of 1000 and a match at 40 in the
    // 64-byte tail, below 976.
    return number && table >= 0 && table < size - tailSize + at && file.seek(table) && file.read(4) == "xref";
}
