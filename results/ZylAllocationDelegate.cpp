/*
 * Edits and paints a grid whose cells get their kind from their position. inputKind() decides it,
 * and the validator, the loading of the editor and the final check all follow that kind.
 * setModelData() does not write to the model: it emits cellDataChangedSignal with the old and new
 * texts, and the receiver has to apply the change. Validators and readers share one number locale,
 * so both follow the same number format.
 */
#include "ZylAllocationDelegate.h"

#include "FrenchQLineEdit.h"
#include "ZylPaintCellBorders.h"

#include <QDoubleValidator>
#include <QIntValidator>
#include <QPainter>
#include <QTableWidget>

#include <cmath>
#include <limits>

namespace {

// First rows of the five level blocks, class 5 first.
bool isBlockFirstRow(int row)
{
    // True for rows 2, 6, 10, 14 and 18.
    return row >= 2 && row <= 18 && (row - 2) % 4 == 0;
}

QLocale numberLocale()
{
    // The C locale takes a point as decimal mark. Group separators are rejected, so "1,000" fails
    // instead of being read as 1000.
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

ZylAllocationDelegate::ZylAllocationDelegate(QTableWidget *grid, QObject *parent)
    : ZylBaseDelegate(parent)
    , m_grid(grid)
{
}

int ZylAllocationDelegate::systemCount() const
{
    // Five leading columns and the last one are not systems: a grid of 9 columns has 3 systems, in
    // columns 5 to 7.
    return qMax(0, m_grid->columnCount() - 6);
}

// Sorts a cell by position alone, without reading its content. Whatever matches no test is
// ReadOnly, including the last column and the rows of a block below its first.
ZylAllocationDelegate::InputKind ZylAllocationDelegate::inputKind(int row, int column, int systemes)
{
    if (row == 0 && column == 3)
        return Complexite;
    if (row == 0 && column >= 5 && column < 5 + systemes)
        return Weight;
    if (isBlockFirstRow(row) && column == 3)
        return NPlus;
    if (isBlockFirstRow(row) && column == 4)
        return P0;
    if ((row == 0 && column == 4) || (row == 1 && (column == 3 || column == 4)) || (row == 22 && (column == 3 || column == 4)))
        return Label;
    return ReadOnly;
}

int ZylAllocationDelegate::readInteger(const QString &text, bool *ok)
{
    return numberLocale().toInt(text.trimmed(), ok);
}

double ZylAllocationDelegate::readReal(const QString &text, bool *ok)
{
    bool converts = false;
    const double value = numberLocale().toDouble(text.trimmed(), &converts);
    // Text such as "inf" or "nan" may convert, but it is not a usable number, so it counts as a
    // failure.
    converts = converts && std::isfinite(value);
    if (ok)
        *ok = converts;
    // A failure returns 0, which only ok tells apart from an entered 0; a caller may pass null if
    // it does not need the difference.
    return converts ? value : 0.0;
}

bool ZylAllocationDelegate::accepts(InputKind kind, const QString &text)
{
    bool ok = false;
    switch (kind) {
    case Complexite: {
        const int value = readInteger(text, &ok);
        return ok && value >= 0 && value <= 100;
    }
    case Weight:
    case NPlus:
        // The read has to come first because it sets ok. Failed text reads as 0 and passes the >=
        // 0 test, so ok is what refuses it.
        return readInteger(text, &ok) >= 0 && ok;
    case P0:
        readReal(text, &ok);
        return ok;
    case Label:
        return true;
    case ReadOnly:
        break;
    }
    return false;
}

QWidget *ZylAllocationDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                             const QModelIndex &index) const
{
    // Label cells get a plain editor without a validator. A ReadOnly cell would get one too, but
    // accepts() refuses its entry afterwards.
    auto *editor = new FrenchQLineEdit(parent);
    const InputKind kind = inputKind(index.row(), index.column(), systemCount());
    QValidator *validator = nullptr;
    if (kind == Complexite) {
        validator = new QIntValidator(0, 100, editor);
    } else if (kind == Weight || kind == NPlus) {
        validator = new QIntValidator(0, std::numeric_limits<int>::max(), editor);
    } else if (kind == P0) {
        // Scientific notation lets small values be typed as 1e-6. The editor is the validator's
        // parent and deletes it with itself.
        auto *real = new QDoubleValidator(editor);
        real->setNotation(QDoubleValidator::ScientificNotation);
        validator = real;
    }
    if (validator) {
        // Must be the locale the readers use; with another one, the editor could let through a
        // number that accepts() then drops.
        validator->setLocale(numberLocale());
        editor->setValidator(validator);
    }
    return editor;
}

void ZylAllocationDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *line = static_cast<QLineEdit *>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (inputKind(index.row(), index.column(), systemCount()) == P0) {
        bool ok = false;
        readReal(text, &ok);
        // A P0 cell that shows something other than a number opens with the editor left as
        // created. Closing it empty changes nothing, since an empty text is not a number.
        if (!ok)
            return;
    }
    line->setText(text);
}

void ZylAllocationDelegate::setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const
{
    auto *line = static_cast<QLineEdit *>(editor);
    QString oldText = index.data(Qt::EditRole).toString();
    QString newText = line->text().trimmed();
    // An entry that is not a complete number of its kind is dropped, as is an unchanged one.
    if (!accepts(inputKind(index.row(), index.column(), systemCount()), newText) || newText == oldText)
        return;
    // The method is const by Qt's interface, while emitting needs a non-const object, hence the
    // cast.
    emit const_cast<ZylAllocationDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(), oldText, newText);
}

QSize ZylAllocationDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // Returns the size the cell already has, so the text never asks for more room.
    return option.rect.size();
}

// Fills go from general to specific, and a later one covers an earlier one: the last column of a
// count row ends up in the #F0F0F0 of the totals, not #e6e6e6.
void ZylAllocationDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    const int row = index.row();
    const int column = index.column();
    const int lastColumn = index.model()->columnCount() - 1;
    painter->save();
    if (row == 1)
        painter->fillRect(option.rect, QColor(QStringLiteral("#8BB0D0")));
    const bool countRow = isBlockFirstRow(row) && column > 4;
    if (countRow)
        painter->fillRect(option.rect, QColor(QStringLiteral("#e6e6e6")));
    if (column == lastColumn || row >= 22)
        painter->fillRect(option.rect, QColor(QStringLiteral("#F0F0F0")));
    // The selection colour is translucent, so the fill beneath still shows.
    if (option.state & QStyle::State_Selected)
        painter->fillRect(option.rect, QColor(196, 212, 246, 100));

    const QVariant fontData = index.data(Qt::FontRole);
    QFont font = fontData.isValid() ? qvariant_cast<QFont>(fontData) : option.font;
    // In Qt 5, weight 75 is QFont::Bold.
    if (row == 1 || countRow)
        font.setWeight(75);
    painter->setFont(font);
    painter->setPen(row == 0 && column > 4 ? QColor(Qt::red) : QColor(QStringLiteral("#666")));
    const QRect textRect(option.rect.x() + 3, option.rect.y(), option.rect.width() - 3, option.rect.height() - 3);
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextWordWrap, index.data(Qt::DisplayRole).toString());
    painter->restore();
    // Drawn after restore(), so that the borders lie over fills and text and do not inherit the
    // text's pen and font.
    ZylPaintCellBorders(painter, option, index, m_grid);
}
