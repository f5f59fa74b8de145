#pragma once

#include "ZylBaseTreeSheet.h"
#include "ZylPageHost.h"

#include <QSharedPointer>
#include <functional>

class ZylBddTreeModel;
class ZylBddTreeView;

// A reference-base page: the tree of one base, kept in its XML file. Every
// page of one base file shows the same model, so that two pages never write
// different trees over each other; the file is read when the first page of
// the base opens and written by each page as it saves.
class ZylBddTreeSheet : public ZylBaseTreeSheet
{
    Q_OBJECT
public:
    struct Texts
    {
        QString title;
        QString backText;
        QString buttonTip;
        QString icon;
    };

    ~ZylBddTreeSheet() override;

    ZylPageHost::TreeBase base() const { return m_base; }
    ZylBddTreeView *treeView() const;
    QAction *retourAction() const { return m_retourAction; }
    QMenuBar *menuBar() const { return m_menuBar; }
    QPushButton *backButton() const { return m_backButton; }
    QString title() const { return m_title; }

public slots:
    void createUpperWidget() override;
    void createAction() override;
    void createMenu() override;
    void closeRequired() override;
    void retourSlot();

protected:
    ZylBddTreeSheet(ZylPageHost::TreeBase base, const Texts &texts, QWidget *parent,
                    const std::function<ZylBddTreeModel *()> &makeModel,
                    const std::function<ZylBddTreeView *(QWidget *)> &makeView);

private:
    QSharedPointer<ZylBddTreeModel> sharedModel(const std::function<ZylBddTreeModel *()> &makeModel,
                                                bool &isNew);

    ZylPageHost::TreeBase m_base;
    Texts m_texts;
    QAction *m_retourAction = nullptr;
};
