/*
 * Builds and runs a frameless window holding one remark and two buttons. The caller passes the
 * text to showForCell, and validateSlot sends the edited text back through validateSignal; the
 * grid serves just to place the window. Cancelling hides the window.
 */
#include "ZylCartoCommentsText.h"

#include "ZylBaseTableWidget.h"
#include "ZylCartoCommentsPlacement.h"
#include "ZylElidedPushButton.h"

#include <QGridLayout>
#include <QPushButton>
#include <QTextEdit>

ZylCartoCommentsText::ZylCartoCommentsText(ZylBaseTableWidget *grid, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint
                          | Qt::WindowStaysOnTopHint)
    , m_grid(grid)
    , m_text(new QTextEdit(this))
    , m_validate(new ZylElidedPushButton(tr("Valider"), this))
    , m_cancel(new ZylElidedPushButton(tr("Annuler"), this))
{
    m_text->setPlaceholderText(tr("Remarque"));
    m_validate->setFixedSize(50, 30);
    m_cancel->setFixedSize(50, 30);

    auto *layout = new QGridLayout(this);
    layout->setSpacing(5);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_text, 0, 0, 2, 1, Qt::AlignCenter);
    layout->addWidget(m_validate, 0, 1, Qt::AlignCenter);
    layout->addWidget(m_cancel, 1, 1, Qt::AlignCenter);

    connect(m_validate, &QPushButton::clicked, this, &ZylCartoCommentsText::validateSlot);
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    hide();
}

ZylCartoCommentsText::~ZylCartoCommentsText() = default;

void ZylCartoCommentsText::showForCell(const QString &text, QPoint position, QSize size)
{
    // Whatever an earlier cancelled edit left in the field is replaced here.
    m_text->setPlainText(text);
    m_text->setFocus();
    place(position, size);
    raise();
    show();
    activateWindow();
}

void ZylCartoCommentsText::place(QPoint position, QSize size)
{
    ZylCartoCommentsPlacement::apply(this,
                                     ZylCartoCommentsPlacement::headerComment(m_grid, position, size.width()));
}

void ZylCartoCommentsText::validateSlot()
{
    // The signal takes a non-const reference, so the text needs a named variable. The window is
    // not hidden here: closing it after validation is left to the receiver.
    QString text = m_text->toPlainText();
    emit validateSignal(text);
}
