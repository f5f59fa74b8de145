#ifndef ZYLBDDANALYSEGONE_H
#define ZYLBDDANALYSEGONE_H

// Whether the analysis this session has open was deleted by another session
// (or replaced by a project-file import, which deletes it first): the session
// keeps its id (ZylBddSql::openAnalyseId) while its row is gone, so that a
// page's save can say why nothing was written instead of taking the analysis
// for another one.
class ZylBddAnalyseGone
{
public:
    // True when an analysis is open and one read finds its row no longer
    // stored; false when none is open, the row is there or the read failed.
    static bool isOpenGone();

private:
    ZylBddAnalyseGone() = delete;
};

#endif
