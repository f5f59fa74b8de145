#pragma once

#include <QObject>
#include <QString>

// Placeholder until the exports subsystem is built: answers "not yet available".
// The result pages already call their export slot, which writes nothing yet.
class ZylResultsExporter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)

public:
    explicit ZylResultsExporter(QObject *parent = nullptr);

    bool isAvailable() const { return false; }

public slots:
    void analyseGlobale1Export(const QString &path);
    void analyseGlobale3Export(const QString &path);
    void analyseGlobale4Export(const QString &path);
    void analyseGlobale5Export(const QString &path);
    void analyseDanger1Export(const QString &path);
    void analyseDanger2Export(const QString &path);
    void analyseDanger3Export(const QString &path);
    void analyseDanger4Export(const QString &path);
    void analyseFct1Export(const QString &path);
    void analyseFct2Export(const QString &path);
    void analyseFct3Export(const QString &path);
    void analyseFct4Export(const QString &path);
    void analyseCibleImpact1Export(const QString &path);
    void analyseCibleImpact2Export(const QString &path);
    void analyseCibleImpact3Export(const QString &path);
    void analyseCibleImpact4Export(const QString &path);
    void analyseFinancement2Export(const QString &path);
    void analyseFinancement3Export(const QString &path);
    void analyseFinancement1Export(const QString &path, int combo1, int combo2);
    void analyseFinancement4Export(const QString &path, int combo1, int combo2);
    void analyseFinancement5Export(const QString &path, int combo1, int combo2);
    void analyseFinancement5bisExport(const QString &path, int combo1, int combo2);

private:
    void notYetAvailable(const char *page, const QString &path) const;
};
