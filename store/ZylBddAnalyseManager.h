#ifndef ZYLBDDANALYSEMANAGER_H
#define ZYLBDDANALYSEMANAGER_H

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include "ZylBddRevisedSave.h"
#include "ZylCell.h"

class ZylBddAnalyse;

// Every query on the analyses: creation with the default contents, lists,
// the current analysis, titles, deletion and versions.
class ZylBddAnalyseManager : public QObject
{
    Q_OBJECT
public:
    static ZylBddAnalyse *getCurrentAnalyse();
    static ZylBddAnalyse *getAnalyseById(int id);
    // False when no analysis is current or the stamp could not be written.
    [[nodiscard]] static bool updateDateLastModified();

    // Creates the analysis and all its default tables in one transaction
    // and makes it current; false (and nothing written) when a step fails.
    [[nodiscard]] static bool createAnalyse(const QString &description, const QString &details);

    static ZylGrid getAnalysesList();
    // The texts getAnalysesList shows, from column 1 on, without the grid:
    // a long list written out as it is.
    static QList<QStringList> getAnalysesListTexts();
    static ZylGrid getAnalysesRightsList();
    static ZylGrid getDeletableAnalyses();

    // Refused (false) for an analysis the current user may not open.
    [[nodiscard]] static bool setCurrentAnalyseId(const QVariant &id);
    // Only column names of the analysis table are accepted.
    [[nodiscard]] static bool updateCurrentAnalyse(const QVariantMap &values);
    // The same over the values the page read (`before`, by column): a column
    // that another session changed since is not written over, and nothing
    // is (OthersChanged), unless keepMine.
    [[nodiscard]] static ZylBddRevisedSave::Outcome updateCurrentAnalyse(const QVariantMap &values,
                                                                         const QVariantMap &before, bool keepMine);
    // False when a row is refused (not open to the current user, read once
    // its row is locked: ZylBddRights::mayStillOpen) or not written.
    [[nodiscard]] static bool saveAnalysesIntitules(const ZylGrid &cells);
    // The same, writing of each row only the title or details that differ
    // from `before` (the rows as the page read them, matched by id); a title
    // or details that another session changed since is not written over,
    // and nothing is (OthersChanged), unless keepMine.
    [[nodiscard]] static ZylBddRevisedSave::Outcome saveAnalysesIntitules(const ZylGrid &cells, const ZylGrid &before,
                                                                          bool keepMine);
    // The analysis and its versions. True when it is gone already; refused
    // when the current user may not open it, read once its family is locked
    // (ZylBddRights::mayStillOpen).
    [[nodiscard]] static bool deleteAnalyse(int id);

    static ZylGrid getVersions();
    // A full copy of the current analysis as version `version` (not 0),
    // in one transaction.
    [[nodiscard]] static bool saveVersion(int version, const QString &details);
    // Deletes one saved version; a working copy is refused, and so is a
    // version the current user may not open, read once its row is locked.
    [[nodiscard]] static bool deleteVersion(int id);

    // The current user may open this analysis row: a rights row with
    // read-write or creator on it, or on the working copy of its family.
    [[nodiscard]] static bool isAccessible(int id);

private:
    ZylBddAnalyseManager() = delete;
    [[nodiscard]] static bool writeDefaults();
    [[nodiscard]] static bool columnsChangedElsewhere(int id, const QVariantMap &values, const QVariantMap &before,
                                                      bool *changed);
    [[nodiscard]] static bool titlesChangedElsewhere(const ZylGrid &cells, const QHash<int, ZylGridRow> &before,
                                                     bool *changed);
};

#endif
