/*
 * Asks and warns through replaceable functions, falling back to modal Qt message boxes while none
 * is set. The hooks are static and shared by all callers, so a replacement stays in force until
 * another call changes or empties it.
 */
#include "ZylSheetsPrompts.h"

#include <QCoreApplication>
#include <QMessageBox>

ZylSheetsPrompts::Confirm &ZylSheetsPrompts::confirmHook()
{
    static Confirm hook;
    return hook;
}

ZylSheetsPrompts::Warn &ZylSheetsPrompts::warnHook()
{
    static Warn hook;
    return hook;
}

void ZylSheetsPrompts::setConfirm(Confirm hook)
{
    confirmHook() = std::move(hook);
}

void ZylSheetsPrompts::setWarn(Warn hook)
{
    warnHook() = std::move(hook);
}

bool ZylSheetsPrompts::confirm(QWidget *parent, const QString &question)
{
    if (confirmHook())
        return confirmHook()(parent, question);
    // Closing the box counts as a refusal, like answering No.
    return QMessageBox::question(parent, QCoreApplication::translate("ZylSheetsPrompts", "Confirmation"), question)
           == QMessageBox::Yes;
}

void ZylSheetsPrompts::warn(QWidget *parent, const QString &text)
{
    if (warnHook()) {
        warnHook()(parent, text);
        return;
    }
    QMessageBox::warning(parent, QCoreApplication::translate("ZylSheetsPrompts", "Attention"), text);
}
