/*
 * Shows cost records in a table under a QML header and takes weight edits through to the stored
 * sheet. An edit arrives from the delegate, is parsed, written against the weight the page last
 * read, and normally followed by a recompute, whose completion signal refills the table. The
 * weights read and the weights typed but unsaved are kept by sheet id, so they survive a refill
 * that moves or removes rows. Subclasses supply the records and the write; everything else,
 * including the questions over another session's change, happens here.
 */
#include "ZylFinancementCoutSpreadsheet.h"

#include "ZylBaseTableWidget.h"
#include "ZylBddStatus.h"
#include "ZylContentScale.h"
#include "ZylExtendedItem.h"
#include "ZylFinanceLog.h"
#include "ZylFinancementCoutCalculSingleton.h"
#include "ZylFinancementCoutDelegate.h"
#include "ZylHeaderDelegate.h"
#include "ZylOtherSessionPrompt.h"

#include <QHeaderView>
#include <QtMath>
#include <QLocale>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

const Qt::ItemFlags kReadOnly = Qt::ItemIsSelectable | Qt::ItemIsEnabled;

// Money reads in fixed notation to the cent, as in the tables beside it: an
// exponent form keeps three digits and hides the rest of the amount.
QString amountText(double amount)
{
    return QString::number(amount, 'f', 2);
}

} // namespace

ZylFinancementCoutSpreadsheet::ZylFinancementCoutSpreadsheet(const QString &headerSource, QWidget *parent)
    : ZylSpreadSheet(parent)
    , m_headerSource(headerSource)
{
    undoStack = new QUndoStack(this);
    table = new ZylBaseTableWidget(this);
    m_delegate = new ZylFinancementCoutDelegate(table);
    table->setItemDelegate(m_delegate);
    connect(m_delegate, &ZylBaseDelegate::cellDataChangedSignal, this,
            &ZylFinancementCoutSpreadsheet::cellDataChangedSlot);
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    // Puts the header in the layout, so it has to run after mainLayout exists and before the table
    // is added beneath. Called from a constructor, it runs this class's version even if a subclass
    // overrides it.
    createToolBar();
    mainLayout->addWidget(table);

    table->setWordWrap(true);
    table->setShowGrid(false);
    table->setColumnCount(ColumnCount);
    table->setRowCount(0);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    auto *headerView = new ZylHeaderDelegate(table, this);
    table->setHorizontalHeader(headerView);
    headerView->setMinimumHeight(30);
    headerView->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalHeaderLabels({tr("id"), tr("Paramètres"), tr("Coût total"), tr("Nombre"), tr("Poids"),
                                      tr("Coût unitaire")});
    // The column stays in the table because an edit finds its sheet id there. Hidden state and
    // widths belong to the header view, so they are set after that view is replaced.
    table->setColumnHidden(IdColumn, true);
    table->setColumnWidth(IdColumn, 0);

    connect(ZylFinancementCoutCalculSingleton::instance(), &ZylFinancementCoutCalculSingleton::recomputeDone, this,
            &ZylFinancementCoutSpreadsheet::recomputeDone);
}

// The page's tool bar is its QML header with the cost settings.
void ZylFinancementCoutSpreadsheet::createToolBar()
{
    m_header = new QQuickWidget(this);
    m_header->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // Set before the source is loaded, since the bindings of the page are first evaluated during
    // the load.
    m_header->rootContext()->setContextProperty(QStringLiteral("contentScaleFactor"),
                                                QVariant::fromValue(ZylContentScale::contentScaleFactor()));
    m_header->setSource(QUrl(m_headerSource));
    // The height is known once the root object exists; rounding up, say 61.2 to 62, keeps the last
    // fraction of a pixel visible.
    if (QQuickItem *root = m_header->rootObject())
        m_header->setFixedHeight(qCeil(root->height()));
    else
        qCWarning(lcFinance) << "the cost header" << m_headerSource << "did not load:" << m_header->errors();
    mainLayout->addWidget(m_header);
}

void ZylFinancementCoutSpreadsheet::recomputeDone()
{
    populateFromBdd();
}

void ZylFinancementCoutSpreadsheet::reloadSettings()
{
    // Does nothing when the header did not load; the QML function is found by its name, so
    // renaming it there breaks this call without a compile error.
    if (QQuickItem *root = m_header ? m_header->rootObject() : nullptr)
        QMetaObject::invokeMethod(root, "reloadSettings");
}

void ZylFinancementCoutSpreadsheet::setCell(int row, int column, const QString &text, bool editable)
{
    const Qt::ItemFlags flags = editable ? kReadOnly | Qt::ItemIsEditable : kReadOnly;
    QTableWidgetItem *cell = table->item(row, column);
    if (!cell) {
        // Made whole before the table holds it: one change for the view, not three.
        cell = new ZylExtendedItem(text, 0);
        cell->setFlags(flags);
        table->setItem(row, column, cell);
        return;
    }
    // Existing cells are reused at each refill, and only real differences are set, which spares
    // the view needless change notifications.
    if (cell->text() != text)
        cell->setText(text);
    if (cell->flags() != flags)
        cell->setFlags(flags);
}

