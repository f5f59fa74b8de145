/*
 * Words and asks the question about rows changed on both sides, and reports saves or reads that
 * came to nothing. For a question, the clashed rows are first turned into names, the names into a
 * sentence, and the whole text goes to the hook if one is set, otherwise to a message box. The
 * reports go through ZylBddStatus instead and wait for no answer. Refused saves share one "told"
 * mark kept by ZylBddRefusal, which decides whether an unasked save speaks again.
 */
#include "ZylOtherSessionPrompt.h"

#include "ZylBddAnalyseGone.h"
#include "ZylBddRefusal.h"
#include "ZylBddStatus.h"
#include "ZylPageLeave.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>

namespace {
// The class is not a QObject, so its name is passed as the translation context; n fills %n.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("ZylOtherSessionPrompt", text, disambiguation, n);
}
} // namespace

ZylOtherSessionPrompt::Ask &ZylOtherSessionPrompt::askHook()
{
    // Built on first use, so setAsk can be called at any time, even during static initialisation.
    static Ask hook;
    return hook;
}

void ZylOtherSessionPrompt::setAsk(Ask hook)
{
    askHook() = std::move(hook);
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::ask(QWidget *parent, const QString &page,
                                                         const QStringList &clashed, bool automatic)
{
    const QString text = question(automatic ? automaticPage(page) : page, clashed);
    const Ask &hook = askHook();
    return hook ? hook(parent, text) : askInBox(parent, text);
}

QString ZylOtherSessionPrompt::automaticPage(const QString &page)
{
    return tr("%1 (enregistrement automatique, toutes les deux minutes)").arg(page);
}

QString ZylOtherSessionPrompt::question(const QString &page, const QStringList &clashed)
{
    const QString named = clashSentence(clashed);
    // The page name is filled in before the clash sentence is appended, so a "%1" inside a row's
    // name is left as it is.
    return tr("Des lignes de %1 ont été modifiées ou supprimées par une autre session (un autre utilisateur, "
              "ou un autre Quorvane VNX ouvert sur la même base de données) depuis qu'elles ont été lues, "
              "et vous les avez modifiées aussi.\n\n"
              "« Garder mes modifications » les remplace par celles affichées ici. « Recharger » affiche ce "
              "qui est enregistré : les modifications faites ici depuis le dernier enregistrement sont alors "
              "perdues.")
               .arg(page)
           + (named.isEmpty() ? QString() : QStringLiteral("\n\n") + named);
}

QString ZylOtherSessionPrompt::clashSentence(const QStringList &clashed)
{
    const int shown = 5;
    if (clashed.isEmpty())
        return QString();
    QStringList names = clashed.mid(0, shown);
    // With 7 names, five are listed and the tail counts 2; with exactly 5 there is no tail.
    if (clashed.size() > shown)
        names << tr("et %n autre(s)", nullptr, clashed.size() - shown);
    return tr("Modifié des deux côtés : %1.").arg(names.join(QStringLiteral(" ; ")));
}

QString ZylOtherSessionPrompt::rowName(int number, const QString &shown)
{
    const QString name = tr("la ligne %1").arg(number);
    // Both values go in with one arg call, so a "%2" inside the first is not taken for a place to
    // fill.
    return shown.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, shown);
}

QString ZylOtherSessionPrompt::quoted(const QString &title)
{
    return tr("« %1 »").arg(title);
}

QStringList ZylOtherSessionPrompt::clashedRows(int rows, const std::function<int(int row)> &idOf,
                                               const std::function<QString(int row)> &nameOf,
                                               const QVector<int> &changed, const QVector<int> &deleted,
                                               const std::function<QString(int id)> &nameOfRemoved)
{
    QStringList names;
    if (changed.isEmpty() && deleted.isEmpty())
        return names;
    // Holds the changed ids not yet matched to a row; the loop takes out those it finds, and what
    // stays is no longer on the page.
    QSet<int> others(changed.cbegin(), changed.cend());
    const QSet<int> gone(deleted.cbegin(), deleted.cend());
    for (int row = 0; row < rows; ++row) {
        const int id = idOf(row);
        // Deletion is tested first, so a row both changed and deleted is named as deleted.
        if (gone.contains(id))
            names << tr("%1, supprimée par l'autre session").arg(nameOf(row));
        else if (others.remove(id))
            names << nameOf(row);
    }
    if (nameOfRemoved) {
        // Walks the list rather than the set, whose order is not defined. With 7 and 9 changed and
        // only 7 on the page, 9 is named here.
        for (int id : changed)
            if (others.contains(id))
                names << tr("%1, que vous avez supprimée").arg(nameOfRemoved(id));
    }
    return names;
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::askInBox(QWidget *parent, const QString &question)
{
    return choose(parent, tr("Modifié ailleurs"), question);
}

ZylOtherSessionPrompt::Choice ZylOtherSessionPrompt::choose(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, parent);
    // Row names may hold "<" or "&"; plain text shows them as typed instead of reading them as
    // markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton *keep = box.addButton(tr("Garder mes modifications"), QMessageBox::AcceptRole);
    QPushButton *reload = box.addButton(tr("Recharger"), QMessageBox::DestructiveRole);
    QPushButton *cancel = box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    // Enter pressed by reflex then writes nothing and drops nothing. Escape gives the same answer,
    // as this is the only button with the reject role.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == keep)
        return Choice::KeepMine;
    return box.clickedButton() == reload ? Choice::Reload : Choice::Cancel;
}

