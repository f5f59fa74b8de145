#ifndef ZYLFICHEPARAMSECUEXPORTER_H
#define ZYLFICHEPARAMSECUEXPORTER_H

#include "ZylExport.h"

#include <QVector>

class ZylBddFicheParamSecu;

// One safety-parameter sheet as its A4 page, in PDF, SVG or a
// picture. The sheet is read from the store at each export; a sheet has no
// table form, so spreadsheet files are refused.
class ZylFicheParamSecuExporter : public ZylExport
{
    Q_OBJECT
public:
    explicit ZylFicheParamSecuExporter(int managementId, QObject *parent = nullptr);

    int managementId() const { return m_managementId; }

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    // The page of one sheet, its texts shown as typed.
    static QString html(const ZylBddFicheParamSecu &sheet);
    // The heights its rows are drawn at, top to bottom.
    static QVector<int> rowHeights(const ZylBddFicheParamSecu &sheet);
    // The sheet of a management entry, or null unless exactly one matches;
    // the caller deletes it.
    static ZylBddFicheParamSecu *load(int managementId);

private:
    int m_managementId;
};

#endif
