#ifndef ZYLOTHERSESSIONPROMPT_H
#define ZYLOTHERSESSIONPROMPT_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class QWidget;

// What a page says when its save finds rows that another session (another
// user, or another instance on the same database) changed since the page
// read them: the store wrote nothing (ZylBddRevisedSave). Behind a hook that
// tests replace so that nothing blocks.
class ZylOtherSessionPrompt
{
public:
    enum class Choice {
        KeepMine, // write the page's rows over the other session's change
        Reload,   // show what is stored, dropping the page's changes
        Cancel    // write nothing now
    };
    // Given the question as the box says it.
    using Ask = std::function<Choice(QWidget *parent, const QString &question)>;

    // Asks the user of a save he started; `page` names the page ("le tableau
    // des fiches de réduction des risques"), `clashed` what clashed as the
    // page shows it, in its order ("la ligne 4 (HS1_1 / FCT_1)", "« Extincteurs »"):
    // the first few are named, then how many more. `automatic`: the save is
    // the backup's of every two minutes, which the question says.
    static Choice ask(QWidget *parent, const QString &page, const QStringList &clashed, bool automatic = false);
    // The question's words for that page and what clashed.
    static QString question(const QString &page, const QStringList &clashed);
    // The sentence that names what clashed: the first few, then how many
    // more; empty when nothing is named.
    static QString clashSentence(const QStringList &clashed);
    // A row as the question names it: its number as shown, with what the
    // page shows of it when there is some ("la ligne 4 (HS1_1 / FCT_1)").
    static QString rowName(int number, const QString &shown = QString());
    // A title or code as the question names it: « Extincteurs ».
    static QString quoted(const QString &title);
    // The names of the rows that clashed, in the page's order: of its `rows`
    // rows, those whose id (idOf) another session changed, or deleted, which
    // is said; nameOf names a row. Then the changed ones the page no longer
    // shows, which its user removed, named by nameOfRemoved (by id) when given.
    static QStringList clashedRows(int rows, const std::function<int(int row)> &idOf,
                                   const std::function<QString(int row)> &nameOf, const QVector<int> &changed,
                                   const QVector<int> &deleted,
                                   const std::function<QString(int id)> &nameOfRemoved = {});
    // The page as a question of the automatic save names it.
    static QString automaticPage(const QString &page);
    // A save that nobody can answer (the page closing) wrote nothing over
    // the other session's change: said through the store's status, which
    // the main window shows; clashed, when given, names what both changed.
    static void tellNotWritten(const QString &page, const QString &clashed = QString());
    // A save into the open analysis that the store refused: another session
    // deleted its row (or replaced it by a project-file import) since it
    // was opened, or took the user's write right. The changes of `page`
    // were not written, and stay on it to be exported or copied. True (and
    // said, with the reason, through the store's status, which the window
    // holding the page shows) when the save was refused. A save the user
    // did not ask for (the backup's, the page closing) passes sayAgain
    // false: a refusal already said is not said again. Nothing is said
    // while a page is left: its question gives the reason.
    static bool tellIfRefused(const QString &page, bool sayAgain = true);
    // The same for the analysis gone only.
    static bool tellIfAnalyseGone(const QString &page, bool sayAgain = true);
    // Why the store refused the last save, completing "not saved: ...";
    // empty when nothing refused holds.
    static QString refusalReason();
    // The same found as `page` reads the open analysis: the page shows
    // nothing of it, which is not an analysis found empty. True (and said
    // through the store's status, as a failed read) when it is gone.
    static bool tellIfAnalyseGoneOnRead(const QString &page);
    // The question in a box of this title and text, with the three answers.
    static Choice choose(QWidget *parent, const QString &title, const QString &text);

    // Replaces the question (an empty function restores it).
    static void setAsk(Ask hook);

private:
    static Ask &askHook();
    // Whether a refusal is to be said now; marks it said when it is.
    static bool sayingNow(bool sayAgain);
    static Choice askInBox(QWidget *parent, const QString &question);
};

#endif
