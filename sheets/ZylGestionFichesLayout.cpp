/*
 * Describes the two management grids as data: columns, labels, merged cells, summary colours, and
 * the functions that load and save entries. Each layout is built at its first use and then shared
 * by const reference. Labels are stored in their source language and only looked up by translated,
 * so building a layout early does not fix the language. bandStart lets other code find the rate
 * band a column belongs to.
 */
#include "ZylGestionFichesLayout.h"

#include "ZylBddFichesManager.h"

#include <QCoreApplication>

namespace {

// Must equal the context written in the QT_TRANSLATE_NOOP calls below, or the lookup finds nothing
// and returns the source text.
const char *const kContext = "ZylGestionFichesSpreadsheet";

QVector<ZylGestionFichesLayout::Label> bandLabels(int start)
{
    // One label per column of the band, on row 3: a start of 10 labels columns 10 to 14. The
    // number of labels has to agree with BandCount, which bandStart uses.
    return {{3, start, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "0%")},
            {3, start + 1, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "25%")},
            {3, start + 2, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "50%")},
            {3, start + 3, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "75%")},
            {3, start + 4, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "100%")}};
}

QVector<ZylGestionFichesLayout::Label> dateLabels(int start)
{
    // The title sits on row 2 above both date columns: a start of 8 puts "Dates" and "Prog" in
    // column 8 and "Appl" in column 9.
    return {{2, start, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Dates")},
            {3, start, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Prog")},
            {3, start + 1, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Appl")}};
}

// Only the remarks column differs between the grids: 24 in one, 17 in the other.
QVector<ZylGestionFichesLayout::Label> commonLabels(int remarks)
{
    return {{0, 2, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Nombre de fiches Scénarios")},
            {2, 1, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Références fiches de synthèse")},
            {2, 2, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Nombre de fiches de synthèse")},
            {2, remarks, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Remarques")}};
}

} // namespace

// Gives the first column of each band, in the order of the fields list.
QVector<int> ZylGestionFichesLayout::bandStarts() const
{
    QVector<int> starts;
    for (const Field &field : fields) {
        if (field.band)
            starts << field.column;
    }
    return starts;
}

int ZylGestionFichesLayout::bandStart(int column) const
{
    for (const Field &field : fields) {
        // The end is exclusive, so the column after a band is not part of it. In the
        // risk-reduction grid, column 12 returns 10, while date column 8 returns -1.
        if (field.band && column >= field.column && column < field.column + BandCount)
            return field.column;
    }
    return -1;
}

QString ZylGestionFichesLayout::translated(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

const ZylGestionFichesLayout &ZylGestionFichesLayout::reducRisque()
{
    // The lambda runs once, even if several threads make the first call together, and the layout
    // then lives until the program ends.
    static const ZylGestionFichesLayout layout = [] {
        ZylGestionFichesLayout l;
        l.reduc = true;
        l.columnCount = 25;
        // One width per column, 25 here. A change to columnCount has to be followed in this list
        // and in the column numbers below.
        l.widths = {0, 160, 120, 52, 52, 52, 52, 52, 100, 100, 52, 52, 52,
                    52, 52, 100, 100, 52, 52, 52, 52, 52, 100, 100, 340};
        // A band is a single field listed at its first column, which is why the numbers jump from
        // 3 to 8 and from 10 to 15.
        l.fields = {{1, false}, {3, true}, {8, false}, {9, false}, {10, true}, {15, false},
                    {16, false}, {17, true}, {22, false}, {23, false}, {24, false}};
        // The same pairs that dateLabels titles from 8, 15 and 22; the delegate relies on this
        // list to open a calendar.
        l.dateColumns = {8, 9, 15, 16, 22, 23};
        l.remarksColumn = 24;
        l.labels = commonLabels(24);
        l.labels << Label{2, 3, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Taux de couverture des Actions")}
                 << Label{2, 10, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Taux de Maîtrise des Effets Secondaires")}
                 << Label{2, 17, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet",
                                                   "Taux de réalisation des Actions consolidées")};
        for (int start : {3, 10, 17})
            l.labels << bandLabels(start);
        for (int start : {8, 15, 22})
            l.labels << dateLabels(start);
        // Row, column, rows covered, columns covered: {2, 3, 1, 5} stretches one band title over
        // columns 3 to 7.
        l.spans = {{0, 8, 2, 2},  {0, 15, 2, 2}, {2, 1, 2, 1},  {2, 3, 1, 5},  {2, 8, 1, 2}, {2, 10, 1, 5},
                   {2, 15, 1, 2}, {2, 17, 1, 5}, {2, 22, 1, 2}, {2, 24, 2, 1}, {0, 22, 2, 3}};
        // The delegate compares the fill with Qt::red to switch to white text, so another shade of
        // red would keep the dark text.
        l.summaries = {{0, 1, "red"}, {1, 1, "yellow"}};
        l.labelsSelectable = true;
        l.kind = &ZylFicheKind::reducRisque();
        l.loadEntries = [] { return ZylBddFichesManager::getGestionFichesReducRisque(); };
        l.saveEntry = &ZylBddFichesManager::saveGestionFicheReducRisque;
        return l;
    }();
    return layout;
}

const ZylGestionFichesLayout &ZylGestionFichesLayout::paramSecu()
{
    // Two bands instead of three, hence 18 columns: the third band of five and its two dates are
    // absent, and remarks move from 24 to 17.
    static const ZylGestionFichesLayout layout = [] {
        ZylGestionFichesLayout l;
        l.reduc = false;
        l.columnCount = 18;
        l.widths = {0, 160, 120, 52, 52, 52, 52, 52, 100, 100, 52, 52, 52, 52, 52, 100, 100, 340};
        l.fields = {{1, false}, {3, true}, {8, false}, {9, false}, {10, true}, {15, false}, {16, false}, {17, false}};
        l.dateColumns = {8, 9, 15, 16};
        l.remarksColumn = 17;
        l.labels = commonLabels(17);
        l.labels << Label{2, 3, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet", "Taux de maîtrise des effets secondaires")}
                 << Label{2, 10, QT_TRANSLATE_NOOP("ZylGestionFichesSpreadsheet",
                                                   "Taux d’avancement de la  réalisation du paramètre de sécurité")};
        for (int start : {3, 10})
            l.labels << bandLabels(start);
        for (int start : {8, 15})
            l.labels << dateLabels(start);
        // {0, 1, 2, 1} merges rows 0 and 1 of column 1, which leaves room for one summary cell
        // where the other grid has two.
        l.spans = {{0, 1, 2, 1}, {2, 1, 2, 1}, {2, 3, 1, 5}, {2, 8, 1, 2}, {2, 15, 1, 2}, {2, 10, 1, 5}, {2, 17, 2, 1}};
        l.summaries = {{0, 1, "yellow"}};
        l.labelsSelectable = false;
        l.kind = &ZylFicheKind::paramSecu();
        l.loadEntries = [] { return ZylBddFichesManager::getGestionFichesParamSecu(); };
        l.saveEntry = &ZylBddFichesManager::saveGestionFicheParamSecu;
        return l;
    }();
    return layout;
}
