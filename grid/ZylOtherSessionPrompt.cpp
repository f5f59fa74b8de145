#include "ZylOtherSessionPrompt.h"

#include "ZylBddAnalyseGone.h"
#include "ZylBddStatus.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("ZylOtherSessionPrompt", text);
}
} // namespace

ZylOtherSessionPrompt::Ask &ZylOtherSessionPrompt::askHook()
{
    static Ask hook;
    return hook;
}

void ZylOtherSessionPrompt::setAsk(Ask hook)
{
    askHook() = std::move(hook);
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::ask(QWidget *parent, const QString &page, bool automatic)
{
    const QString named = automatic ? automaticPage(page) : page;
    const Ask &hook = askHook();
    return hook ? hook(parent, named) : askInBox(parent, named);
}

QString ZylOtherSessionPrompt::automaticPage(const QString &page)
{
    return tr("%1 (enregistrement automatique, toutes les deux minutes)").arg(page);
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::askInBox(QWidget *parent, const QString &page)
{
    return choose(parent, tr("Modifié ailleurs"),
                  tr("Des lignes de %1 ont été modifiées ou supprimées par une autre session (un autre utilisateur, "
                       "ou un autre Quorvane VNX ouvert sur la même base de données) depuis qu'elles ont été lues, "
                       "et vous les avez modifiées aussi.\n\n"
                       "« Garder mes modifications » les remplace par celles affichées ici. « Recharger » affiche ce "
                       "qui est enregistré : les modifications faites ici depuis le dernier enregistrement sont alors "
                       "perdues.")
                        .arg(page));
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::choose(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton *keep = box.addButton(tr("Garder mes modifications"), QMessageBox::AcceptRole);
    QPushButton *reload = box.addButton(tr("Recharger"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == keep)
        return Choice::KeepMine;
    return box.clickedButton() == reload ? Choice::Reload : Choice::Cancel;
}

void ZylOtherSessionPrompt::tellNotWritten(const QString &page)
{
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Les modifications de %1 n'ont pas été enregistrées : une autre session (un autre "
                          "utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a modifié les "
                          "mêmes lignes depuis qu'elles ont été lues, et ses modifications sont gardées. Rouvrez la "
                          "page pour voir ce qui est enregistré.")
                           .arg(page));
}

bool ZylOtherSessionPrompt::tellIfAnalyseGone(const QString &page)
{
    if (!ZylBddAnalyseGone::isOpenGone())
        return false;
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Les modifications de %1 n'ont pas été enregistrées : une autre session (un autre "
                          "utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a supprimé "
                          "cette analyse, ou l'a remplacée par l'import d'un fichier de projet, depuis qu'elle a été "
                          "ouverte. Elles restent affichées : exportez-les ou copiez-les pour les garder.")
                           .arg(page));
    return true;
}
