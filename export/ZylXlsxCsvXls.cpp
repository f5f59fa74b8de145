/*
 * Picks a writer for CSV, XLSX or XLS when constructed and passes each later call to it. The
 * choice is made once, from the path's suffix, and the writer is owned by this object.
 */
#include "ZylXlsxCsvXls.h"

#include "ZylconcreteXXls.h"
#include "ZylconcreteXcsv.h"
#include "ZylconcreteXxlsx.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QUrl>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

ZylXlsxCsvXls::ZylXlsxCsvXls(const QString &path)
{
    // "table.XLSX" is a workbook too: suffixes are compared without case.
    const QString suffix = QFileInfo(path).suffix().toLower();
    qCDebug(lcExport) << "suffix" << suffix;
    // Stays the given path for the three known suffixes; only the fallback below changes it.
    m_fileName = path;
    if (suffix == QLatin1String("xlsx")) {
        m_backend = new ZylconcreteXxlsx(this, path);
    } else if (suffix == QLatin1String("csv")) {
        m_backend = new ZylconcreteXcsv(this, path);
    } else if (suffix == QLatin1String("xls")) {
        m_backend = new ZylconcreteXXls(this, path);
    } else {
        const QUrl url(path, QUrl::TolerantMode);
        // "scale.txt" becomes "scale.txt.csv"; an empty path gives "default.csv", which is
        // relative to the working directory. The writer gets this same name, so fileName() agrees
        // with it.
        m_fileName = url.isValid() && !path.isEmpty() ? path + QLatin1String(".csv")
                                                      : QStringLiteral("default.csv");
        m_backend = new ZylconcreteXcsv(this, m_fileName);
    }
}

ZylXlsxCsvXls::~ZylXlsxCsvXls()
{
    delete m_backend;
}

void ZylXlsxCsvXls::setHeaders(const QStringList &titles)
{
    if (m_backend)
        m_backend->setHeaders(titles);
}

void ZylXlsxCsvXls::writeRows(const QList<QStringList> &rows)
{
    if (m_backend)
        m_backend->writeRows(rows);
}

bool ZylXlsxCsvXls::lastWriteSucceeded() const
{
    return m_backend && m_backend->lastWriteSucceeded();
}
