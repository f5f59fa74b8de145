#ifndef FRENCHQLINEEDIT_H
#define FRENCHQLINEEDIT_H

#include <QLineEdit>

class QAction;
class QMenu;

// Line editor of the grid cells: French context menu and a private clipboard
// format ("InternalContentCell") shared between cell editors.
class FrenchQLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr const char *InternalFormat = "InternalContentCell";

    explicit FrenchQLineEdit(QWidget *parent = nullptr);

public slots:
    void copy();
    void cut();
    void paste();
    void keyPressEvent(QKeyEvent *e) override;

private slots:
    void contextMenuDisplay(const QPoint &pos);

private:
    void putOnClipboard(const QString &text);

    QMenu *m_menu = nullptr;
    QAction *m_copyAction = nullptr;
    QAction *m_deleteAction = nullptr;
    QAction *m_cutAction = nullptr;
    QAction *m_pasteAction = nullptr;
    QAction *m_selectAllAction = nullptr;
};

#endif // FRENCHQLINEEDIT_H
