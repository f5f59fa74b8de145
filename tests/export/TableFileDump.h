#ifndef TABLEFILEDUMP_H
#define TABLEFILEDUMP_H

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

// Reads a spreadsheet file with Debian's Python readers (xlrd, openpyxl).
namespace TableFileDump {

inline const char *python() { return "/usr/bin/python3"; }

// Empty when the readers are there, else what is missing.
inline QString missingTools()
{
    if (!QFile::exists(python()))
        return QStringLiteral("/usr/bin/python3 is missing (Debian package python3)");
    QProcess p;
    p.start(python(), {"-c", "import xlrd, openpyxl"});
    p.waitForFinished(30000);
    if (p.exitCode() != 0)
        return QStringLiteral("python3-xlrd or python3-openpyxl is missing: ")
               + QString::fromUtf8(p.readAllStandardError());
    return QString();
}

inline QJsonObject dump(const QString &path)
{
    QProcess p;
    p.start(python(), {QStringLiteral(EXPORT_TEST_DIR "/dump_table_file.py"), path});
    p.waitForFinished(120000);
    if (p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Several files read by one interpreter: each path's dump, or an object
// with an "error" text for a file the reader refused. Empty when the
// interpreter itself failed.
inline QJsonObject dumpMany(const QStringList &paths)
{
    QProcess p;
    p.start(python(), QStringList{QStringLiteral(EXPORT_TEST_DIR "/dump_table_file.py"), QStringLiteral("--many")} + paths);
    p.waitForFinished(300000);
    if (p.exitCode() != 0) {
        qWarning("%s", p.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

inline QJsonObject firstSheetOf(const QJsonObject &dump)
{
    return dump.value("sheets").toArray().first().toObject();
}

inline QJsonObject firstSheet(const QString &path)
{
    return dump(path).value("sheets").toArray().first().toObject();
}

// The texts of a dumped sheet, row by row.
inline QList<QStringList> texts(const QJsonObject &sheet)
{
    QList<QStringList> rows;
    for (const QJsonValue &row : sheet.value("cells").toArray()) {
        QStringList texts;
        for (const QJsonValue &cell : row.toArray())
            texts << cell.toArray().at(1).toVariant().toString();
        rows << texts;
    }
    return rows;
}

inline QJsonObject format(const QJsonObject &sheet, int row, int column)
{
    return sheet.value("formats").toObject().value(QString("%1,%2").arg(row).arg(column)).toObject();
}

} // namespace TableFileDump

#endif
