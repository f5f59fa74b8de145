/*
 * Builds a header band's context menu from actions wired straight to the band's signals, so
 * choosing an entry only emits a signal and the work is left to whatever is connected to it. The
 * lines argument selects the row or column wording and signals, and the Excel copy is added for
 * columns only.
 */
#include "ZylCartoBandMenu.h"

#include "ZylFrozenTable.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

// A free function has no tr of its own, so the translation context is named here.
QString tr(const char *text)
{
    return QCoreApplication::translate("ZylCartoBandMenu", text);
}

} // namespace

namespace ZylCartoBandMenu {

QMenu *create(ZylFrozenTable *band, Lines lines)
{
    // The band is the menu's parent and deletes it with itself.
    auto *menu = new QMenu(band);
    const bool rows = lines == Lines::Rows;

    QMenu *copy = menu->addMenu(tr("Copier"));
    QObject::connect(copy->addAction(tr("Copier")), &QAction::triggered, band, &ZylFrozenTable::copySignal);
    if (!rows)
        QObject::connect(copy->addAction(tr("Copier pour Excel")), &QAction::triggered, band,
                         &ZylFrozenTable::copyForExcelSignal);
    QMenu *paste = menu->addMenu(tr("Coller"));
    QObject::connect(paste->addAction(tr("Coller")), &QAction::triggered, band, &ZylFrozenTable::pasteSignal);

    const QString line = rows ? tr("Ligne") : tr("Colonne");
    QMenu *add = menu->addMenu(tr("Ajouter"));
    // Both branches of the conditional must have one type, so the row and column signals have to
    // keep the same signature.
    QObject::connect(add->addAction(line), &QAction::triggered, band,
                     rows ? &ZylFrozenTable::insertRowSignal : &ZylFrozenTable::insertColumnSignal);
    QObject::connect(add->addAction(tr("Commentaire")), &QAction::triggered, band,
                     &ZylFrozenTable::insertCommentaireSignal);
    QMenu *remove = menu->addMenu(tr("Supprimer"));
    QObject::connect(remove->addAction(line), &QAction::triggered, band,
                     rows ? &ZylFrozenTable::deleteRowSignal : &ZylFrozenTable::deleteColumnSignal);
    QObject::connect(remove->addAction(tr("Commentaire")), &QAction::triggered, band,
                     &ZylFrozenTable::removeCommentaireSignal);
    menu->addSeparator();
    // The bands declare the merge signals themselves: reached by name.
    QObject::connect(menu->addAction(tr("Fusionner")), SIGNAL(triggered()), band, SIGNAL(fusionSignal()));
    // Names are resolved at run time: with a band that lacks this signal the code still compiles,
    // but the connection fails with a logged warning.
    QObject::connect(menu->addAction(tr("Dé-fusionner")), SIGNAL(triggered()), band, SIGNAL(defusionSignal()));
    menu->addSeparator();
    QObject::connect(menu->addAction(tr("Voir commentaire")), &QAction::triggered, band,
                     &ZylFrozenTable::seeCommentaireSignal);
    return menu;
}

} // namespace ZylCartoBandMenu
