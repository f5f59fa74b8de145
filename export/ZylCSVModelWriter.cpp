#include "ZylCSVModelWriter.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QTextStream>

ZylCSVModelWriter::ZylCSVModelWriter(const QString &fileName, QObject *parent)
    : QObject(parent), m_fileName(fileName)
{
}

void ZylCSVModelWriter::addColumn(const QString &title, int column, int role)
{
    m_columns.append({title, column, role});
}

QString ZylCSVModelWriter::field(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('"'))
        && !value.contains(QLatin1Char('\n')) && !value.contains(QLatin1Char('\r')))
        return value;
    QString quoted = value;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool ZylCSVModelWriter::write()
{
    QFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
        return false;
    {
        QTextStream out(&file);
        for (const Column &col : qAsConst(m_columns))
            out << field(col.title) << ';';
        out << '\n';
        const int rows = m_model ? m_model->rowCount() : 0;
        for (int r = 0; r < rows; ++r) {
            for (const Column &col : qAsConst(m_columns))
                out << field(m_model->index(r, col.column).data(col.role).toString()) << ';';
            out << '\n';
        }
    }
    file.close();
    return file.error() == QFileDevice::NoError;
}
