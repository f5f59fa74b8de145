#ifndef ZYLSAMPLEANALYSIS_H
#define ZYLSAMPLEANALYSIS_H

#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <vector>

// A believable analysis of a solvent depot, written through the store into the
// open database for the user logged in: a 14 x 10 map of hazardous situations
// with merged header bands, notes and borders, the danger and system codes,
// rated scenarios tied to the situations of type "1" with consequences taken
// from the gravity scale, and risk-reduction and safety-parameter sheets
// linked to them. The same counts always give the same analysis.
class ZylSampleAnalysis
{
public:
    struct Options
    {
        QString title = QStringLiteral("Dépôt de solvants de Saint-Fons");
        int scenarios = 300;
        int reducSheets = 18;
        int secuSheets = 12;
    };

    struct Summary
    {
        int analyseId = -1;
        int situations = 0;     // cells of a type code
        int typeOneCells = 0;   // cells of type "1", the ones scenarios are tied to
        int scenarios = 0;
        int reducSheets = 0;
        int secuSheets = 0;
        int links = 0;          // scenario-sheet links of both kinds
    };

    // Creates the analysis, makes it current and fills it, in one transaction;
    // false (and nothing kept) when a step fails, with the step in error().
    [[nodiscard]] bool build(const Options &options);
    [[nodiscard]] bool build() { return build(Options()); }
    // For the programs that show the real window: builds the default sample as
    // the program's default user, then logs out and leaves no analysis
    // current, so the window starts at its login as usual.
    [[nodiscard]] bool buildAsDefaultUser();

    const Summary &summary() const { return m_summary; }
    // The (row, column) of the situations of type "1", in map order; the
    // scenarios are tied to them in turn.
    const QVector<QPair<int, int>> &typeOneCells() const { return m_typeOne; }
    QString error() const { return m_error; }

    // A label of a reference base, with the labels under it.
    struct Label
    {
        QString text;
        std::vector<Label> children;
    };
    // The map's header bands as the reference bases hold them, in map order:
    // each generic danger over the specific dangers of its rows, each over its
    // dangerous element; each function over its phases, each over the
    // sub-systems of its columns.
    static std::vector<Label> dangerLabels();
    static std::vector<Label> systemLabels();
    // The feared events and the risk-control actions the scenarios name.
    static QStringList fearedEvents();
    static QStringList actionTitles();

    // Map geometry, for the programs that look at the result.
    static constexpr int kRows = 17;
    static constexpr int kColumns = 13;
    static constexpr int kFirstSituation = 3;

private:
    bool fail(const QString &step);
    bool writeMap();
    bool writeIndexCodes();
    bool writeGravityTexts();
    bool writeScenarios(int count);
    bool writeSheets(int reduc, int secu);
    bool linkSheets();

    Summary m_summary;
    QString m_error;
    QVector<QPair<int, int>> m_typeOne;  // (row, column) in map order
    QVector<int> m_scenarioIds;          // in position order
    QVector<int> m_ci;                   // initial class per scenario
    QVector<int> m_cr;                   // residual class per scenario
    QVector<int> m_reducEntries;
    QVector<int> m_secuEntries;
    QStringList m_consequences;          // "sub-index-description" of the gravity rows with a text
};

#endif
