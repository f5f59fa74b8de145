#ifndef ZYLXINTERFACE_H
#define ZYLXINTERFACE_H

#include <QList>
#include <QString>
#include <QStringList>

class QStandardItemModel;

// A table-file backend: header titles and rows of strings to and from one file.
class ZylxInterface
{
public:
    ZylxInterface(QStandardItemModel *model, const QString &fileName);
    virtual ~ZylxInterface();

    virtual void loadIntoModel();
    virtual void writeModel();
    virtual void writeRows(const QList<QStringList> &rows);
    virtual QList<QStringList> readRows();
    virtual void setHeaders(const QStringList &titles);

    void rowsToModel(const QList<QStringList> &rows);
    QList<QStringList> modelToRows();

    // Whether the last write reached the file.
    bool lastWriteSucceeded() const { return m_written; }

protected:
    QStandardItemModel *m_model;
    QString m_fileName;
    QStringList m_headers;
    QList<QStringList> m_rows;
    bool m_written = false;
};

#endif
