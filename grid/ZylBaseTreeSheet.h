#pragma once

#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QTreeView;
class QVBoxLayout;
class ZylBaseTreeModel;

// Base of the reference-base tree pages: edit actions, menus, back bar and
// XML import and export. A subclass creates the view and its model, sets the
// file, title and icon, then builds the page (fill, actions, menus, bars).
class ZylBaseTreeSheet : public QWidget
{
    Q_OBJECT
public:
    explicit ZylBaseTreeSheet(QWidget* parent = nullptr);
    ~ZylBaseTreeSheet() override;

    QTreeView* view() const { return m_view; }
    ZylBaseTreeModel* treeModel() const;
    QString fileName() const { return m_fileName; }
    // True while the page's file could not be read: it is then left as it is.
    bool fileProtected() const { return m_fileProtected; }

public slots:
    // Writes the tree to the page's file and says why when it cannot; true
    // when the file holds the tree, or is left alone because it could not be
    // read.
    bool saveToBdd();
    virtual void populate(QList<QStringList> rows);
    virtual void populate();
    virtual void save();
    virtual void fill();
    virtual void closeRequired();
    virtual void createAction();
    virtual void createMenu();
    virtual void createUpperWidget();
    virtual void createContextMenu();

    void updateActions();
    void customMenuRequested(QPoint pos);
    void insertChild();
    void insertColumn(const QModelIndex& parent);
    void insertColumn();
    void insertRow();
    void removeColumn(const QModelIndex& parent);
    void removeColumn();
    void removeRow();
    void importXmlFileSlot();
    void exportAsXmlSlot();

protected:
    // Dialog hooks, so that the file choice and the messages can be replaced.
    virtual QString askSaveFileName(const QString& title, const QString& proposed,
                                    const QString& filter);
    virtual QString askOpenFileName(const QString& title, const QString& directory,
                                    const QString& filter);
    virtual void showWarning(const QString& text);
    virtual bool askQuestion(const QString& text);
    // A page shown as a window of its own is written as it closes; when that
    // fails, the user chooses between staying and closing anyway.
    void closeEvent(QCloseEvent* event) override;
    // For a page that shows a tree another page has already read.
    void setFileProtected(bool isProtected) { m_fileProtected = isProtected; }

    QTreeView* m_view = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QMenu* m_contextMenu = nullptr;
    QMenu* m_importMenu = nullptr;
    QMenu* m_exportMenu = nullptr;
    QAction* m_insertRowAction = nullptr;
    QAction* m_removeRowAction = nullptr;
    QAction* m_insertChildAction = nullptr;
    QString m_title;
    QString m_backIcon;
    QVBoxLayout* m_layout = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_importAction = nullptr;
    QString m_fileName;
    QPushButton* m_backButton = nullptr;
    QAction* m_backAction = nullptr;

private:
    bool writeOwnFile(QString* error);
    static QString notSavedText(const QString& fileName, const QString& error);
    void appendNewItem(const QModelIndex& parent);

    bool m_fileProtected = false;
};
