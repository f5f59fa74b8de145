/*
 * Decides whether a page may go: its open editor is committed, its save runs with a shared flag
 * raised, and a failure that matters ends in a question whose answer becomes the result. A QML
 * page saves the ZylTableModel objects found under it, a widget page runs the save function its
 * caller gives. Closing a guarded window takes the QML path through an event filter, which
 * swallows the close when the user stays. The flag and the test answer are static, so callers
 * share them.
 */
#include "ZylPageLeave.h"

#include "ZylBddRefusal.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylTableModel.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QScopedValueRollback>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>

namespace {

// Empty until a test sets it, and while empty askDropEdits goes on to the real message box.
ZylPageLeave::Answer &testAnswer()
{
    static ZylPageLeave::Answer answer;
    return answer;
}

// Taking the focus from the field ends its edit: it writes what it holds, as
// when the user moves to another field.
void commitQuickEditor(QQuickItem *page)
{
    QQuickWindow *window = page->window();
    QQuickItem *focused = window ? window->activeFocusItem() : nullptr;
    // Focus on the page itself or outside it is left alone, so ending one page's edit does not
    // pull the focus away from another.
    if (focused && focused != page && page->isAncestorOf(focused))
        page->forceActiveFocus();
}

// The delegate's own end of an edit: its value to the model, then the editor closes.
void commitWidgetEditors(QWidget *page)
{
    const auto views = page->findChildren<QAbstractItemView *>();
    for (QAbstractItemView *view : views) {
        // Only the current cell is looked at; without a widget there the view is skipped.
        const QModelIndex current = view->currentIndex();
        QWidget *editor = current.isValid() ? view->indexWidget(current) : nullptr;
        QAbstractItemDelegate *delegate = editor ? view->itemDelegate(current) : nullptr;
        if (!delegate)
            continue;
        // The commit comes first, because closing the editor gives it up along with a value not
        // yet read.
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

QString titleBelow(const QObject *top)
{
    const char *const titleProperty = "titleInternalWindow";
    // The queue makes the search go level by level, so the title nearest to top wins over a deeper
    // one. An object without the property yields an empty string and the search goes on.
    QQueue<const QObject *> queue;
    queue.enqueue(top);
    while (!queue.isEmpty()) {
        const QObject *object = queue.dequeue();
        const QString title = object->property(titleProperty).toString();
        if (!title.isEmpty())
            return title;
        for (const QObject *child : object->children())
            queue.enqueue(child);
    }
    return QString();
}

bool &savingToLeave()
{
    static bool saving = false;
    return saving;
}

// Saves every model even after one has failed, then asks at most once for the whole page. A null
// page has nothing to lose and may go.
bool leaveQml(QQuickItem *page, QWidget *askParent)
{
    if (!page)
        return true;
    ZylPageLeave::commitOpenEditor(page);
    bool editsLost = false;
    const auto models = page->findChildren<ZylTableModel *>();
    for (ZylTableModel *model : models) {
        // A failed save of what the user did not touch loses nothing: no question.
        const bool edited = model->hasUnsavedEdits();
        // The save stands first in the condition, so it also runs for models without edits; edited
        // only decides whether a failure counts.
        if (!ZylPageLeave::saveToLeave([model] { return model->saveOnLeave(); }) && edited)
            editsLost = true;
    }
    return !editsLost || ZylPageLeave::askLeaveAnyway(ZylPageLeave::qmlPageName(page), askParent);
}

const char *const guardName = "pageLeaveOnClose";

// Closing the window is leaving its page.
class LeaveOnClose : public QObject
{
public:
    // The window is the parent, so the filter dies with it and the plain window pointer stays
    // valid for the filter's life.
    LeaveOnClose(QWidget *window, QQuickView *view)
        : QObject(window), window(window), view(view)
    {
        setObjectName(QLatin1String(guardName));
    }

    QQuickItem *page() const { return view ? view->rootObject() : nullptr; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Once the view is destroyed there is no page left to save, and the close goes through.
        if (watched != window || event->type() != QEvent::Close || !view)
            return false;
        if (leaveQml(view->rootObject(), window))
            return false;
        // Ignoring the event refuses the close, and returning true keeps the window's own handler
        // from seeing it and accepting it after all.
        event->ignore();
        return true;
    }

private:
    QWidget *window;
    QPointer<QQuickView> view;
};

} // namespace

ZylPageLeave::ZylPageLeave(QObject *parent)
    : QObject(parent)
{
}

bool ZylPageLeave::leave(QQuickItem *page)
{
    return leaveQmlPage(page);
}

void ZylPageLeave::commitOpenEditor(QObject *page)
{
    if (auto *item = qobject_cast<QQuickItem *>(page))
        commitQuickEditor(item);
    else if (auto *widget = qobject_cast<QWidget *>(page))
        commitWidgetEditors(widget);
}

bool ZylPageLeave::leaveQmlPage(QQuickItem *page)
{
    return leaveQml(page, QApplication::activeWindow());
}

// Any failed save leads to the question here, whereas a QML page asks only if a model that failed
// had unsaved edits.
bool ZylPageLeave::leaveWidgetPage(QWidget *page, const std::function<bool()> &save, const std::function<bool()> &ask)
{
    commitOpenEditor(page);
    if (saveToLeave(save))
        return true;
    return ask ? ask() : askLeaveAnyway(page->windowTitle(), page);
}

bool ZylPageLeave::askLeaveAnyway(const QString &pageName, QWidget *parent)
{
    const QString reason = ZylOtherSessionPrompt::refusalReason();
    ZylBddRefusal::markTold();
    QString failed;
    // Name and reason go in through one two-argument arg call, so a "%2" inside a page name is not
    // replaced by the reason.
    if (reason.isEmpty())
        failed = pageName.isEmpty() ? tr("La page n'a pas pu être enregistrée.")
                                    : tr("La page « %1 » n'a pas pu être enregistrée.").arg(pageName);
    else
        failed = pageName.isEmpty() ? tr("La page n'a pas pu être enregistrée : %1.").arg(reason)
                                    : tr("La page « %1 » n'a pas pu être enregistrée : %2.").arg(pageName, reason);
    const QString lost = tr("En la quittant maintenant, ses modifications seront perdues.");
    return askDropEdits(failed + QStringLiteral("\n\n") + lost, tr("Quitter la page quand même"), parent);
}

bool ZylPageLeave::askDropEdits(const QString &message, const QString &go, QWidget *parent)
{
    // Tested before the application check, so an answer set by a test also works without a
    // QApplication.
    if (testAnswer())
        return testAnswer()(message);
    // Without a window nobody can answer: the edits stay.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    QMessageBox box(QMessageBox::Warning, tr("Enregistrement impossible"), message, QMessageBox::NoButton, parent);
    QPushButton *goButton = box.addButton(go, QMessageBox::DestructiveRole);
    QPushButton *stay = box.addButton(tr("Rester"), QMessageBox::RejectRole);
    // Enter picks staying, and Escape falls to the reject button, so edits are dropped only by
    // choosing the other button.
    box.setDefaultButton(stay);
    box.exec();
    return box.clickedButton() == goButton;
}

void ZylPageLeave::guardWindow(QWidget *window, QQuickView *view)
{
    window->installEventFilter(new LeaveOnClose(window, view));
}

QList<QQuickItem *> ZylPageLeave::windowPages(const QObject *top)
{
    QList<QQuickItem *> pages;
    // The search covers all descendants of top; as a guard is a child of its window, a guarded top
    // counts too.
    const auto guards = top->findChildren<QObject *>(QLatin1String(guardName));
    for (QObject *object : guards) {
        // LeaveOnClose has no Q_OBJECT, so findChildren cannot select it by type: the name finds
        // candidates and the cast confirms them.
        auto *guard = dynamic_cast<LeaveOnClose *>(object);
        if (QQuickItem *page = guard ? guard->page() : nullptr)
            pages.append(page);
    }
    return pages;
}

QString ZylPageLeave::qmlPageName(const QObject *inside)
{
    if (!inside)
        return QString();
    // A model sits in its page: the page holds the title.
    const QString own = titleBelow(inside);
    // Only the direct parent is tried as a second start, from which the model's siblings are
    // searched too.
    return own.isEmpty() && inside->parent() ? titleBelow(inside->parent()) : own;
}

bool ZylPageLeave::saveToLeave(const std::function<bool()> &save)
{
    // The former value comes back at the end, not plain false, so a nested save does not lower the
    // flag for the outer one.
    const QScopedValueRollback<bool> saving(savingToLeave(), true);
    return save();
}

bool ZylPageLeave::isSavingToLeave()
{
    return savingToLeave();
}

void ZylPageLeave::setAnswerForTests(const Answer &answer)
{
    // An empty answer brings the message box back.
    testAnswer() = answer;
}
