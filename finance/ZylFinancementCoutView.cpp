/*
 * Stacks the two cost pages in one application-modal window and passes each request to repopulate
 * on to both. A single emission of populateModelsSignal refills each table and then makes its
 * header read the settings again.
 */
#include "ZylFinancementCoutView.h"

#include "ZylFinancementCoutRisqueSpreadsheet.h"
#include "ZylFinancementCoutSecuSpreadsheet.h"

#include <QKeyEvent>
#include <QVBoxLayout>

ZylFinancementCoutView::ZylFinancementCoutView(QWidget *parent)
    : QWidget(parent)
{
    setWindowModality(Qt::ApplicationModal);
    // Makes it a window of its own even when it has a parent, instead of a child drawn inside it.
    setWindowFlags(Qt::Window);
    setMinimumSize(800, 600);
    setWindowTitle(tr("Coûts des Pertes et des Efforts"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_risque = new ZylFinancementCoutRisqueSpreadsheet(this);
    m_secu = new ZylFinancementCoutSecuSpreadsheet(this);
    layout->addWidget(m_risque);
    layout->addWidget(m_secu);
    for (ZylFinancementCoutSpreadsheet *page : {static_cast<ZylFinancementCoutSpreadsheet *>(m_risque),
                                                 static_cast<ZylFinancementCoutSpreadsheet *>(m_secu)}) {
        // Slots run in the order of connection, so a page's rows are refilled before its sliders
        // reload.
        connect(this, &ZylFinancementCoutView::populateModelsSignal, page,
                &ZylFinancementCoutSpreadsheet::populateFromBdd);
        connect(this, &ZylFinancementCoutView::populateModelsSignal, page,
                &ZylFinancementCoutSpreadsheet::reloadSettings);
    }
}

void ZylFinancementCoutView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    // Keys not handled here go on to the base class, which lets them reach the parent.
    QWidget::keyPressEvent(event);
}
