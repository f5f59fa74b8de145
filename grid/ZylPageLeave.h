#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QQuickItem;
class QQuickView;
class QWidget;

// Leaving a page that saves when it is left, one way for the widget pages and
// the QML pages: the edit still open in the page is committed first, then the
// page is saved, and when a save failed with edits the user made the user
// chooses to stay (nothing is lost) or to leave all the same. The page goes
// only when this says so, before it is destroyed.
class ZylPageLeave : public QObject
{
    Q_OBJECT

public:
    // Replaces the question, for tests: given the message, true drops the edits.
    using Answer = std::function<bool(const QString &message)>;

    explicit ZylPageLeave(QObject *parent = nullptr);

    // For the root page: whether the loaded page may go now.
    Q_INVOKABLE bool leave(QQuickItem *page);

    // Ends the edit open in the page (a QML item or a widget), so that what
    // was typed reaches its model as any finished edit does.
    static void commitOpenEditor(QObject *page);
    // A QML page: commits, saves its table models, asks after a failure.
    static bool leaveQmlPage(QQuickItem *page);
    // A widget page: commits, saves, and after a failure asks through ask
    // (the shared question when ask is empty); the save is one to leave.
    static bool leaveWidgetPage(QWidget *page, const std::function<bool()> &save,
                                const std::function<bool()> &ask = {});
    // The question after a failed save as a page is left, with the reason
    // of a refusal, which it says (it is not said again): true leaves.
    static bool askLeaveAnyway(const QString &pageName, QWidget *parent);
    // The same for any step that would drop edits that could not be written:
    // message says what failed, go names the button that goes on.
    static bool askDropEdits(const QString &message, const QString &go, QWidget *parent);
    // A window that shows a QML page: closing it leaves the page, and the
    // window stays open when the user chooses to stay.
    static void guardWindow(QWidget *window, QQuickView *view);
    // The pages of the guarded windows that top holds: off the page stack,
    // they hold edits all the same.
    static QList<QQuickItem *> windowPages(const QObject *top);
    // The title a QML page shows in its internal window, for the messages.
    static QString qmlPageName(const QObject *inside);
    // Runs a save made to leave a page (or to close the program): a refusal
    // found meanwhile is said by the question that follows, not before it.
    static bool saveToLeave(const std::function<bool()> &save);
    // True while such a save runs.
    static bool isSavingToLeave();

    static void setAnswerForTests(const Answer &answer);
};
