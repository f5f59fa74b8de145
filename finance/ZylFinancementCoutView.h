#pragma once

#include <QWidget>

class ZylFinancementCoutRisqueSpreadsheet;
class ZylFinancementCoutSecuSpreadsheet;

// The window of the costs of the safety measures: the risk-reduction costs
// over the safety-parameter costs, each with its settings. Made once by the
// main window and reused for every analysis: each request repopulates both
// pages and makes their settings those of the current analysis.
class ZylFinancementCoutView : public QWidget
{
    Q_OBJECT
public:
    explicit ZylFinancementCoutView(QWidget *parent = nullptr);

    ZylFinancementCoutRisqueSpreadsheet *risquePage() const { return m_risque; }
    ZylFinancementCoutSecuSpreadsheet *secuPage() const { return m_secu; }

signals:
    void populateModelsSignal();

protected:
    // Escape closes the window, as its close button does; a cell being
    // edited takes its own Escape first.
    void keyPressEvent(QKeyEvent *event) override;

private:
    ZylFinancementCoutRisqueSpreadsheet *m_risque = nullptr;
    ZylFinancementCoutSecuSpreadsheet *m_secu = nullptr;
};
