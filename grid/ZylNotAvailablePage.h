#pragma once

#include <QWidget>

// The page that the widget pages of subsystems not built yet show: a line
// saying so and a way back. Pages raised over the QML page go back by hiding
// themselves; the others ask the main window for the QML page.
class ZylNotAvailablePage : public QWidget
{
    Q_OBJECT

public:
    enum BackAction { ShowMainApp, HideSelf };

    explicit ZylNotAvailablePage(QWidget *parent = nullptr, BackAction back = ShowMainApp);
};
