#ifndef ZYLOTHERSESSIONPROMPT_H
#define ZYLOTHERSESSIONPROMPT_H

#include <QString>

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
    using Ask = std::function<Choice(QWidget *parent, const QString &page)>;

    // Asks the user of a save he started; `page` names the page ("le tableau
    // des fiches de réduction des risques"). `automatic`: the save is the
    // backup's of every two minutes, which the question says.
    static Choice ask(QWidget *parent, const QString &page, bool automatic = false);
    // The page name a question of the automatic save gives the hook and the box.
    static QString automaticPage(const QString &page);
    // A save that nobody can answer (the page closing) wrote nothing over
    // the other session's change: said through the store's status, which
    // the main window shows.
    static void tellNotWritten(const QString &page);
    // A save into the open analysis, whose row another session deleted (or
    // replaced by a project-file import) since it was opened: the changes
    // of `page` were not written, and stay on it to be exported or copied.
    // True (and said through the store's status) when the analysis is gone.
    static bool tellIfAnalyseGone(const QString &page);
    // The question in a box of this title and text, with the three answers.
    static Choice choose(QWidget *parent, const QString &title, const QString &text);

    // Replaces the question (an empty function restores it).
    static void setAsk(Ask hook);

private:
    static Ask &askHook();
    static Choice askInBox(QWidget *parent, const QString &page);
};

#endif