void ZylFinancementCoutSpreadsheet::populateFromBdd()
{
    const QVector<ZylFicheCoutRecord> list = records();
    table->setUpdatesEnabled(false);
    table->setRowCount(list.size());
    // Rebuilt from the rows below, so sheets that have left the list leave no read weight behind.
    m_read.clear();
    for (int row = 0; row < list.size(); ++row) {
        const ZylFicheCoutRecord &record = list.at(row);
        // Guards the division: a cost of 1200 over 4 gives a unit cost of 300.00, while a count of
        // 0 shows 0.00.
        const bool hasUnit = record.cost > 0 && record.count > 0;
        setCell(row, IdColumn, QString::number(record.ficheId), false);
        setCell(row, LabelColumn, record.label, false);
        setCell(row, CostColumn, amountText(record.cost), false);
        setCell(row, CountColumn, QString::number(record.count), false);
        const auto typed = m_typed.constFind(record.ficheId);
        const bool unsaved = typed != m_typed.constEnd();
        setCell(row, PoidsColumn, unsaved ? typed->text : QString::number(record.poids, 'f', 2), true);
        setCell(row, UnitCostColumn, amountText(hasUnit ? record.cost / record.count : 0.0), false);
        // An unsaved weight keeps the read it was typed over. Taking the fresh one would make the
        // other session's change look already seen, and the next edit would overwrite it without
        // asking.
        m_read.insert(record.ficheId, unsaved ? typed->read
                                              : ZylBddFichesManager::PoidsRead{record.poidsRead, record.revision});
    }
    table->setUpdatesEnabled(true);
}

void ZylFinancementCoutSpreadsheet::cellDataChangedSlot(int row, int column, QString &oldText, QString &newText)
{
    // An unchanged text ends here, before any write or recompute.
    if (newText == oldText)
        return;
    if (QTableWidgetItem *cell = table->itemOrCreate(row, column))
        cell->setText(newText);
    if (column != PoidsColumn)
        return;
    bool isNumber = false;
    double poids = QLocale::c().toDouble(newText.trimmed(), &isNumber);
    // Text that does not parse counts as weight 0 and is written as such; only negative numbers
    // are refused.
    if (!isNumber)
        poids = 0.0;
    const int ficheId = table->cellText(row, IdColumn).toInt();
    // Starts as a failure so that a refused negative weight, which never reaches the write, still
    // goes on to the recompute that puts the stored weight back in the cell.
    Written written = Written::Failed;
    if (poids < 0.0)
        qCWarning(lcFinance) << "a negative weight is refused:" << newText;
    else
        written = writeWeight(ficheId, table->cellText(row, LabelColumn), poids, newText);
    if (written == Written::Failed)
        qCWarning(lcFinance) << "the weight of the sheet" << ficheId << "could not be written";
    // The analysis is gone: the page keeps what it shows, to be exported or copied.
    if (written == Written::AnalyseGone)
        return;
    // Recomputes otherwise: the repopulated cell then shows the stored weight.
    ZylFinancementCoutCalculSingleton::instance()->recompute();
}

QString ZylFinancementCoutSpreadsheet::pageName()
{
    return tr("la page des coûts des pertes et des efforts");
}

ZylFinancementCoutSpreadsheet::Written ZylFinancementCoutSpreadsheet::writeWeight(int ficheId, const QString &label,
                                                                                  double poids, const QString &typed)
{
    using Outcome = ZylBddFichesManager::PoidsOutcome;
    // Copied before anything else because the same read serves the first attempt, a forced second
    // one, and the entry kept if the user cancels.
    const ZylBddFichesManager::PoidsRead read = m_read.value(ficheId);
    // Any earlier unsaved text is superseded by this edit; the branches that leave the new one
    // unwritten insert it again.
    m_typed.remove(ficheId);
    bool gone = false;
    Outcome outcome = writePoids(ficheId, poids, read, false, &gone);
    if (outcome == Outcome::OthersChanged) {
        switch (ZylOtherSessionPrompt::ask(this, pageName(), {ZylOtherSessionPrompt::quoted(label)})) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            // Same weight and same read, but keepMine now lets it replace the other session's
            // value. This outcome is judged below like that of a first attempt.
            outcome = writePoids(ficheId, poids, read, true, &gone);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            // Nothing written: the recompute that follows shows the stored weight.
            return Written::Done;
        case ZylOtherSessionPrompt::Choice::Cancel:
            // Nothing written, and the typed weight stays on the page, unsaved,
            // against the weight read: its next edit asks again.
            m_typed.insert(ficheId, {typed, read});
            return Written::Done;
        }
    }
    if (outcome == Outcome::Written)
        return Written::Done;
    if (ZylOtherSessionPrompt::tellIfRefused(pageName())) {
        m_typed.insert(ficheId, {typed, read});
        return Written::AnalyseGone;
    }
    // Neither a refusal nor a deleted sheet: the caller logs it, and the recompute restores the
    // stored weight.
    if (!gone)
        return Written::Failed;
    // The row goes at the recompute: what was typed is said, never dropped unseen.
    qCWarning(lcFinance) << "the sheet" << ficheId << "was deleted by another session: its weight not written";
    // The three texts are substituted in a single call, so a "%2" inside the typed text or the
    // label is not taken for a placeholder.
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Le poids « %1 » saisi pour la fiche « %2 » sur %3 n'a pas été enregistré : une autre "
                          "session a supprimé cette fiche, avec ses liens vers les scénarios, depuis qu'elle a été "
                          "ouverte.")
                           .arg(typed, label, pageName()));
    return Written::Told;
}
