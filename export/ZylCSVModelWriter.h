#ifndef ZYLCSVMODELWRITER_H
#define ZYLCSVMODELWRITER_H

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

// Writes chosen columns of an item model as semicolon-terminated text:
// a title line, then one line per model row, every field followed by ";".
class ZylCSVModelWriter : public QObject
{
    Q_OBJECT
public:
    explicit ZylCSVModelWriter(const QString &fileName, QObject *parent = nullptr);

    void setFileName(const QString &fileName) { m_fileName = fileName; }
    void setModel(QAbstractItemModel *model) { m_model = model; }
    void addColumn(const QString &title, int column, int role);
    void clearColumns() { m_columns.clear(); }
    // Replaces the file whole; false, with the old file kept, when it could
    // not be written to its end.
    bool write();

    // A text that a spreadsheet program would take for a formula ("=", "+",
    // "-" or "@" first, after any tabs and carriage returns, not a number)
    // gets a leading apostrophe. A value
    // holding the separator, a quote or a line break then goes between double
    // quotes, inner quotes doubled; any other value is kept as it is.
    static QString field(const QString &value);
    static bool startsAFormula(const QString &text);

private:
    struct Column
    {
        QString title;
        int column;
        int role;
    };

    QString m_fileName;
    QAbstractItemModel *m_model = nullptr;
    QList<Column> m_columns;
};

#endif
