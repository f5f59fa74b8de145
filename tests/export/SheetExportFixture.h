#pragma once

#include "StoreFixture.h"
#include "ZylBddFichesManager.h"

#include <QVariantMap>

// A store with one analysis, and sheets of both kinds written with the
// fields a test gives.
class SheetExportFixture : public StoreFixture
{
public:
    SheetExportFixture()
    {
        if (isOpen())
            createAnalyse();
    }

    static QString sheetTable(bool reduc)
    {
        return reduc ? QStringLiteral("zylbddfichereducrisques") : QStringLiteral("zylbddficheparamsecu");
    }

    // A new management entry with its sheet holding fields; its id, or -1.
    static int addSheet(bool reduc, const QVariantMap &fields)
    {
        ZylGridRow row;
        const QVariantList values = reduc ? QVariantList{QVariant(), "Fiche", 0, "", "", 0, "", "", 0, "", "", ""}
                                          : QVariantList{QVariant(), "Fiche", 0, "", "", 0, "", "", ""};
        for (int c = 0; c < values.size(); ++c)
            row.append(ZylCell(values.at(c), 0, c));
        const bool saved = reduc ? ZylBddFichesManager::saveGestionFicheReducRisque(row, 0)
                                 : ZylBddFichesManager::saveGestionFicheParamSecu(row, 0);
        if (!saved)
            return -1;
        const int entry = row.at(0).value().toInt();
        for (auto field = fields.cbegin(); field != fields.cend(); ++field) {
            if (!ZylStoreTestDatabase::exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                                                .arg(q(sheetTable(reduc)), q(field.key()), q("gestion_id")),
                                            {field.value(), entry}))
                return -1;
        }
        return entry;
    }

    // A second sheet for the same entry, which the store should never hold.
    static bool addSecondSheet(bool reduc, int entry)
    {
        return ZylStoreTestDatabase::exec(
            QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(q(sheetTable(reduc)), q("gestion_id")), {entry});
    }
};
