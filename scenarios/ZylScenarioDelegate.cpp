/*
 * Edits and paints the cells of the scenario grid. An editor is a combo box or a line edit
 * depending on the column; its result is not stored in the model here but sent out with
 * cellDataChangedSignal, for the receiver to apply. Painting and tooltips share displayText,
 * cellFont and textRect, so that both judge alike whether a text fits its cell. The page is
 * reached through a pointer that may be null, and the methods using it then fall back to an empty
 * list or no grid.
 */
#include "ZylScenarioDelegate.h"

#include "FrenchQLineEdit.h"
#include "ZylFittedText.h"
#include "ZylPaintCellBorders.h"
#include "ZylPaintSheetCountMarker.h"
#include "ZylScenarioColumn.h"
#include "ZylScenarioItem.h"
#include "ZylSpreadSheet.h"
#include "ZylScenarioTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHelpEvent>
#include <QPainter>
#include <QTextDocument>
#include <QToolTip>

using Col = ZylScenarioColumn;

ZylScenarioDelegate::ZylScenarioDelegate(ZylSpreadSheet *page, QObject *parent)
    : ZylBaseDelegate(parent)
    , m_page(page)
{
}

ZylScenarioDelegate::~ZylScenarioDelegate() = default;

const QTableWidget *ZylScenarioDelegate::grid() const
{
    return m_page ? m_page->getTable() : nullptr;
}

QStringList ZylScenarioDelegate::hostList(QStringList (ZylScenarioChoiceHost::*list)() const) const
{
    // The page class need not be a choice host: the cast finds the interface on the pages that
    // implement it and gives null otherwise, also for a null page.
    const auto *host = dynamic_cast<const ZylScenarioChoiceHost *>(m_page.data());
    return host ? (host->*list)() : QStringList();
}

// Keep in step with choices(): a column listed only here would get an empty combo box, one listed
// only there a line edit.
bool ZylScenarioDelegate::isChoiceColumn(int column)
{
    switch (column) {
    case Col::IndexDanger:
    case Col::IndexSysteme:
    case Col::Consequences:
    case Col::Vi:
    case Col::Gr:
    case Col::Vr:
    case Col::Lpt:
    case Col::Lpf:
    case Col::Lph:
    case Col::Lpm:
    case Col::Lpe:
    case Col::P:
    case Col::E: return true;
    default: return false;
    }
}

QStringList ZylScenarioDelegate::choices(int column) const
{
    switch (column) {
    case Col::IndexDanger: return hostList(&ZylScenarioChoiceHost::getDangerList);
    case Col::IndexSysteme: return hostList(&ZylScenarioChoiceHost::getSystemeList);
    case Col::Consequences: return hostList(&ZylScenarioChoiceHost::getGraviteList);
    case Col::Vi:
    case Col::Gr:
    // The empty first entry lets the user clear the level.
    case Col::Vr: return {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    case Col::Lpt:
    case Col::Lpf:
    case Col::Lph:
    case Col::Lpm:
    case Col::Lpe:
    case Col::P:
    case Col::E: return {QString(), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    default: return {};
    }
}

QWidget *ZylScenarioDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const
{
    if (isChoiceColumn(index.column())) {
        auto *combo = new QComboBox(parent);
        combo->addItems(choices(index.column()));
        return combo;
    }
    return new FrenchQLineEdit(parent);
}

void ZylScenarioDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    QString text = index.data(Qt::EditRole).toString();
    // The sheet markers are the page's: the editor shows the user's text only.
    const QTableWidget *table = grid();
    // Row and column are valid for this grid only if the index comes from its model; an index of
    // another table keeps the text read from the index itself.
    if (table && index.model() == table->model())
        text = ZylScenarioItem::userText(table->item(index.row(), index.column()));
    // A text that is not in the list gives index -1: nothing is selected, and the combo box reads
    // as empty.
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        line->setText(text);
}

void ZylScenarioDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    // Taken from the model as it stands, not through userText as in setEditorData.
    QString oldText = model->data(index, Qt::EditRole).toString();
    QString newText;
    if (auto *combo = qobject_cast<QComboBox *>(editor))
        newText = combo->currentText();
    else if (auto *line = qobject_cast<QLineEdit *>(editor))
        newText = line->text();
    else
        return;
    // The signal goes out even when both texts are equal. The cast is needed because Qt declares
    // setModelData const, while the signal is not.
    emit const_cast<ZylScenarioDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText, newText);
}

QSize ZylScenarioDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Calls Qt's own delegate directly, passing over ZylBaseDelegate.
    return QStyledItemDelegate::sizeHint(option, index);
}

