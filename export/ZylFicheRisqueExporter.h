#ifndef ZYLFICHERISQUEEXPORTER_H
#define ZYLFICHERISQUEEXPORTER_H

#include "ZylExport.h"

#include <QVector>

class ZylBddFicheReducRisques;

// One risk-reduction sheet as its A4 action-plan page, in PDF, SVG or a
// picture. The sheet is read from the store at each export; a sheet has no
// table form, so spreadsheet files are refused.
class ZylFicheRisqueExporter : public ZylExport
{
    Q_OBJECT
public:
    explicit ZylFicheRisqueExporter(int managementId, QObject *parent = nullptr);

    int managementId() const { return m_managementId; }

    bool exportToSpreadsheet(QString path) override;
    bool exportToHtml(QString path) override;

    // The page of one sheet, its texts shown as typed.
    static QString html(const ZylBddFicheReducRisques &sheet);
    // The heights its rows are drawn at, top to bottom.
    static QVector<int> rowHeights(const ZylBddFicheReducRisques &sheet);
    // The sheet of a management entry, or null unless exactly one matches;
    // the caller deletes it.
    static ZylBddFicheReducRisques *load(int managementId);

private:
    int m_managementId;
};

#endif
