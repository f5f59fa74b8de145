#pragma once

#include <memory>

class QQuickView;
class QUrl;

// The view of a QML page shown in a window of its own (the scales, the index),
// with the context the main window's pages have. The page is made inside the
// view's content item: made outside it and moved in, as QQuickView::setSource
// does, its tables keep a focus chain that stops short of their cells, so a
// clicked cell takes no keys.
class ZylPageWindow
{
public:
    // The view that holds the page. A page that does not load leaves the view
    // empty (status Error), its errors logged, as QQuickView::setSource does.
    static std::unique_ptr<QQuickView> newView(const QUrl &page);

private:
    ZylPageWindow() = delete;
};
