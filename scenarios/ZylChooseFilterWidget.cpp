#include "ZylChooseFilterWidget.h"

#include "ZylChooseFilterDelegate.h"
#include "ZylBaseTableWidget.h"
#include "ZylScenarioSpreadSheet.h"

#include <QComboBox>
#include <QHeaderView>
#include <QListWidget>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcScenarios)

ZylChooseFilterWidget::ZylChooseFilterWidget(ZylScenarioSpreadSheet *sheet, QWidget *parent)
    : QDialog(parent)
    , sheet(sheet)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Filtre"));
    listeWidget = new QListWidget(this);
    listeWidget->setSelectionBehavior(QAbstractItemView::SelectRows);
    listeWidget->setSelectionMode(QAbstractItemView::ContiguousSelection);
    listeWidget->setItemDelegate(new ZylChooseFilterDelegate(this));
    columnList = new QComboBox(this);
    columnList->setFixedHeight(40);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(columnList);
    layout->addWidget(listeWidget);
    setLayout(layout);

    columnValues = sheet->getListsForFilter();
    const QTableWidget *grid = sheet->getTable();
    for (auto it = columnValues.constBegin(); it != columnValues.constEnd(); ++it) {
        const QTableWidgetItem *header = grid->horizontalHeaderItem(it.key());
        columnList->addItem(header ? header->text().trimmed() : QString());
    }
    connect(columnList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ZylChooseFilterWidget::updateListeWidget);
    connect(listeWidget->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ZylChooseFilterWidget::updateSelection);
    updateListeWidget(0);
}

void ZylChooseFilterWidget::updateListeWidget(int index)
{
    listeWidget->clear();
    for (const QString &value : columnValues.value(index + 1))
        if (!value.isEmpty() && value != QLatin1String("0"))
            listeWidget->addItem(value);
}

QString ZylChooseFilterWidget::patternFor(const QStringList &values)
{
    if (values.isEmpty())
        return QString();
    QStringList literal;
    for (const QString &value : values)
        literal << QRegularExpression::escape(value);
    // \b would need a word character at the value's own edge. A hyphen or a
    // dot before a letter or a digit carries a code on ("STO-F", "1.1.2"):
    // the value ends there only when it is that whole code.
    return QStringLiteral("(?<!\\w|\\w[-.\\x{2010}\\x{2011}])(") + literal.join(QLatin1Char('|'))
           + QStringLiteral(")(?![-.\\x{2010}\\x{2011}]?\\w)");
}

QRegularExpression ZylChooseFilterWidget::expressionFor(const QStringList &values)
{
    return QRegularExpression(patternFor(values), QRegularExpression::UseUnicodePropertiesOption);
}

// The filter follows the whole selection, not only the entries this change
// added: a shift-click that extends A to C filters on A, B and C.
void ZylChooseFilterWidget::updateSelection(const QItemSelection &, const QItemSelection &)
{
    QModelIndexList picked = listeWidget->selectionModel()->selectedIndexes();
    std::sort(picked.begin(), picked.end(),
              [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    QStringList values;
    for (const QModelIndex &index : picked)
        values << index.data(Qt::DisplayRole).toString();
    const QRegularExpression expression = expressionFor(values);
    qCDebug(lcScenarios) << "filter" << expression.pattern();
    sheet->applyColumnFilter(columnList->currentIndex() + 1, expression);
}
