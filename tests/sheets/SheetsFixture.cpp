/*
 * Builds and inspects the rows the sheet tests work on. Each helper takes a reduc flag that picks
 * one of two parallel table sets, risk reduction or safety parameters. New entries go through
 * ZylBddFichesManager, while scenario links are inserted with plain SQL. The entry id that
 * addEntry returns is the key the other helpers use to find the entry, its sheet and its links.
 */
#include "SheetsFixture.h"

#include "ZylBddFichesManager.h"

SheetsFixture::SheetsFixture()
{
    // Without an open store m_analyse stays -1, so tests check isOpen() before using it.
    if (isOpen())
        m_analyse = createAnalyse();
}

QString SheetsFixture::entryTable(bool reduc)
{
    return reduc ? QStringLiteral("zylbddgestionfichereducrisque") : QStringLiteral("zylbddgestionficheparamsecu");
}

QString SheetsFixture::sheetTable(bool reduc)
{
    return reduc ? QStringLiteral("zylbddfichereducrisques") : QStringLiteral("zylbddficheparamsecu");
}

QString SheetsFixture::linkTable(bool reduc)
{
    return reduc ? QStringLiteral("zylbddrisquescenarioasso") : QStringLiteral("zylbddsecuscenarioasso");
}

int SheetsFixture::addEntry(bool reduc, const QString &name, int position, int cover, int master, int real)
{
    ZylGridRow row;
    // Values are placed by column index: 0 the id, null for a new entry, 1 the name, 2 cover, 5
    // master. Only the 12-cell risk-reduction row has real, at 8; the 9-cell safety row ignores
    // that argument.
    const QVariantList values = reduc ? QVariantList{QVariant(), name, cover, "", "", master, "", "", real, "", "", ""}
                                      : QVariantList{QVariant(), name, cover, "", "", master, "", "", ""};
    for (int c = 0; c < values.size(); ++c)
        row.append(ZylCell(values.at(c), 0, c));
    const bool ok = reduc ? ZylBddFichesManager::saveGestionFicheReducRisque(row, position)
                          : ZylBddFichesManager::saveGestionFicheParamSecu(row, position);
    // The save fills cell 0 with the new id; -1 means it failed, hence the tests' "> 0" checks.
    return ok ? row.at(0).value().toInt() : -1;
}

bool SheetsFixture::link(bool reduc, int scenario, int entry)
{
    return ZylStoreTestDatabase::exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (?, ?)")
                                          .arg(q(linkTable(reduc)), q("scenario_id"), q("fiche_id")),
                                      {scenario, entry});
}

QVariant SheetsFixture::entryValue(bool reduc, const QString &column, int entry)
{
    return value(entryTable(reduc), column, entry);
}

QVariant SheetsFixture::sheetValue(bool reduc, const QString &field, int entry)
{
    // Sheets are looked up by gestion_id, the id of their entry, not by an id of their own.
    return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(q(field), q(sheetTable(reduc)), q("gestion_id")),
                  {entry});
}

int SheetsFixture::entryCount(bool reduc, int idAnalyse)
{
    return count(entryTable(reduc), idAnalyse);
}

int SheetsFixture::sheetCount(bool reduc, int entry)
{
    return ZylStoreTestDatabase::count(sheetTable(reduc), q("gestion_id") + " = ?", {entry});
}

int SheetsFixture::linkCount(bool reduc, int entry)
{
    return ZylStoreTestDatabase::count(linkTable(reduc), q("fiche_id") + " = ?", {entry});
}

QStringList SheetsFixture::names(bool reduc, int idAnalyse)
{
    const ZylGrid grid = reduc ? ZylBddFichesManager::getGestionFichesReducRisque(idAnalyse)
                               : ZylBddFichesManager::getGestionFichesParamSecu(idAnalyse);
    QStringList result;
    for (const ZylGridRow &row : grid)
        result << row.at(1).value().toString();
    return result;
}