QString ZylScenarioDelegate::displayText(int column, const QString &text)
{
    // The ranges rely on the numeric order of the column constants: moving a column changes which
    // cells are blanked.
    const bool level = (column >= Col::Lpt && column <= Col::Lpe) || (column >= Col::Gi && column <= Col::P)
                       || (column >= Col::E && column <= Col::Cr);
    // toInt() gives 0 for "0" and also for a text that is no integer, so both show as blank in a
    // level column; "2" stays "2".
    if (level && text.toInt() == 0)
        return QString();
    return text;
}

QRect ZylScenarioDelegate::textRect(const QRect &cell)
{
    // Keeps 3 pixels free at the left and at the bottom: a cell of 100 by 30 leaves 97 by 27 for
    // the text.
    return QRect(cell.x() + 3, cell.y(), cell.width() - 3, cell.height() - 3);
}

QFont ZylScenarioDelegate::cellFont(const QStyleOptionViewItem &option, const QModelIndex &index)
{
    const QVariant font = index.data(Qt::FontRole);
    // An item without a font of its own gives an invalid variant, which cannot convert, so the
    // view's font is used.
    return font.canConvert<QFont>() ? qvariant_cast<QFont>(font) : option.font;
}

bool ZylScenarioDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                                    const QModelIndex &index)
{
    if (event && event->type() == QEvent::ToolTip && index.isValid()) {
        const QString text = displayText(index.column(), index.data(Qt::DisplayRole).toString());
        const ZylFittedText fitted(text, cellFont(option, index), textRect(option.rect).size());
        // The full text is shown as a tip when the cell cuts it; otherwise the base class handles
        // the event.
        if (!fitted.isWhole()) {
            // The conversion escapes markup, so "<b>" in a cell shows literally, and makes it rich
            // text, which lets long tips wrap.
            QToolTip::showText(event->globalPos(), Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), view);
            return true;
        }
    }
    return ZylBaseDelegate::helpEvent(event, view, option, index);
}

namespace {

// Other values give an invalid colour, which paint takes as no fill.
QColor classColour(const QString &text)
{
    switch (text.toInt()) {
    case 1: return QColor(QStringLiteral("#00FF00"));
    case 2: return QColor(QStringLiteral("#FFFF00"));
    case 3: return QColor(QStringLiteral("#FF0000"));
    default: return QColor();
    }
}

bool isLeftAligned(int column)
{
    switch (column) {
    case Col::SituationDanger:
    case Col::CauseContact:
    case Col::EvtRedoute:
    case Col::CauseAmorce:
    case Col::TrtExistant:
    case Col::Consequences:
    case Col::ActionMaitrise:
    case Col::GestionsRisques:
    case Col::Remarques: return true;
    default: return false;
    }
}

} // namespace

void ZylScenarioDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QRect rect = option.rect;
    const int column = index.column();
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    // The fills go from back to front: the incoherence and selection tints are translucent and
    // mix, while a class colour is opaque and covers both.
    if (index.data(ZylScenarioItem::IncoherentRole).toBool())
        painter->fillRect(rect, QColor(242, 166, 63, 150));
    if (option.state & QStyle::State_Selected)
        painter->fillRect(rect, QColor(196, 212, 246, 100));
    const bool classCell = (column == Col::Ci || column == Col::Cr) && !text.isEmpty();
    if (classCell) {
        const QColor fill = classColour(text);
        if (fill.isValid())
            painter->fillRect(rect, fill);
    }
    // The item's own text colour comes first, so that the white for class 3 can replace it.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    if (foreground.canConvert<QBrush>())
        painter->setPen(QPen(qvariant_cast<QBrush>(foreground), 1));
    // Dark text does not read on the red of class 3: white there, as on the
    // criticity scale and the map of results.
    if (classCell && text.toInt() == 3)
        painter->setPen(QPen(Qt::white, 1));
    painter->setFont(cellFont(option, index));
    const int alignment = isLeftAligned(column) ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignCenter);
    // Only whole lines: a text taller than its row ends its last line with "…".
    const QRect box = textRect(rect);
    // The text is fitted with the font just set and the reduced box, so this must come after
    // setFont.
    const ZylFittedText fitted(displayText(column, text), painter->font(), box.size());
    painter->drawText(box, alignment, fitted.text());
    // Borders and marker come after the restore, so they start from the caller's pen and font, and
    // they lie above the fills and the text.
    painter->restore();
    // The print copy paints with this delegate too: its neighbours are its own.
    const auto *view = qobject_cast<const QTableWidget *>(option.widget);
    ZylPaintCellBorders(painter, option, index, view ? view : grid());
    zylPaintSheetCountMarker(painter, option, index);
}
