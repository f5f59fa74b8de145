/*
 * Builds the view of one QML page by hand: language and context properties first, then the page in
 * two creation steps with its parent set in between, and last the hand-over to the view.
 */
#include "ZylPageWindow.h"

#include "ZylContentScale.h"
#include "ZylInterfaceLanguage.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>

Q_LOGGING_CATEGORY(lcPageWindow, "quorvane.grid.pagewindow", QtInfoMsg)

std::unique_ptr<QQuickView> ZylPageWindow::newView(const QUrl &page)
{
    auto view = std::make_unique<QQuickView>();
    ZylInterfaceLanguage::applyTo(view->engine());
    QQmlContext *context = view->rootContext();
    // Both properties must exist before beginCreate, as the page's bindings may read them while it
    // is made.
    context->setContextProperty(QStringLiteral("contentScaleFactor"),
                                QVariant::fromValue(ZylContentScale::contentScaleFactor()));
    // The page may be edited exactly when the main window's pages may.
    context->setContextProperty(QStringLiteral("editable"), ZylContentScale::editable());
    view->setResizeMode(QQuickView::SizeRootObjectToView);

    auto *component = new QQmlComponent(view->engine(), page, view.get());
    QObject *object = component->beginCreate(context);
    auto *item = qobject_cast<QQuickItem *>(object);
    // In the window before its children complete, as a loader makes its page.
    if (item)
        item->setParentItem(view->contentItem());
    if (object)
        component->completeCreate();
    if (object && !item) {
        qCWarning(lcPageWindow) << page << "holds no page item";
        // The view can take only an item as its content, so any other root object would be left
        // without an owner.
        delete object;
    }
    view->setContent(page, component, item);
    return view;
}
