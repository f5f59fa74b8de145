/*
 * Line edit with its own French context menu and clipboard handling. Menu entries and keyboard
 * shortcuts lead to the same copy(), cut() and paste(), and the first two share putOnClipboard().
 */
#include "FrenchQLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

FrenchQLineEdit::FrenchQLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_menu(new QMenu(this))
{
    m_cutAction = m_menu->addAction(tr("Cou&per"), this, &FrenchQLineEdit::cut);
    m_copyAction = m_menu->addAction(tr("&Copier"), this, &FrenchQLineEdit::copy);
    m_pasteAction = m_menu->addAction(tr("C&oller"), this, &FrenchQLineEdit::paste);
    m_deleteAction = m_menu->addAction(tr("&Supprimer"), this, &QLineEdit::clear);
    m_menu->addSeparator();
    m_selectAllAction = m_menu->addAction(tr("S&electionner tout"), this, &QLineEdit::selectAll);

    // With this policy Qt emits the signal below instead of opening the standard menu.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FrenchQLineEdit::contextMenuDisplay);
}

// Plain text keeps every character for other programs; the private format
// stays Latin-1 as other cell editors expect it.
void FrenchQLineEdit::putOnClipboard(const QString &text)
{
    auto *data = new QMimeData;
    data->setData(QString::fromLatin1(InternalFormat), text.toLatin1());
    data->setText(text);
    QApplication::clipboard()->setMimeData(data);
}

void FrenchQLineEdit::copy()
{
    putOnClipboard(selectedText());
}

void FrenchQLineEdit::cut()
{
    // Read first, because setText() drops the selection. With "cd" selected in "abcdef", start is
    // 2, "abef" remains and the cursor goes to 2.
    const QString selection = selectedText();
    if (hasSelectedText()) {
        const int start = selectionStart();
        QString remaining = text();
        remaining.remove(start, selection.size());
        setText(remaining);
        setCursorPosition(start);
    }
    putOnClipboard(selection);
}

void FrenchQLineEdit::paste()
{
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return;
    // Plain text wins over the private format. The qualified call matters: a bare paste() would
    // call this method again.
    if (data->hasText()) {
        QLineEdit::paste();
    } else if (data->hasFormat(QString::fromLatin1(InternalFormat))) {
        insert(QString::fromLatin1(data->data(QString::fromLatin1(InternalFormat))));
    }
}

void FrenchQLineEdit::keyPressEvent(QKeyEvent *e)
{
    if (e->type() != QEvent::KeyPress) {
        e->ignore();
        return;
    }
    // Caught here because the base class would run its own clipboard methods, which do not write
    // the private format.
    if (e->matches(QKeySequence::Copy)) {
        copy();
    } else if (e->matches(QKeySequence::Cut)) {
        cut();
    } else if (e->matches(QKeySequence::Paste)) {
        paste();
    } else if (e->key() == Qt::Key_Enter || e->key() == Qt::Key_Return) {
        // The key stops here, so the base class does not emit returnPressed() for it.
        emit editingFinished();
    } else {
        QLineEdit::keyPressEvent(e);
    }
}

void FrenchQLineEdit::contextMenuDisplay(const QPoint &pos)
{
    // The position arrives in widget coordinates, while popup() expects screen coordinates.
    m_menu->popup(mapToGlobal(pos));
}
