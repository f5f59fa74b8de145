/*
 * Draws the cells of the cost tables and carries a weight edit from the model to a line editor and
 * on to a signal. In the weight column the editor gets a range check, is filled from the edit
 * role, and hands over its text together with the old one; the model stays as it was until the
 * receiver of the signal acts. Other columns are edited through the base delegate, while painting
 * is the same for all of them.
 */
#include "ZylFinancementCoutDelegate.h"

#include "FrenchQLineEdit.h"
#include "ZylBddFichesManager.h"

#include <QDoubleValidator>
#include <QPainter>
#include <QPen>

#include <cmath>

ZylFinancementCoutDelegate::ZylFinancementCoutDelegate(QObject *parent)
    : ZylBaseDelegate(parent)
{
}

void ZylFinancementCoutDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    painter->save();
    painter->fillRect(option.rect, option.state & QStyle::State_Selected ? QColor(196, 212, 246, 100)
                                                                         : QColor(QStringLiteral("white")));
    const QVariant font = index.data(Qt::FontRole);
    painter->setFont(font.isValid() ? qvariant_cast<QFont>(font) : option.font);
    painter->setPen(QColor(QStringLiteral("#666")));
    // Moves the left edge in by 5 pixels and the bottom up by 3, so the text keeps clear of the
    // frame drawn on the same rectangle.
    const QRect textRect = option.rect.adjusted(5, 0, 0, -3);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
    painter->save();
    // Drawn last so that neither the background nor the text covers the frame.
    painter->setPen(QPen(QColor(200, 200, 200), 0.5));
    painter->drawRect(option.rect);
    painter->restore();
}

QWidget *ZylFinancementCoutDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                                  const QModelIndex &index) const
{
    if (index.column() != PoidsColumn)
        return ZylBaseDelegate::createEditor(parent, option, index);
    auto *editor = new FrenchQLineEdit(parent);
    // A weight below 0 would give negative costs or a zero weighted sum; one
    // past the limit could not be kept in a project file.
    auto *validator = new QDoubleValidator(editor);
    // The decimal point is the separator here because the cost page parses the emitted text in the
    // C locale too.
    validator->setLocale(QLocale::c());
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setBottom(0.0);
    // The validator's top is inclusive: taking the largest double below the limit keeps the limit
    // itself out.
    validator->setTop(std::nextafter(ZylBddFichesManager::PoidsLimit, 0.0));
    editor->setValidator(validator);
    return editor;
}

void ZylFinancementCoutDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    if (index.column() == PoidsColumn) {
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            line->setText(index.data(Qt::EditRole).toString());
            return;
        }
    }
    ZylBaseDelegate::setEditorData(editor, index);
}

void ZylFinancementCoutDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                              const QModelIndex &index) const
{
    if (index.column() == PoidsColumn) {
        if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            QString oldText = index.data(Qt::EditRole).toString();
            QString newText = line->text();
            // Emitting is not a const operation but this override is const, hence the cast.
            emit const_cast<ZylFinancementCoutDelegate *>(this)->cellDataChangedSignal(index.row(), index.column(),
                                                                                       oldText, newText);
            return;
        }
    }
    ZylBaseDelegate::setModelData(editor, model, index);
}
