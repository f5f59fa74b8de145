#include "ZylTypedChoiceCombo.h"

#include <QAbstractItemView>
#include <QKeyEvent>

ZylTypedChoiceCombo::ZylTypedChoiceCombo(QWidget *parent)
    : QComboBox(parent)
{
    // The open list searches the keys itself, as the box would: not here.
    view()->installEventFilter(this);
}

bool ZylTypedChoiceCombo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == view() && event->type() == QEvent::KeyPress && takeKey(static_cast<QKeyEvent *>(event))) {
        view()->setCurrentIndex(model()->index(currentIndex(), modelColumn(), rootModelIndex()));
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void ZylTypedChoiceCombo::keyPressEvent(QKeyEvent *event)
{
    if (!takeKey(event))
        QComboBox::keyPressEvent(event); // arrows, Space, Return: as any combo box
}

bool ZylTypedChoiceCombo::takeKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Backspace && !m_typed.isEmpty()) {
        m_typed.chop(1);
        selectTyped();
        return true;
    }
    const QString key = event->text();
    const bool typedCharacter = key.size() == 1 && key.at(0).isPrint() && !key.at(0).isSpace()
                                && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typedCharacter)
        return false;
    // A key that spells no entry after the ones before starts a new value.
    if (isPrefixOfAnEntry(m_typed + key))
        m_typed += key;
    else if (isPrefixOfAnEntry(key))
        m_typed = key;
    else
        return true; // no entry starts with it: the value stays
    selectTyped();
    return true;
}

bool ZylTypedChoiceCombo::isPrefixOfAnEntry(const QString &typed) const
{
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(typed))
            return true;
    }
    return false;
}

// The entry spelt exactly, else the first one the typed keys begin.
void ZylTypedChoiceCombo::selectTyped()
{
    int entry = findText(m_typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0)
        entry = findText(m_typed, Qt::MatchStartsWith | Qt::MatchCaseSensitive);
    if (entry >= 0)
        setCurrentIndex(entry);
}
