#include "ZylCSVModelWriter.h"

#include "ZylSaveFile.h"

#include <QAbstractItemModel>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTextStream>

Q_DECLARE_LOGGING_CATEGORY(lcExport)

ZylCSVModelWriter::ZylCSVModelWriter(const QString &fileName, QObject *parent)
    : QObject(parent), m_fileName(fileName)
{
}

void ZylCSVModelWriter::addColumn(const QString &title, int column, int role)
{
    m_columns.append({title, column, role});
}

bool ZylCSVModelWriter::startsAFormula(const QString &text)
{
    // Some spreadsheet programs drop leading tabs and carriage returns
    // before they look for a formula.
    int start = 0;
    while (start < text.size() && (text.at(start) == QLatin1Char('\t') || text.at(start) == QLatin1Char('\r')))
        ++start;
    if (start == text.size())
        return false;
    const QChar first = text.at(start);
    if (first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-')
        && first != QLatin1Char('@'))
        return false;
    // A signed number, with a decimal point or comma and an exponent, stays a number.
    static const QRegularExpression number(QRegularExpression::anchoredPattern(
        QStringLiteral("[+-](\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?")));
    return !number.match(text.midRef(start)).hasMatch();
}

QString ZylCSVModelWriter::field(const QString &value)
{
    // A spreadsheet program would run such a text as a formula: the
    // apostrophe keeps it text.
    const QString text = startsAFormula(value) ? QLatin1Char('\'') + value : value;
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"'))
        && !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool ZylCSVModelWriter::write()
{
    // Written aside and put in place whole: a full disk leaves the old file.
    ZylSaveFile file(m_fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        qCWarning(lcExport) << "cannot write" << m_fileName << file.errorString();
        return false;
    }
    QTextStream out(&file);
    for (const Column &col : qAsConst(m_columns))
        out << field(col.title) << ';';
    out << '\n';
    const int rows = m_model ? m_model->rowCount() : 0;
    for (int r = 0; r < rows && out.status() == QTextStream::Ok; ++r) {
        for (const Column &col : qAsConst(m_columns))
            out << field(m_model->index(r, col.column).data(col.role).toString()) << ';';
        out << '\n';
    }
    out.flush();
    if (out.status() != QTextStream::Ok || !file.commit()) {
        qCWarning(lcExport) << "table file not written whole, the old one is kept:" << m_fileName
                            << file.errorString();
        return false;
    }
    return true;
}
