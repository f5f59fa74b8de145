/*
 * Keeps the entries in a QListWidget that serves as both the combo's model and its popup view. A
 * click on an entry reaches scanItemSelect, which flips the check, rebuilds the joined text and
 * emits both signals. The repaint then draws that text through initStyleOption in place of the
 * combo's current entry.
 */
#include "QMultiComboBox.h"

#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {
const int kTextMargin = 30;
}

QMultiComboBox::QMultiComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_list(new QListWidget(this))
{
    setModel(m_list->model());
    setView(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &QMultiComboBox::scanItemSelect);
}

void QMultiComboBox::addCheckableItem(const QString& text)
{
    auto* item = new QListWidgetItem(text, m_list);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Without a check state in its data, the item would be drawn with no box.
    item->setCheckState(Qt::Unchecked);
}

QStringList QMultiComboBox::selectedTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_list->count(); ++row) {
        const QListWidgetItem* item = m_list->item(row);
        if (item->checkState() == Qt::Checked)
            texts << item->text();
    }
    return texts;
}

void QMultiComboBox::scanItemSelect(QListWidgetItem* item)
{
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    m_user = item->text();

    const QStringList texts = selectedTexts();
    m_displayText = texts.join(QStringLiteral(", "));
    setMinimumWidth(fontMetrics().horizontalAdvance(m_displayText) + kTextMargin);
    update();

    // With A and B ticked, the closed box shows "A, B", while this string holds one text per line,
    // the last one also ending in a line break.
    QString lines;
    for (const QString& text : texts)
        lines += text + QLatin1Char('\n');
    emit itemChanged();
    emit itemsSelectedChanged(m_list->row(item), texts.size(), lines);
}

void QMultiComboBox::initStyleOption(QStyleOptionComboBox* option) const
{
    QComboBox::initStyleOption(option);
    // Replaces the current item's text, which the base class has just filled in.
    option->currentText = m_displayText;
    option->currentIcon = QIcon();
}

void QMultiComboBox::setUser(QString user)
{
    m_user = user;
}

void QMultiComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
