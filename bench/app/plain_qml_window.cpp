// A plain QML window, the yardstick of the start-up benchmark: it reports its
// first drawn frame on standard error and quits.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    QQmlComponent component(view.engine());
    component.setData("import QtQuick 2.4\nRectangle { color: \"#141414\"; Text { text: \"Connexion\" } }",
                      QUrl());
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (root)
        view.setContent(QUrl(), &component, root);
    QObject::connect(&view, &QQuickWindow::afterRendering, &view, [] {
        std::fprintf(stderr, "first-frame\n");
        std::fflush(stderr);
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }, Qt::DirectConnection);
    view.resize(800, 600);
    view.show();
    return app.exec();
}