void ZylOtherSessionPrompt::tellNotWritten(const QString &page, const QString &clashed)
{
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Les modifications de %1 n'ont pas été enregistrées : une autre session (un autre "
                          "utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a modifié les "
                          "mêmes lignes depuis qu'elles ont été lues, et ses modifications sont gardées. Rouvrez la "
                          "page pour voir ce qui est enregistré.")
                               .arg(page)
                           + (clashed.isEmpty() ? QString() : QStringLiteral("\n\n") + clashed));
}

bool ZylOtherSessionPrompt::tellIfAnalyseGone(const QString &page, bool sayAgain)
{
    if (!ZylBddAnalyseGone::isOpenGone())
        return false;
    // Still true when nothing is said: the result tells the caller that the save was refused, not
    // that a message was shown.
    if (!sayingNow(sayAgain))
        return true;
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Les modifications de %1 n'ont pas été enregistrées : une autre session (un autre "
                          "utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a supprimé "
                          "cette analyse, ou l'a remplacée par l'import d'un fichier de projet, depuis qu'elle a été "
                          "ouverte. Elles restent affichées : exportez-les ou copiez-les pour les garder.")
                           .arg(page));
    return true;
}

bool ZylOtherSessionPrompt::tellIfRefused(const QString &page, bool sayAgain)
{
    // Goes first because a missing analysis has its own, fuller message, which then replaces the
    // general reason.
    if (tellIfAnalyseGone(page, sayAgain))
        return true;
    const QString reason = ZylBddRefusal::reason();
    if (reason.isEmpty())
        return false;
    if (!sayingNow(sayAgain))
        return true;
    ZylBddStatus::tell(ZylBddStatus::OthersKept,
                       tr("Les modifications de %1 n'ont pas été enregistrées : %2. Elles restent affichées : "
                          "exportez-les ou copiez-les pour les garder.")
                           .arg(page, reason));
    return true;
}

// A page being left says it by the question that follows; a save nobody
// asked for says only what nobody said yet.
bool ZylOtherSessionPrompt::sayingNow(bool sayAgain)
{
    // While a page is being left the mark is not set, so the refusal can still be told later if
    // the user stays.
    if ((!sayAgain && ZylBddRefusal::isTold()) || ZylPageLeave::isSavingToLeave())
        return false;
    ZylBddRefusal::markTold();
    return true;
}

QString ZylOtherSessionPrompt::refusalReason()
{
    // Same precedence as in tellIfRefused, so the question and the status give the same cause.
    if (ZylBddAnalyseGone::isOpenGone())
        return tr("une autre session a supprimé cette analyse, ou l'a remplacée par l'import d'un fichier de "
                  "projet, depuis qu'elle a été ouverte");
    return ZylBddRefusal::reason();
}

bool ZylOtherSessionPrompt::tellIfAnalyseGoneOnRead(const QString &page)
{
    if (!ZylBddAnalyseGone::isOpenGone())
        return false;
    // Page names are written for the middle of a sentence; here the name opens it, so "le tableau"
    // becomes "Le tableau".
    const QString subject = page.left(1).toUpper() + page.mid(1);
    // Reported as a failed read, without consulting or setting the "told" mark, so each such read
    // says it again.
    ZylBddStatus::tell(ZylBddStatus::ReadFailed,
                       tr("%1 ne montre rien de cette analyse : une autre session (un autre utilisateur, ou un "
                          "autre Quorvane VNX ouvert sur la même base de données) l'a supprimée, ou l'a remplacée "
                          "par l'import d'un fichier de projet, depuis qu'elle a été ouverte. Choisissez une analyse "
                          "(« Charger une analyse ») ou créez-en une nouvelle.")
                           .arg(subject));
    return true;
}
