#pragma once

#include <QString>

#include <functional>

class QWidget;

// Questions and warnings of the sheet management pages, behind hooks that
// tests replace so that nothing blocks.
class ZylSheetsPrompts
{
public:
    using Confirm = std::function<bool(QWidget *parent, const QString &question)>;
    using Warn = std::function<void(QWidget *parent, const QString &text)>;

    static bool confirm(QWidget *parent, const QString &question);
    static void warn(QWidget *parent, const QString &text);

    // Replaces the message boxes (an empty function restores them).
    static void setConfirm(Confirm hook);
    static void setWarn(Warn hook);

private:
    static Confirm &confirmHook();
    static Warn &warnHook();
};
