/*
 * Turns the scenarios, acceptability grid and loss and effort grids of one analysis into the
 * figures that result pages and charts read. compute() reads the inputs and computeFrom() loads
 * them into the public containers, from which the class frontiers and the statistics are then
 * derived. Scenario values are kept as texts and become numbers again in the statistics pass,
 * where one Category per danger, system or consequence text gathers them before series() writes
 * the named lists. Ratings outside their scale reach no histogram or count matrix, but the initial
 * ones still enter the sums, minima and maxima.
 */
#include "ZylResultsEngine.h"

#include "ZylCurrentSession.h"
#include "ZylGridValue.h"
#include "ZylResultsInputs.h"
#include "ZylScenarioColumn.h"

#include <QHash>

#include <limits>

namespace {

// Keys of scenarioColumns. The Gi, Vi, Ci, Gr, Vr and Cr keys also name the histogram series
// written by series(), so changing one changes both maps.
const QString kDanger = QStringLiteral("Danger");
const QString kSysteme = QStringLiteral("SSyst");
const QString kConseq = QStringLiteral("Conseq");
const QString kGi = QStringLiteral("Gi");
const QString kVi = QStringLiteral("Vi");
const QString kCi = QStringLiteral("Ci");
const QString kP = QStringLiteral("P");
const QString kE = QStringLiteral("E");
const QString kGr = QStringLiteral("Gr");
const QString kVr = QStringLiteral("Vr");
const QString kCr = QStringLiteral("Cr");

// The texts of the small numbers the levels hold, made once and shared by
// every scenario column (a text per scenario would allocate 10 per row).
QString numberText(int value)
{
    static const QVector<QString> texts = [] {
        QVector<QString> made;
        for (int i = 0; i < 100; ++i)
            made.append(QString::number(i));
        return made;
    }();
    return value >= 0 && value < texts.size() ? texts.at(value) : QString::number(value);
}

// A null value becomes an empty text, which number() later reads as 0.
QString valueText(const QVariant &value)
{
    return value.type() == QVariant::Int ? numberText(value.toInt()) : value.toString();
}

QString cellText(const ZylGridRow &row, int column)
{
    return valueText(zylGridValue(row, column));
}

// The scenario columns the passes read, as texts.
struct ScenarioTexts
{
    // One append() adds one text to each vector, so index k is the same scenario in all of them.
    QVector<QString> danger, systeme, conseq, gi, vi, ci, p, e, gr, vr, cr;

    explicit ScenarioTexts(int size)
    {
        for (QVector<QString> *column : {&danger, &systeme, &conseq, &gi, &vi, &ci, &p, &e, &gr, &vr, &cr})
            column->reserve(size);
    }

    // One scenario, valueOf(column) giving its stored value of a grid column.
    template <typename ValueOf>
    void append(ValueOf valueOf)
    {
        danger.append(valueText(valueOf(ZylScenarioColumn::IndexDanger)));
        systeme.append(valueText(valueOf(ZylScenarioColumn::IndexSysteme)));
        conseq.append(valueText(valueOf(ZylScenarioColumn::Consequences)));
        gi.append(valueText(valueOf(ZylScenarioColumn::Gi)));
        vi.append(valueText(valueOf(ZylScenarioColumn::Vi)));
        ci.append(valueText(valueOf(ZylScenarioColumn::Ci)));
        p.append(valueText(valueOf(ZylScenarioColumn::P)));
        e.append(valueText(valueOf(ZylScenarioColumn::E)));
        gr.append(residualText(valueOf, ZylScenarioColumn::Gr, ZylScenarioColumn::Gi));
        vr.append(residualText(valueOf, ZylScenarioColumn::Vr, ZylScenarioColumn::Vi));
        cr.append(residualText(valueOf, ZylScenarioColumn::Cr, ZylScenarioColumn::Ci));
    }

