#pragma once

#include "ZylBddFichesManager.h"
#include "ZylFicheCoutRecord.h"
#include "ZylSpreadSheet.h"

#include <QHash>
#include <QVector>

class QQuickWidget;
class ZylFinancementCoutDelegate;

// A cost page of the cost view: a QML header with the cost settings over a
// table of one row per cost record of one kind of sheet. Only the weight is
// editable; a weight edit is written to its sheet and recomputes every cost,
// which repopulates both pages and the cost charts within the edit.
class ZylFinancementCoutSpreadsheet : public ZylSpreadSheet
{
    Q_OBJECT
public:
    enum Column { IdColumn, LabelColumn, CostColumn, CountColumn, PoidsColumn, UnitCostColumn, ColumnCount };

    QQuickWidget *header() const { return m_header; }

public slots:
    void recomputeDone();
    void cellDataChangedSlot(int row, int column, QString &oldText, QString &newText) override;
    void populateFromBdd();
    // The header's sliders show the settings of the analysis current now.
    void reloadSettings();

protected:
    // headerSource: the QML header, loaded in createToolBar().
    ZylFinancementCoutSpreadsheet(const QString &headerSource, QWidget *parent);

    void createToolBar() override;
    virtual QVector<ZylFicheCoutRecord> records() const = 0;
    // Writes a sheet's weight against the weight as the page read it.
    // `gone` tells a failure on a sheet another session deleted.
    [[nodiscard]] virtual ZylBddFichesManager::PoidsOutcome writePoids(int ficheId, double poids,
                                                                       const ZylBddFichesManager::PoidsRead &read,
                                                                       bool keepMine, bool *gone) = 0;

private:
    enum class Written {
        Done,       // written, or left to the user's answer
        Failed,     // logged
        Told,       // not written, and said: the sheet was deleted by another session
        AnalyseGone // not written, and said: the page keeps what it shows
    };
    void setCell(int row, int column, const QString &text, bool editable);
    // Writes a weight typed on the page for the sheet of that label; a
    // weight another session changed since the page read it asks first.
    Written writeWeight(int ficheId, const QString &label, double poids, const QString &typed);
    static QString pageName();

    QString m_headerSource;
    QQuickWidget *m_header = nullptr;
    ZylFinancementCoutDelegate *m_delegate = nullptr;
    // Each sheet's weight as last shown, by sheet id.
    QHash<int, ZylBddFichesManager::PoidsRead> m_read;
    // Weights typed and not written (the user cancelled over another
    // session's change), with the weight read they were typed over.
    struct Typed
    {
        QString text;
        ZylBddFichesManager::PoidsRead read;
    };
    QHash<int, Typed> m_typed;
};
