#ifndef ZYLXLSXCSVXLS_H
#define ZYLXLSXCSVXLS_H

#include <QStandardItemModel>
#include <QStringList>

class ZylxInterface;

// Writes titles and rows of strings to a CSV, XLSX or XLS file chosen by the
// path's last suffix, in any case; any other path is written as CSV.
class ZylXlsxCsvXls : public QStandardItemModel
{
public:
    explicit ZylXlsxCsvXls(const QString &path);
    ~ZylXlsxCsvXls() override;

    void setHeaders(const QStringList &titles);
    void writeRows(const QList<QStringList> &rows);

    // Whether the last setHeaders or writeRows left a complete file behind.
    bool lastWriteSucceeded() const;
    // The file actually written (a fallback name for an unknown suffix).
    QString fileName() const { return m_fileName; }

private:
    ZylxInterface *m_backend = nullptr;
    QString m_fileName;
};

#endif