    // The residual column when it holds a non-zero number, else the initial one.
    template <typename ValueOf>
    static QString residualText(ValueOf valueOf, int residual, int initial)
    {
        // toInt() also gives 0 for empty or non-numeric values, so these fall back too. Each
        // rating falls back by itself: an empty Gr with Gi 4 gives "4", even when Vr is set.
        const QVariant value = valueOf(residual);
        return value.toInt() != 0 ? valueText(value) : valueText(valueOf(initial));
    }
};

// Text that does not parse gives 0, which lies below every rating scale and so counts as no
// rating.
int number(const QString &text)
{
    // Levels are single digits: read them without the general parser.
    if (text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9'))
        return text.at(0).unicode() - '0';
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Ratings are the ints stored, whatever another writer left: their products
// and sums stop at the ends of the int range instead of wrapping round.
int saturated(qint64 value)
{
    // Callers widen to 64 bits before multiplying or adding, since an int result would already
    // have overflowed before reaching this bound.
    return int(qBound<qint64>(std::numeric_limits<int>::min(), value, std::numeric_limits<int>::max()));
}

void addTo(int &sum, int value)
{
    sum = saturated(qint64(sum) + value);
}

QList<QVector<int>> zeros(int rows, int columns)
{
    QList<QVector<int>> matrix;
    for (int r = 0; r < rows; ++r)
        matrix.append(QVector<int>(columns, 0));
    return matrix;
}

// The loss and effort figures of one label, read once per compute.
struct LevelValues
{
    // Index 0 is level 1 here, unlike in Category, where the level itself is the index.
    double effort[3] = {0, 0, 0};
    double effortUncertainty = 0;
    double loss[3] = {0, 0, 0};
    double lossUncertainty = 0;
};

// One scenario as the statistics see it.
struct Scenario
{
    // ri is gi x vi and rr is gr x vr, both saturated. A rating of 0 means empty or unreadable.
    int gi = 0, vi = 0, ci = 0, gr = 0, vr = 0, cr = 0, ri = 0, rr = 0, e = 0, p = 0;
    bool residual = false; // Gr, Vr and Cr all set and within their scales
    double effort = 0, effortUncertainty = 0, loss = 0, lossUncertainty = 0;
};

// The series of one category while the pass runs, turned into the
// variant map once at the end.
struct Category
{
    // Histograms hold value v at index v-1; the class ones use only their first three slots. The
    // moy arrays hold sums until means() divides them. Each triple is gravity, likelihood,
    // product. Loss and effort arrays are indexed by level, so slot 0 stays 0.
    int nbScenar = 0;
    int gi[5] = {}, vi[5] = {}, ci[5] = {}, gr[5] = {}, vr[5] = {}, cr[5] = {};
    int moyInit[3] = {}, moyRes[3] = {};
    int minInit[3] = {}, maxInit[3] = {}, minRes[3] = {}, maxRes[3] = {};
    bool hasSpcInit = false;
    int spcInit[3] = {};
    double effort[4] = {}, effortMax[4] = {}, effortMin[4] = {};
    double loss[4] = {}, lossMax[4] = {}, lossMin[4] = {};
};

// The histogram needs at least high slots; a value outside 1..high is dropped.
void count(int *histogram, int value, int high)
{
    if (within(value, 1, high))
        ++histogram[value - 1];
}

void set3(int *target, int a, int b, int c)
{
    target[0] = a;
    target[1] = b;
    target[2] = c;
}

// u is a percentage: v = 200 with u = 10 adds 200 to the sum, 220 to the upper sum and 180 to the
// lower one. A level outside 1..3 adds nothing.
void addLevel(double *sums, double *maxSums, double *minSums, int level, double v, double u)
{
    if (!within(level, 1, 3))
        return;
    sums[level] += v;
    maxSums[level] += v * (1 + u / 100);
    minSums[level] += v * (1 - u / 100);
}

// Adds one scenario to one category. isNew must be true for exactly the first scenario, because it
// seeds the initial minimum: starting from the default 0, no positive product could ever replace
// it.
void apply(Category &k, bool isNew, const Scenario &s, bool dangerOrSystem)
{
    ++k.nbScenar;
    count(k.gi, s.gi, 5);
    count(k.vi, s.vi, 5);
    count(k.ci, s.ci, 3);
    if (s.gr != 0)
        count(k.gr, s.gr, 5);
    if (s.vr != 0)
        count(k.vr, s.vr, 5);
    if (s.cr != 0)
        count(k.cr, s.cr, 3);
    addTo(k.moyInit[0], s.gi);
    addTo(k.moyInit[1], s.vi);
    addTo(k.moyInit[2], s.ri);
    if (isNew) {
        set3(k.minInit, s.gi, s.vi, s.ri);
        set3(k.maxInit, s.gi, s.vi, s.ri);
    } else {
        // The triple is replaced as a whole when its product is beaten, so its numbers come from
        // one scenario and are not separate minima. After [2, 3, 6], a scenario of gravity 4 and
        // likelihood 1 gives [4, 1, 4]. On a tie the earlier scenario stays.
        if (s.ri < k.minInit[2])
            set3(k.minInit, s.gi, s.vi, s.ri);
        if (s.ri > k.maxInit[2])
            set3(k.maxInit, s.gi, s.vi, s.ri);
    }
    if (s.residual) {
        addTo(k.moyRes[0], s.gr);
        addTo(k.moyRes[1], s.vr);
        addTo(k.moyRes[2], s.rr);
        // [0, 0, 0] means that no scenario of the category qualified yet.
        if (isNew || k.minRes[2] == 0 || s.rr < k.minRes[2])
            set3(k.minRes, s.gr, s.vr, s.rr);
        if (isNew || s.rr > k.maxRes[2])
            set3(k.maxRes, s.gr, s.vr, s.rr);
    }
    addLevel(k.effort, k.effortMax, k.effortMin, s.e, s.effort, s.effortUncertainty);
    addLevel(k.loss, k.lossMax, k.lossMin, s.p, s.loss, s.lossUncertainty);
    // A category first named by a consequence gets the series when a danger
    // or a system needs it.
    if (dangerOrSystem) {
        // Set even when the class is out of scale, so the series then exists with zeros. Each slot
        // sums the initial products of one class: class 2 with product 12 adds 12 to slot 1.
        k.hasSpcInit = true;
        if (within(s.ci, 1, 3))
            addTo(k.spcInit[s.ci - 1], s.ri);
    }
}

QList<QVariant> ints(const int *values, int size)
{
    QList<QVariant> list;
    list.reserve(size);
    for (int i = 0; i < size; ++i)
        list.append(values[i]);
    return list;
}

QList<QVariant> doubles(const double *values, int size)
{
    QList<QVariant> list;
    list.reserve(size);
    for (int i = 0; i < size; ++i)
        list.append(values[i]);
    return list;
}

// n is the category's nbScenar, which is at least 1 because a category is created together with
// its first scenario.
QList<QVariant> means(const int *sums, int n)
{
    QList<QVariant> list;
    list.reserve(3);
    for (int i = 0; i < 3; ++i)
        list.append(double(sums[i]) / double(n));
    return list;
}

// The names written here are the lookup keys for readers of categoryStatistics. "spcInit" is
// absent when only consequences named the category, so readers have to allow for that.
QMap<QString, QList<QVariant>> series(const Category &k)
{
    QMap<QString, QList<QVariant>> map;
    map.insert(QStringLiteral("nbScenar"), {k.nbScenar});
    map.insert(kGi, ints(k.gi, 5));
    map.insert(kVi, ints(k.vi, 5));
    map.insert(kCi, ints(k.ci, 5));
    map.insert(kGr, ints(k.gr, 5));
    map.insert(kVr, ints(k.vr, 5));
    map.insert(kCr, ints(k.cr, 5));
    map.insert(QStringLiteral("MoyInit"), means(k.moyInit, k.nbScenar));
    map.insert(QStringLiteral("MoyRes"), means(k.moyRes, k.nbScenar));
    map.insert(QStringLiteral("MinInit"), ints(k.minInit, 3));
    map.insert(QStringLiteral("MaxInit"), ints(k.maxInit, 3));
    map.insert(QStringLiteral("MinRes"), ints(k.minRes, 3));
    map.insert(QStringLiteral("MaxRes"), ints(k.maxRes, 3));
    if (k.hasSpcInit)
        map.insert(QStringLiteral("spcInit"), ints(k.spcInit, 3));
    map.insert(QStringLiteral("EffortValeur"), doubles(k.effort, 4));
    map.insert(QStringLiteral("EffortValeurMax"), doubles(k.effortMax, 4));
    map.insert(QStringLiteral("EffortValeurMin"), doubles(k.effortMin, 4));
    map.insert(QStringLiteral("PerteValeur"), doubles(k.loss, 4));
    map.insert(QStringLiteral("PerteValeurMax"), doubles(k.lossMax, 4));
    map.insert(QStringLiteral("PerteValeurMin"), doubles(k.lossMin, 4));
    return map;
}

// Lists shorter than expected read as 0 instead of going out of range.
double valueAt(const QVector<QVariant> &values, int index)
{
    return index < values.size() ? values.at(index).toDouble() : 0.0;
}

} // namespace

bool ZylResultsEngine::compute()
{
    // The read looks the analysis up itself: an id of none or of an analysis
    // gone reads nothing.
    bool converts = false;
    const int idAnalyse = ZylCurrentSession::currentAnalyseId().toInt(&converts);
    ZylResultsInputs inputs;
    // Each failure empties the engine, so results of an earlier compute cannot be taken for those
    // of the current analysis.
    if (!converts || !ZylResultsInputs::read(idAnalyse, inputs) || inputs.scenarioCount() == 0) {
        clear();
        return false;
    }
    computeFrom(inputs);
    return true;
}

void ZylResultsEngine::computeFrom(const ZylResultsInputs &inputs)
{
    // Loading comes first, as both passes read the containers it fills. The passes do not use each
    // other's results. The id is set last, once the containers belong to that analysis.
    loadInputs(inputs);
    buildCriticityTable();
    computeStatistics();
    m_analyseId = inputs.analyseId;
}

// Assigning a fresh engine also resets the id to -1, and covers members added later without a
// change here.
void ZylResultsEngine::clear()
{
    *this = ZylResultsEngine();
}

void ZylResultsEngine::loadInputs(const ZylResultsInputs &inputs)
{
    costMode = inputs.costMode;

    const ZylScenarioColumns &read = inputs.scenarioColumns;
    ScenarioTexts texts(inputs.scenarioCount());
    // Inputs come either as columns, recognised by their ids, or as grid rows; both go through the
    // same append().
    if (!read.ids.isEmpty()) {
        for (int k = 0; k < read.ids.size(); ++k)
            texts.append([&read, k](int column) {
                // A missing column or a short one gives a null value, hence an empty text, so
                // every scenario still gets an entry in each vector.
                if (column >= read.values.size() || k >= read.values.at(column).size())
                    return QVariant();
                return read.values.at(column).at(k);
            });
    } else {
        for (const ZylGridRow &row : inputs.scenarios)
            texts.append([&row](int column) { return zylGridValue(row, column); });
    }
    scenarioColumns.clear();
    scenarioColumns.insert(kDanger, texts.danger);
    scenarioColumns.insert(kSysteme, texts.systeme);
    scenarioColumns.insert(kConseq, texts.conseq);
    scenarioColumns.insert(kGi, texts.gi);
    scenarioColumns.insert(kVi, texts.vi);
    scenarioColumns.insert(kCi, texts.ci);
    scenarioColumns.insert(kP, texts.p);
    scenarioColumns.insert(kE, texts.e);
    scenarioColumns.insert(kGr, texts.gr);
    scenarioColumns.insert(kVr, texts.vr);
    scenarioColumns.insert(kCr, texts.cr);

    // Row 0 holds likelihood 5: read from the last row so that index V-1 is likelihood V.
    QVector<int> byGravity[5];
    for (int r = inputs.acceptabilite.size() - 1; r >= 0; --r)
        for (int g = 1; g <= 5; ++g)
            byGravity[g - 1].append(zylGridValue(inputs.acceptabilite.at(r), g).toInt());
    // All five keys are written even when the grid has no rows; their lists are then empty and
    // buildCriticityTable() reads class 0 from them.
    acceptabilityByGravity.clear();
    for (int g = 1; g <= 5; ++g)
        acceptabilityByGravity.insert(QStringLiteral("G%1").arg(g), byGravity[g - 1]);

    // Rebuilt at every compute: labels of a former compute or of another
    // analysis never stand in for missing ones.
    effortValues.clear();
    effortUncertainties.clear();
    lossValues.clear();
    lossUncertainties.clear();
    // The three grids share the four maps, so a label found in a later grid replaces the same
    // label of an earlier one. Column 1 is the label, 2 the loss uncertainty, 3 to 5 the loss per
    // level, 6 the effort uncertainty and 7 to 9 the effort per level. Each row writes all four
    // maps, which therefore have the same labels.
    for (const ZylGrid *grid : {&inputs.perteEffortDanger, &inputs.perteEffortSysteme, &inputs.perteEffortGravite}) {
        for (const ZylGridRow &row : *grid) {
            const QString label = cellText(row, 1);
            effortValues.insert(label, {zylGridValue(row, 7), zylGridValue(row, 8), zylGridValue(row, 9)});
            effortUncertainties.insert(label, {zylGridValue(row, 6)});
            lossValues.insert(label, {zylGridValue(row, 3), zylGridValue(row, 4), zylGridValue(row, 5)});
            lossUncertainties.insert(label, {zylGridValue(row, 2)});
        }
    }
}

// Derives the frontiers and the first likelihood of classes 2 and 3 from acceptabilityByGravity,
// which must be loaded before. Cells are listed by gravity, then by rising likelihood, and the
// scans below depend on that order.
void ZylResultsEngine::buildCriticityTable()
{
    struct Cell
    {
        int g, v, c, rm;
    };
    QVector<Cell> cells;
    const int gravities = acceptabilityByGravity.size();
    for (int g = 1; g <= gravities; ++g) {
        const QVector<int> column = acceptabilityByGravity.value(QStringLiteral("G%1").arg(g));
        for (int v = 1; v <= 5; ++v)
            cells.append({g, v, column.value(v - 1, 0), g * v});
    }

    // best2 ends as the smallest class-2 product. best1 is the largest class-1 product that was
    // below best2 as known when its cell was reached, so reordering the cells can change it.
    int best2 = 1000, best1 = 0;
    for (const Cell &cell : qAsConst(cells)) {
        if (cell.c == 2 && cell.rm < best2)
            best2 = cell.rm;
        else if (cell.c == 1 && cell.rm > best1 && cell.rm < best2)
            best1 = cell.rm;
    }
    // top2 ends as the largest class-2 product; best3 takes only class-3 products below the top2
    // found so far.
    int top2 = 0, best3 = 0;
    for (const Cell &cell : qAsConst(cells)) {
        if (cell.c == 2 && cell.rm > top2)
            top2 = cell.rm;
        else if (cell.c == 3 && cell.rm > best3 && cell.rm < top2)
            best3 = cell.rm;
    }
    // With class 1 below product 5, class 2 from 5 to 12 and class 3 above, best1 is 4, best3
    // stays 0 and top2 is 12, giving frontiers 4 and 12. Without a class-2 cell the second
    // frontier is 0 and the first is the largest class-1 product, or 1000 if there is none either.
    rmClassFrontiers.clear();
    rmClassFrontiers.append(best1 != 0 ? best1 : best2);
    rmClassFrontiers.append(best3 != 0 ? best3 : top2);

    firstClass2Likelihood = QVector<int>(5, 5);
    firstClass3Likelihood = QVector<int>(5, 5);
    for (const Cell &cell : qAsConst(cells)) {
        if (!within(cell.g, 1, 5))
            continue;
        QVector<int> *first = cell.c == 2 ? &firstClass2Likelihood : cell.c == 3 ? &firstClass3Likelihood : nullptr;
        // The stored value is v-1, so once a likelihood is found no higher one passes the test.
        // With the default 5, a first match at v = 3 stores 2. The <= matters for v = 5, which
        // must still replace the default, giving 4.
        if (first && cell.v <= (*first)[cell.g - 1])
            (*first)[cell.g - 1] = cell.v - 1;
    }
}

// Goes through the scenarios once, filling the count matrices directly and the categories through
// update(), then converts the categories to variant lists at the end. Needs the containers filled
// by loadInputs().
void ZylResultsEngine::computeStatistics()
{
    categoryStatistics.clear();
    m_dangerCodes.clear();
    giGrCounts = zeros(5, 5);
    viVrCounts = zeros(5, 5);
    initialClassRmCounts = zeros(3, 25);
    residualClassRmCounts = zeros(3, 25);

    // The variants are converted once per label here, so the scenario loop works on plain doubles.
    // Walking effortValues alone is enough, as loadInputs() writes the four maps together.
    QHash<QString, LevelValues> levels;
    levels.reserve(effortValues.size());
    for (auto it = effortValues.constBegin(); it != effortValues.constEnd(); ++it) {
        LevelValues &l = levels[it.key()];
        for (int i = 0; i < 3; ++i)
            l.effort[i] = valueAt(it.value(), i);
        l.effortUncertainty = valueAt(effortUncertainties.value(it.key()), 0);
        const QVector<QVariant> loss = lossValues.value(it.key());
        for (int i = 0; i < 3; ++i)
            l.loss[i] = valueAt(loss, i);
        l.lossUncertainty = valueAt(lossUncertainties.value(it.key()), 0);
    }

    const QVector<QString> danger = scenarioColumns.value(kDanger);
    const QVector<QString> systeme = scenarioColumns.value(kSysteme);
    const QVector<QString> conseq = scenarioColumns.value(kConseq);
    const QVector<QString> gi = scenarioColumns.value(kGi);
    const QVector<QString> vi = scenarioColumns.value(kVi);
    const QVector<QString> ci = scenarioColumns.value(kCi);
    const QVector<QString> gr = scenarioColumns.value(kGr);
    const QVector<QString> vr = scenarioColumns.value(kVr);
    const QVector<QString> cr = scenarioColumns.value(kCr);
    const QVector<QString> p = scenarioColumns.value(kP);
    const QVector<QString> e = scenarioColumns.value(kE);

    // Every scenario names up to three categories; most share them.
    QVector<Category> categories;
    // keys[i] is the text of categories[i], and indexOf leads from the text back to i. The three
    // must grow together.
    QVector<QString> keys;
    QHash<QString, int> indexOf;
    // Only a first reservation, not a limit: 1000 scenarios reserve 3000 places, and beyond 4096
    // the containers grow as needed.
    const int expected = qMin(danger.size() * 3, 4096);
    categories.reserve(expected);
    keys.reserve(expected);
    indexOf.reserve(expected);
    // Finds or creates the category of a text. Positions are kept rather than pointers, because
    // append() may move the categories in memory. An empty text is a key like another.
    const auto update = [&](const QString &key, const Scenario &s, bool dangerOrSystem) {
        const auto found = indexOf.constFind(key);
        if (found != indexOf.constEnd()) {
            apply(categories[*found], false, s, dangerOrSystem);
            return;
        }
        indexOf.insert(key, categories.size());
        keys.append(key);
        categories.append(Category());
        apply(categories.last(), true, s, dangerOrSystem);
    };

    // The columns come from one load pass and have one length; a shorter one reads as empty.
    const QString none;
    // Returns a reference to avoid copying a text per read, so none has to outlive the loop.
    const auto at = [&none](const QVector<QString> &column, int k) -> const QString & {
        return k < column.size() ? column.at(k) : none;
    };
    // The danger column sets the number of scenarios, which is why it is read with at() directly
    // while the others go through the bounds check.
    const int n = danger.size();
    for (int k = 0; k < n; ++k) {
        Scenario s;
        s.gi = number(at(gi, k));
        s.vi = number(at(vi, k));
        s.ci = number(at(ci, k));
        s.gr = number(at(gr, k));
        s.vr = number(at(vr, k));
        s.cr = number(at(cr, k));
        s.e = number(at(e, k));
        s.p = number(at(p, k));
        s.ri = saturated(qint64(s.gi) * s.vi);
        s.rr = saturated(qint64(s.gr) * s.vr);
        // A residual value outside its scale (9, -1...) can still make a product
        // within 1..25: such a pair counts in no residual series.
        s.residual = within(s.gr, 1, 5) && within(s.vr, 1, 5) && within(s.cr, 1, 3);

        QString label;
        // The cost mode chooses which text finds the loss and effort row: system, danger or
        // initial gravity, where a Gi of "4" looks up "G4". Any other mode skips the lookup,
        // leaving costs at 0.
        if (costMode == 0)
            label = at(systeme, k);
        else if (costMode == 1)
            label = danger.at(k);
        else if (costMode == 2)
            label = QLatin1Char('G') + at(gi, k);
        // A label without a row adds 0.
        const auto found = costMode >= 0 && costMode <= 2 ? levels.constFind(label) : levels.constEnd();
        if (found != levels.constEnd()) {
            // Effort level 2 reads index 1. A level outside 1..3 leaves value and uncertainty at
            // 0, and the loss is looked up independently by its own level.
            if (within(s.e, 1, 3)) {
                s.effort = found->effort[s.e - 1];
                s.effortUncertainty = found->effortUncertainty;
            }
            if (within(s.p, 1, 3)) {
                s.loss = found->loss[s.p - 1];
                s.lossUncertainty = found->lossUncertainty;
            }
        }

        // Values outside their scale count nowhere.
        if (s.gr != 0 && within(s.gi, 1, 5) && within(s.gr, 1, 5))
            ++giGrCounts[s.gi - 1][s.gr - 1];
        if (s.gr != 0 && within(s.vi, 1, 5) && within(s.vr, 1, 5))
            ++viVrCounts[s.vi - 1][s.vr - 1];
        // Class 2 with product 12 is counted at [1][11]; the checks keep both indexes inside the 3
        // x 25 matrix.
        if (within(s.ci, 1, 3) && within(s.ri, 1, 25))
            ++initialClassRmCounts[s.ci - 1][s.ri - 1];
        if (s.residual)
            ++residualClassRmCounts[s.cr - 1][s.rr - 1];

        // The flag is true for danger and system, which feed "spcInit", and false for the
        // consequence.
        update(danger.at(k), s, true);
        update(at(systeme, k), s, true);
        update(at(conseq, k), s, false);
    }

    // Done after the loop, when sums are final: means() must divide by the complete scenario
    // count.
    for (int i = 0; i < categories.size(); ++i)
        categoryStatistics.insert(keys.at(i), series(categories.at(i)));
    for (const QString &code : danger)
        m_dangerCodes.insert(code);
}
