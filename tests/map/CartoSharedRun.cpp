/*
 * Plays a list of actions on several pages that share one stored map, and checks the database and
 * the pages against the rules worked out by CartoSharedMerge. prepare() fills the database, the
 * constructor reads it and loads the sessions, and run() takes the actions one by one before
 * closing every session. Before a save the outcome is computed from m_stored, the last map both
 * sides agreed on; then the page acts, and checkStored() reads the database again and replaces
 * m_stored only if it matches. The first problem is kept by fail(), and each step returns false up
 * to run().
 */
#include "CartoSharedRun.h"

#include "CartoPageFixture.h"
#include "CartoSharedMerge.h"
#include "CartoSharedSession.h"
#include "ZylBddConnection.h"
#include "ZylBddIndexDangerManager.h"
#include "ZylBddIndexSystemeManager.h"
#include "ZylBddScenarioRecords.h"
#include "ZylBddStatus.h"
#include "ZylCartoScenarioDialog.h"
#include "ZylScenarioHierarchicalController.h"

#include <QApplication>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>

namespace {

// The first 13 scenarios start tied to a cell and the other three do not, so a chooser dialog has
// both kinds to offer.
const int kScenarios = 16;
const int kTied = 13;
const CartoSharedMap::Cell kUntied(0, 0);
// The sizes the page gives a line without a size record.
const int kWidthWithoutRecord = 100;
const int kHeightWithoutRecord = 30;

// Answers at once, while it lives, the boxes a scenario dialog opens by
// itself (its cell gone, a failed read), and keeps their texts.
class BoxTaker
{
public:
    // A modal box holds up the code that opened it until it is answered. The timer still fires
    // inside the box's own event loop, which is what lets a test without a user go on.
    BoxTaker()
    {
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            // Only a message box in front is answered; the scenario dialog itself is not one and
            // stays open for the test.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                m_texts << box->text();
                box->accept();
            }
        });
        // With an interval of 0 the timer fires each time the event loop has nothing else to
        // handle.
        m_poll.start(0);
    }
    const QStringList &texts() const { return m_texts; }

private:
    QTimer m_poll;
    QStringList m_texts;
};

// One text that says so is enough. The words are those the user reads, so rewording them in the
// application means changing them here.
bool saysGone(const QStringList &texts)
{
    for (const QString &text : texts)
        if (text.contains(QStringLiteral("n'est plus dans la cartographie enregistrée")))
            return true;
    return false;
}

} // namespace

// What the rules foresee for one save. expect() fills it before the page acts, because the save
// changes both the page and the store, and settle() compares. As it starts out it describes a save
// with nothing to write: no question, and a return value of true.
struct CartoSharedRun::Expected
{
    bool writes = false;  // the page has changes to write
    bool asks = false;
    bool written = false; // its changes are stored
    bool reloads = false; // by the user's answer
    bool done = true;     // what the save returns
    int dropped = 0;
    int droppedChanges = 0; // without the ties of emptied cells
    QStringList untiedNames; // those ties as the page names them
    QStringList clashes;
    QStringList clashNames; // as the question names them
    CartoSharedMap stored; // once saved
    // From a line's number on the page to the number it is stored under, for lines an undo brought
    // back.
    QHash<int, int> renamed;
    QVector<CartoSharedTie> untiedByLines;
    QVector<QVector<CartoSharedTie>> stepsUntied;
};

bool CartoSharedRun::prepare(int idAnalyse, quint32 seed, bool recordless)
{
    // The same seed gives the same ties, so a failing run can be played again.
    QRandomGenerator random(seed);
    {
        TestPage page;
        if (!page.populateFromBdd())
            return false;
        // Rows and columns 0 to 2 are the bands; the cells past them get their own place as text,
        // such as "5.7", so a cell that ends up on the wrong line can be told by its content.
        ZylCartoMainTable *grid = page.cartoTable();
        for (int r = 3; r < grid->rowCount(); ++r)
            for (int c = 3; c < grid->columnCount(); ++c)
                grid->item(r, c)->setText(QStringLiteral("%1.%2").arg(r).arg(c));
        grid->item(5, 6)->setText(QStringLiteral("1"));
        grid->item(9, 4)->setText(QStringLiteral("2"));
        setNotes(grid, 7, 7, {QStringLiteral("lue")});
        // Formats and notes that every move, merge and save must carry.
        setNotes(grid, 6, 5, {QString(), QStringLiteral("sous"), QStringLiteral("item"), QStringLiteral("sit")});
        QFont bold = grid->font();
        bold.setBold(true);
        for (const QPoint &at : {QPoint(4, 4), QPoint(8, 6), QPoint(11, 9)}) {
            QTableWidgetItem *cell = grid->itemOrCreate(at.x(), at.y());
            cell->setData(Qt::FontRole, bold);
            cell->setData(Qt::ForegroundRole, QBrush(QColor(QStringLiteral("#aa2200"))));
            cell->setData(ZylExtendedItem::FillColorRole, QColor(QStringLiteral("#ddeeff")));
            cell->setData(Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignVCenter));
            cell->setData(ZylExtendedItem::BorderTopRole, true);
            cell->setData(ZylExtendedItem::BorderWidthRole, 2.0f);
        }
        // The map has to be in the database before dropLastRecords() can take records away from
        // it.
        if (!page.writeMap())
            return false;
        // The database then opened again, as maps of older writers now come.
        if (recordless
            && !(dropLastRecords(idAnalyse, seed, grid->rowCount(), grid->columnCount())
                 && ZylBddConnection::initDatabase()))
            return false;
    }
    for (int i = 0; i < kScenarios; ++i) {
        QVariantMap tie;
        // Rows are drawn from 3 to 14 and columns from 3 to 12, past the bands. Nothing prevents
        // two scenarios from drawing the same cell, so counts above one can occur.
        if (i < kTied)
            tie = {{"assoCartoRow", 3 + random.bounded(12)}, {"assoCartoColumn", 3 + random.bounded(10)}};
        if (StoreFixture::scenario(idAnalyse, tie, i) < 0)
            return false;
    }
    return true;
}

// Some maps keep no size record for their last rows or columns, as an
// older writer left them, until the next opening gives them theirs. Drawn
// apart from the map's ties, which stay as they were.
bool CartoSharedRun::dropLastRecords(int idAnalyse, quint32 seed, int rows, int columns)
{
    QRandomGenerator random(seed ^ 0x5a17u);
    // One time in two the last one to five rows lose their record, and one time in three the last
    // one to four columns. From 15 rows, 10 to 14 records are left. Otherwise the full count is
    // kept, and the deletion below matches nothing.
    const int rowsLeft = random.bounded(2) == 0 ? rows - 1 - int(random.bounded(5u)) : rows;
    const int columnsLeft = random.bounded(3) == 0 ? columns - 1 - int(random.bounded(4u)) : columns;
    const auto drop = [idAnalyse](const char *table, int left) {
        QSqlQuery query(QDjango::database());
        // Table and column names cannot be bound as values, so they go into the text, while the
        // analysis and the limit are bound. Positions count from 0: a limit of 12 on 15 rows
        // removes 12, 13 and 14.
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 >= ?")
                          .arg(StoreFixture::q(table), StoreFixture::q("analyse_id"), StoreFixture::q("position")));
        query.addBindValue(idAnalyse);
        query.addBindValue(left);
        return query.exec();
    };
    return drop("zylbddcartovheader", rowsLeft) && drop("zylbddcartohheader", columnsLeft);
}

CartoSharedRun::CartoSharedRun(int idAnalyse, int sessions)
    : m_idAnalyse(idAnalyse)
{
    // With no expected map to borrow from, each line gets a fresh number. If the read fails there
    // are no sessions, and the failure it left makes run() stop at once.
    if (!readStored(&m_stored, nullptr))
        return;
    for (int i = 0; i < sessions; ++i) {
        m_sessions.push_back(std::make_unique<CartoSharedSession>(i));
        // A failed load is only noted here; run() looks at the failure before it plays anything.
        if (!m_sessions.back()->load(m_stored))
            fail(QStringLiteral("session %1 did not load the map").arg(i));
    }
}

CartoSharedRun::~CartoSharedRun() = default;

bool CartoSharedRun::fail(const QString &problem)
{
    // Later problems often follow from the first one, so the first is kept. Returning false lets
    // callers report and leave in one statement.
    if (m_failure.isEmpty())
        m_failure = problem;
    return false;
}

bool CartoSharedRun::run(const QVector<CartoSharedAction> &actions)
{
    if (!m_failure.isEmpty())
        return false;
    for (const CartoSharedAction &action : actions) {
        // Noted before it is played, so after a failure the last entry is the action that failed.
        // Some steps add the scenario they picked to this entry.
        m_done << action.text();
        if (!step(action))
            return false;
    }
    return close();
}

bool CartoSharedRun::close()
{
    // Sessions close one after the other, and each expectation is computed on the store the
    // previous one left, since closing may save.
    while (!m_sessions.empty()) {
        CartoSharedSession &session = *m_sessions.front();
        // This reference ends with the erase below, so whatever is needed from the session is
        // taken before it.
        m_done << QStringLiteral("s%1 closed").arg(session.number());
        // Where it would ask, nothing is written.
        const Expected expected = expect(session, CartoSharedAction::Cancel);
        // The spy has to listen before the session is destroyed, as that is when its messages are
        // sent.
        QSignalSpy told(ZylBddStatus::instance(), &ZylBddStatus::problemFound);
        m_sessions.erase(m_sessions.begin());
        if (!checkStored(expected.stored))
            return false;
        // Nobody is left to answer: what was not written, or dropped, is told all the same.
        QStringList texts;
        for (const QList<QVariant> &signal : qAsConst(told))
            texts << signal.at(1).toString();
        // Messages are joined with a blank line, so the part after the last blank line, checked
        // below as a question, is where the clashes are named.
        const QString said = texts.join(QStringLiteral("\n\n"));
        if (expected.asks && !said.contains(QStringLiteral("n'ont pas été enregistrées")))
            return fail(QStringLiteral("a closing session did not write its changes, without a word: %1")
                            .arg(expected.clashes.join(QStringLiteral("; "))));
        // What it could not write is named as a question would name it.
        if (expected.asks && !checkQuestion(said.section(QStringLiteral("\n\n"), -1), expected))
            return false;
    }
    return true;
}

bool CartoSharedRun::step(const CartoSharedAction &action)
{
    // The action's session number wraps around: with 3 sessions, number 7 goes to session 1. There
    // must be at least one session.
    CartoSharedSession &session = *m_sessions.at(size_t(action.session) % m_sessions.size());
    switch (action.kind) {
    case CartoSharedAction::Save:
    case CartoSharedAction::AutoSave:
        return save(session, action);
    case CartoSharedAction::Tie:
    case CartoSharedAction::Untie:
    case CartoSharedAction::See:
    case CartoSharedAction::Editor:
        return dialog(session, action);
    case CartoSharedAction::DeleteScenario:
        return deleteScenario(action);
    default:
        break;
    }
    QString problem;
    // Other actions only touch the session's page, so the store is not read again. The line
    // counter is shared by all sessions, so that a line added in one cannot get the number of a
    // line added in another.
    if (!session.run(action, &m_nextLine, &problem))
        return fail(problem);
    return true;
}

// ---------------------------------------------------------------- the store

bool CartoSharedRun::readStored(CartoSharedMap *stored, const CartoSharedMap *expected)
{
    // Turns the stored places into line numbers that stay the same from one reading to the next.
    // The expected map, if given, only lends its numbers to lines not known yet; the contents are
    // what the database holds.
    bool cellsRead = false;
    const ZylBddCartoManager::CartoGrid grid = ZylBddCartoManager::getCartoCells(m_idAnalyse, &cellsRead);
    // Cells may lie past the last size record, so the number of lines is the larger of the records
    // and the places reached by cells.
    int rowsReached = 0;
    int columnsReached = 0;
    for (const QVector<ZylCartoCell> &line : grid) {
        for (const ZylCartoCell &cell : line) {
            rowsReached = qMax(rowsReached, cell.row() + 1);
            columnsReached = qMax(columnsReached, cell.column() + 1);
        }
    }
    // A line past the size records is known by its place, as the page
    // knows it; once a save gives it a record it is still the same line.
    const auto lines = [&](const QVector<ZylCartoHeaderSize> &sizes, int reached, const QVector<int> *wanted,
                           QHash<qint64, int> *known, QVector<int> *out, bool widths) {
        // A number is looked for in three ways: by the record's id as known from the last reading,
        // then from the expected map at the same place, and last from the counter. A stored line
        // therefore keeps its number when lines are inserted above it.
        QHash<qint64, int> now;
        for (int k = 0; k < qMax(sizes.size(), reached); ++k) {
            const bool record = k < sizes.size();
            // A place without a record gets a negative key of its own, -1 for place 0 and -13 for
            // place 12, to stay apart from the ids of records.
            const qint64 id = record ? sizes.at(k).id() : -1 - k;
            int line = known->value(id);
            const int candidate = wanted ? wanted->value(k) : 0;
            // An expected number is taken for a line that was not stored before, or that was known
            // only by its place and may just have got its record. A line that had a record should
            // have been found by its id; taking its number here would hide that it was deleted and
            // stored anew.
            if (line == 0 && candidate != 0 && (!m_everStored.contains(candidate) || m_byPlace.contains(candidate))
                && !out->contains(candidate))
                line = candidate;
            // A line the expected map does not account for gets a number foreign to it, so
            // checkStored() sees it as a difference.
            if (line == 0)
                line = m_nextLine++;
            now.insert(id, line);
            out->append(line);
            if (record)
                m_byPlace.remove(line);
            else
                m_byPlace.insert(line);
            stored->sizes.insert(line, !record ? (widths ? kWidthWithoutRecord : kHeightWithoutRecord)
                                       : widths ? sizes.at(k).width()
                                                : sizes.at(k).height());
            // Positions must run from 0 without a gap or a repeat. The reading goes on after this
            // failure, and the last line of readStored() returns false for it.
            if (record && sizes.at(k).position() != k)
                fail(QStringLiteral("the stored line L%1 is at %2, position %3").arg(line).arg(k).arg(sizes.at(k).position()));
        }
        *known = now;
        // This set only grows, and lines deleted since stay in it: that is how expect() tells a
        // line brought back by an undo from a new one.
        m_everStored.unite(QSet<int>(out->cbegin(), out->cend()));
    };
    bool rowsRead = false;
    bool columnsRead = false;
    // Both axes draw from the same counter, which keeps row and column numbers apart, as
    // CartoSharedMerge needs.
    lines(ZylBddCartoManager::getCartoVheaders(m_idAnalyse, &rowsRead), rowsReached,
          expected ? &expected->rows : nullptr, &m_rowLines, &stored->rows, false);
    lines(ZylBddCartoManager::getCartoHheaders(m_idAnalyse, &columnsRead), columnsReached,
          expected ? &expected->columns : nullptr, &m_columnLines, &stored->columns, true);
    for (const QVector<ZylCartoCell> &line : grid) {
        for (const ZylCartoCell &cell : line) {
            // A place outside the lists reads as 0, which is no line. A second cell at the same
            // place is refused too, as it would silently replace the first in the hash.
            const CartoSharedMap::Cell at(stored->rows.value(cell.row()), stored->columns.value(cell.column()));
            if (at.first == 0 || at.second == 0 || stored->cells.contains(at))
                return fail(QStringLiteral("a stored cell at %1, %2 is past the lines or there twice")
                                .arg(cell.row())
                                .arg(cell.column()));
            stored->cells.insert(at, CartoSharedMap::contentOf(cell));
        }
    }
    bool spansRead = false;
    // X counts columns and Y counts rows. The bounds are tested before at() is used, and a span of
    // a single cell is left out because it merges nothing.
    for (const ZylCartoSpanRect &span : ZylBddCartoManager::getCartoSpans(m_idAnalyse, &spansRead)) {
        if (!span.liesWithin(stored->rows.size(), stored->columns.size()))
            return fail(QStringLiteral("a stored block is past the lines"));
        if (span.topLeftX() != span.bottomRightX() || span.topLeftY() != span.bottomRightY())
            stored->blocks.insert({stored->rows.at(span.topLeftY()), stored->columns.at(span.topLeftX()),
                                   stored->rows.at(span.bottomRightY()), stored->columns.at(span.bottomRightX())});
    }
    if (!rowsRead || !columnsRead || !cellsRead || !spansRead)
        return fail(QStringLiteral("the stored map was not read"));
    // The failure is looked at again for a wrong position noted while numbering the lines, which
    // did not stop the reading.
    return readTies(stored) && m_failure.isEmpty();
}

bool CartoSharedRun::readTies(CartoSharedMap *stored)
{
    // Ties are read straight from the scenario table, where a cell is stored by its places; the
    // lines read before turn those places into line numbers, so rows and columns must already be
    // in the map.
    QSqlQuery query(QDjango::database());
    query.prepare(QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = ?")
                      .arg(StoreFixture::q("id"), StoreFixture::q("assoCartoRow"), StoreFixture::q("assoCartoColumn"),
                           StoreFixture::q("zylbddscenario"), StoreFixture::q("analyse_id")));
    query.addBindValue(m_idAnalyse);
    if (!query.exec())
        return fail(QStringLiteral("the ties were not read: ") + query.lastError().text());
    while (query.next()) {
        // Read as 64-bit numbers, so the range test below judges the value as it is stored, before
        // anything is cut down to an int.
        const qint64 row = query.value(1).toLongLong();
        const qint64 column = query.value(2).toLongLong();
        CartoSharedMap::Cell cell = kUntied;
        // Untied means -1 in both columns. A -1 in only one of them, such as -1 and 4, is no valid
        // state and fails as past the map.
        if (row != -1 || column != -1) {
            cell = {stored->rows.value(int(row), -1), stored->columns.value(int(column), -1)};
            if (row < 0 || column < 0 || row >= stored->rows.size() || column >= stored->columns.size())
                return fail(QStringLiteral("scenario %1 is tied to %2, %3, past the map")
                                .arg(query.value(0).toInt())
                                .arg(row)
                                .arg(column));
        }
        // Untied scenarios are entered too, which makes the keys of this hash the full list of the
        // analysis' scenarios, as scenarioIds() expects.
        stored->ties.insert(query.value(0).toInt(), cell);
    }
    return true;
}

QVector<int> CartoSharedRun::scenarioIds() const
{
    // Sorted because a hash has no fixed order, and picks by index must find the same scenario
    // when a run is played again.
    QVector<int> ids(m_stored.ties.keyBegin(), m_stored.ties.keyEnd());
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool CartoSharedRun::checkStored(const CartoSharedMap &expected)
{
    // Read with the expected map at hand so that lines just stored take the numbers foreseen for
    // them; without it each would differ by its number alone.
    CartoSharedMap stored;
    if (!readStored(&stored, &expected))
        return false;
    const QStringList differences = stored.differencesFrom(expected);
    if (!differences.isEmpty())
        return fail(QStringLiteral("the stored map differs:\n  ") + differences.join(QStringLiteral("\n  ")));
    // Replaced only after a match, so m_stored stays the last map that was checked when something
    // differs.
    m_stored = stored;
    return true;
}

bool CartoSharedRun::checkIndexes()
{
    const int band = 3;
    // A danger on column 0 of a row, a system on row 0 of a column: the
    // text of the block that holds it.
    const auto names = [this, band](bool dangers) {
        // Builds the list the store should hold, in the order of the lines. A merged block answers
        // for each line it covers, and its text is entered once: rows 3 to 5 merged in column 0
        // give one danger. Empty texts give no entry.
        QStringList texts;
        const int count = dangers ? m_stored.rows.size() : m_stored.columns.size();
        for (int i = band; i < count; ++i) {
            // The rectangle holds places, with columns across and rows down, so its top is looked
            // up among the rows and its left among the columns.
            const QRect block = dangers ? m_stored.blockAt(i, 0) : m_stored.blockAt(0, i);
            const QString text = CartoSharedMap::textOf(
                m_stored.cell(m_stored.rows.value(block.top()), m_stored.columns.value(block.left())));
            if (!text.isEmpty() && !texts.contains(text))
                texts << text;
        }
        return texts;
    };
    const auto stored = [](const ZylGrid &grid) {
        QStringList texts;
        // The text is in the second cell; value() gives an empty one for a shorter row, which then
        // shows up as a difference.
        for (const QVector<ZylCell> &row : grid)
            texts << row.value(1).value().toString();
        return texts;
    };
    const QStringList dangers = stored(ZylBddIndexDangerManager::getIndexDanger(m_idAnalyse));
    const QStringList systems = stored(ZylBddIndexSystemeManager::getIndexSysteme(m_idAnalyse));
    // Compared as lists, so the order must match as well as the texts.
    if (dangers == names(true) && systems == names(false))
        return true;
    return fail(QStringLiteral("the index lists are not those of the stored map's bands:\n"
                               "  dangers %1, expected %2\n  systems %3, expected %4")
                    .arg(dangers.join(QLatin1Char('|')), names(true).join(QLatin1Char('|')),
                         systems.join(QLatin1Char('|')), names(false).join(QLatin1Char('|'))));
}

// After any answer the page shows what is stored.
bool CartoSharedRun::checkShown(CartoSharedSession &session)
{
    // Ties are taken out of this comparison; checkCounts() looks at how the page shows them.
    CartoSharedMap expected = m_stored;
    expected.ties.clear();
    const QStringList differences = session.shown().differencesFrom(expected);
    if (!differences.isEmpty())
        return fail(QStringLiteral("session %1 shows another map than the stored one:\n  ").arg(session.number())
                    + differences.join(QStringLiteral("\n  ")));
    return true;
}

// Each situation cell shows how many scenarios are tied to it (-1 for none).
bool CartoSharedRun::checkCounts(CartoSharedSession &session)
{
    const CartoSharedMap shown = session.shown();
    const ZylCartoMainTable &grid = session.grid();
    const int band = 3;
    for (int r = band; r < shown.rows.size() && r < grid.rowCount(); ++r) {
        for (int c = band; c < shown.columns.size() && c < grid.columnCount(); ++c) {
            // The count expected comes from the stored ties, found by line numbers, since the page
            // and the store may be compared after lines have moved.
            const int tied = m_stored.tiedAt(CartoSharedMap::Cell(shown.rows.at(r), shown.columns.at(c))).size();
            const QTableWidgetItem *item = grid.item(r, c);
            const QVariant data = item ? item->data(ZylExtendedItem::PageIntRole) : QVariant();
            // None shows nothing, whether held as -1 or 0.
            const int count = data.isValid() ? qMax(data.toInt(), 0) : 0;
            if (count != tied)
                return fail(QStringLiteral("session %1 counts %2 scenario(s) on %3, %4 are tied there")
                                .arg(session.number())
                                .arg(count)
                                .arg(m_stored.cellName(CartoSharedMap::Cell(shown.rows.at(r), shown.columns.at(c))))
                                .arg(tied));
        }
    }
    return true;
}

// ---------------------------------------------------------------- saves

CartoSharedRun::Expected CartoSharedRun::expect(CartoSharedSession &session, CartoSharedAction::Answer answer)
{
    // Must run before the page saves, as it reads the page's unsaved map and the store as it still
    // is. It also moves the line counter on when lines were brought back, so it is called once for
    // a save.
    Expected expected;
    const CartoSharedMap mine = session.shown();
    QSet<int> broughtBack;
    // A line absent from the map the session started from, yet stored at some time, can only be
    // back through an undo of a deletion already saved. One that was never stored is a plain new
    // line.
    for (const QVector<int> *axis : {&mine.rows, &mine.columns})
        for (int line : *axis)
            if (!session.base().rows.contains(line) && !session.base().columns.contains(line)
                && m_everStored.contains(line))
                broughtBack.insert(line);
    const CartoSharedMerge merge(session.base(), mine, m_stored, session.untiedByLines(), session.steps(),
                                 broughtBack);
    // The early returns below all leave the store as it is, and rely on this copy.
    expected.stored = m_stored;
    expected.writes = merge.hasChanges();
    if (!expected.writes)
        return expected;
    expected.asks = merge.asks();
    expected.clashes = merge.clashes();
    expected.clashNames = merge.clashNames();
    // A cancelled question leaves the page's changes unsaved, and saveToBdd() must then return
    // false. A reload also writes nothing, but counts as done.
    if (expected.asks && answer == CartoSharedAction::Cancel) {
        expected.done = false;
        return expected;
    }
    if (expected.asks && answer == CartoSharedAction::Reload) {
        expected.reloads = true;
        return expected;
    }
    expected.written = true;
    expected.dropped = merge.dropped() + merge.tiesOfEmptiedCells();
    expected.droppedChanges = merge.dropped();
    // Only clashOnTie() starts a name with these words. This takes in ties on lines the page
    // deleted as well as those on emptied cells, while the count above adds only the latter.
    for (const QString &name : merge.clashNames())
        if (name.startsWith(QStringLiteral("le scénario ")))
            expected.untiedNames << name;
    expected.stored = merge.written();
    expected.untiedByLines = merge.untiedByLines();
    expected.stepsUntied = merge.stepsUntied();
    // A line the page brings back is stored anew: another line for the others.
    for (int line : qAsConst(broughtBack))
        expected.renamed.insert(line, m_nextLine++);
    expected.stored.rename(expected.renamed);
    return expected;
}

bool CartoSharedRun::settle(CartoSharedSession &session, const Expected &expected, int questionsBefore,
                            int toldBefore)
{
    // Counted from before the save: one question at most, however many things clashed, because a
    // single question names them together.
    const int asked = session.questions() - questionsBefore;
    m_questions += asked;
    if (asked != (expected.asks ? 1 : 0))
        return fail(QStringLiteral("session %1 asked %2 question(s), the rules ask %3: %4%5")
                        .arg(session.number())
                        .arg(asked)
                        .arg(expected.asks ? 1 : 0)
                        .arg(expected.clashes.isEmpty() ? QStringLiteral("nothing clashed")
                                                        : expected.clashes.join(QStringLiteral("; ")),
                             asked > 0 ? QStringLiteral("\n  the page asked about: ") + session.lastQuestion()
                                       : QString()));
    if (asked > 0 && !checkQuestion(session.lastQuestion(), expected))
        return false;
    // Counts each save that had something to write, including those the user then cancelled or
    // answered by a reload.
    if (expected.writes)
        ++m_saves;
    // Copied now because checkStored() replaces m_stored, and the session needs the ties from both
    // before and after the save.
    const QHash<int, CartoSharedMap::Cell> tiesBefore = m_stored.ties;
    if (!checkStored(expected.stored))
        return false;
    if (expected.written && !checkIndexes())
        return false;
    // Comes after the store was checked, so the session learns its new starting map with the final
    // line numbers.
    if (expected.written)
        session.written(expected.untiedByLines, expected.stepsUntied, expected.renamed, m_stored, tiesBefore);
    // A page that read the map again counts every stored tie; one that
    // wrote only its own keeps the counts it had.
    const bool reread = expected.reloads || (expected.written && session.reloadedItself());
    if (reread)
        session.reloaded(m_stored);
    // What is dropped must be said, even if the wording is only checked in the next step.
    if (expected.written && expected.dropped > 0 && session.told() == toldBefore)
        return fail(QStringLiteral("session %1 dropped %2 change(s) or another's tie(s) without a word")
                        .arg(session.number())
                        .arg(expected.dropped));
    if (expected.written && !checkTold(session.toldSince(toldBefore), expected))
        return false;
    // After a cancelled save, or one with nothing to write, the page may rightly differ from the
    // store, so the two are compared only when it wrote or read again.
    return !(expected.written || expected.reloads) || (checkShown(session) && (!reread || checkCounts(session)));
}

// What a written save tells: the changes it dropped, by their count, and
// the scenarios it untied, each named as the question would name it.
bool CartoSharedRun::checkTold(const QString &told, const Expected &expected)
{
    const QString dropped = QStringLiteral("%1 modification(s) n'ont pas été enregistrées").arg(expected.droppedChanges);
    // Searched for without the number, so a message with a wrong count is caught as wrong and not
    // taken for a missing one.
    const bool saysDropped = told.contains(QStringLiteral(" modification(s) n'ont pas été enregistrées"));
    if (saysDropped != (expected.droppedChanges > 0) || (saysDropped && !told.contains(dropped)))
        return fail(QStringLiteral("the save told other dropped changes than the rules find (%1):\n  told: %2")
                        .arg(expected.droppedChanges)
                        .arg(told));
    const QString start = QStringLiteral("Ne sont plus associés à la cartographie : ");
    QStringList named;
    const int at = told.indexOf(start);
    // Without the sentence the list stays empty, which is right only when no tie was to be undone.
    if (at >= 0) {
        // The list ends at the next blank line, where another message may begin.
        QString text = told.mid(at + start.size()).section(QStringLiteral("\n\n"), 0, 0);
        text.chop(1); // its full stop
        // The page may add a text in brackets after a place, which the expected names lack: "la
        // ligne 4 (abc)" is compared as "la ligne 4".
        text.remove(QRegularExpression(QStringLiteral(" \\([^()]*\\)")));
        named = text.split(QStringLiteral(" ; "));
    }
    QStringList wanted = expected.untiedNames;
    // Both lists are sorted, as only the names matter and not their order; a name told twice must
    // still be expected twice.
    std::sort(named.begin(), named.end());
    std::sort(wanted.begin(), wanted.end());
    if (named == wanted)
        return true;
    return fail(QStringLiteral("the save told other untied scenarios than the rules find:\n  told: %1\n  expected: %2")
                    .arg(told, expected.untiedNames.join(QStringLiteral(" ; "))));
}

// A save the user cancelled leaves the page as it was: every edit, size,
// block and step of its history.
bool CartoSharedRun::checkKept(CartoSharedSession &session, const CartoSharedMap &before, int history,
                               const QString &after)
{
    // Also used after a dialog on a band cell, which must leave the page just as untouched; the
    // last argument only words the failure.
    const QStringList differences = session.shown().differencesFrom(before);
    if (!differences.isEmpty())
        return fail(QStringLiteral("session %1 changed its map with %2:\n  ").arg(session.number()).arg(after)
                    + differences.join(QStringLiteral("\n  ")));
    if (session.history() != history)
        return fail(QStringLiteral("session %1's history went from %2 to %3 with %4")
                        .arg(session.number())
                        .arg(history)
                        .arg(session.history())
                        .arg(after));
    return true;
}

// The question names the first five of what clashed, as the page shows
// them, and counts the others.
bool CartoSharedRun::checkQuestion(const QString &question, const Expected &expected)
{
    const QString start = QStringLiteral("Modifié des deux côtés : ");
    const int shown = 5;
    QString text = question;
    if (!text.startsWith(start) || !text.endsWith(QLatin1Char('.')))
        return fail(QStringLiteral("the question names nothing: %1").arg(question));
    // Cuts the opening words and the final full stop, both known to be there from the test above.
    text = text.mid(start.size(), text.size() - start.size() - 1);
    // Without the bands' texts, which the model does not name.
    text.remove(QRegularExpression(QStringLiteral(" \\([^()]*\\)")));
    QStringList named = text.split(QStringLiteral(" ; "));
    QStringList wanted = expected.clashNames;
    // With 7 clashes the question must end with "et 2 autre(s)"; with five or fewer there is no
    // such ending.
    const QString others = wanted.size() > shown ? QStringLiteral("et %1 autre(s)").arg(wanted.size() - shown) : QString();
    // takeLast() runs only when an ending is expected, and removes it so that names alone remain.
    // split() gives at least one entry, so there is one to take.
    bool right = others.isEmpty() || named.takeLast() == others;
    if (others.isEmpty()) {
        std::sort(named.begin(), named.end());
        std::sort(wanted.begin(), wanted.end());
        right = right && named == wanted;
    } else {
        // Which five are named is left open. Each must be among the expected ones, and removeOne()
        // uses up a name, so the same clash named twice does not pass for two.
        right = right && named.size() == shown;
        for (const QString &name : qAsConst(named))
            right = right && wanted.removeOne(name);
    }
    if (right)
        return true;
    return fail(QStringLiteral("the question names other clashes than the rules find:\n  asked: %1\n  expected: %2%3")
                    .arg(question, expected.clashNames.join(QStringLiteral(" ; ")),
                         others.isEmpty() ? QString() : QStringLiteral(" (five of them, and %1)").arg(others)));
}

bool CartoSharedRun::save(CartoSharedSession &session, const CartoSharedAction &action)
{
    // The page asks from inside saveToBdd(), so the answer has to be ready before the call.
    session.setAnswer(action.answer);
    const int questions = session.questions();
    const int told = session.told();
    // Taken, like the counts and the map below, before the save changes the page and the store.
    const Expected expected = expect(session, action.answer);
    const CartoSharedMap before = session.shown();
    const int history = session.history();
    const bool automatic = action.kind == CartoSharedAction::AutoSave;
    // As the backup asks it of the page.
    session.page().setProperty("automaticSave", automatic ? QVariant(true) : QVariant());
    const bool done = session.page().saveToBdd();
    // Put back at once, so that the next save of this page is not taken for an automatic one.
    session.page().setProperty("automaticSave", QVariant());
    if (!settle(session, expected, questions, told))
        return false;
    // The number of questions before the save is the index of the one it may have asked; if it
    // asked none, value() gives an empty text and the test below is not reached.
    const QString origin = static_cast<TestPage &>(session.page()).questionOrigins.value(questions);
    // Both sides are true or false: the sentence about the automatic save must be there for an
    // automatic save and absent for the user's own.
    if (expected.asks && origin.startsWith(QStringLiteral("Cette question vient de l'enregistrement automatique")) != automatic)
        return fail(automatic ? QStringLiteral("the automatic save asked without saying it is the automatic save")
                              : QStringLiteral("the user's save asked as the automatic save: ") + origin);
    if (expected.asks && action.answer == CartoSharedAction::Cancel && !checkKept(session, before, history, QStringLiteral("a cancelled save")))
        return false;
    if (done != expected.done)
        return fail(QStringLiteral("the save returned %1").arg(done ? "true" : "false"));
    return true;
}

// ---------------------------------------------------------------- scenario dialogs

bool CartoSharedRun::dialog(CartoSharedSession &session, const CartoSharedAction &action)
{
    // About one dialog action in nine goes to a band cell, where nothing may open.
    if (action.value % 9 == 0)
        return bandDialog(session, action);
    CartoSharedMap::Cell cell;
    // The cells of interest are tried first, then any other. If the page offers neither, the
    // action counts as passed with nothing done.
    if (!session.selectAmong(action, wantedCells(session, action), &cell) && !session.selectCell(action, &cell))
        return true;
    session.setAnswer(action.answer);
    const int questions = session.questions();
    const int told = session.told();
    // Without a save before the dialog there is nothing to settle, and the empty expectation
    // stands for a save that went through.
    const bool savesFirst = session.savesBeforeDialogs();
    const Expected expected = savesFirst ? expect(session, action.answer) : Expected();
    const CartoSharedMap before = session.shown();
    const int history = session.history();
    auto &page = static_cast<TestPage &>(session.page());
    // Lives until the end of this method, so it also answers boxes opened later, while the test
    // works in the dialog.
    const BoxTaker boxes;
    // Called by name in the same thread, the slot has ended when invokeMethod() returns, and so
    // have the save before the dialog and its question. A name that is not found opens nothing and
    // shows up in the test on the window below.
    if (action.kind == CartoSharedAction::Tie)
        QMetaObject::invokeMethod(&page, "showScenarioChooserSlot");
    else if (action.kind == CartoSharedAction::Untie)
        QMetaObject::invokeMethod(&page, "showScenarioSupressorSlot");
    else if (action.kind == CartoSharedAction::Editor)
        QMetaObject::invokeMethod(&page, "hierarchicalEditorSlot");
    else
        QMetaObject::invokeMethod(&page, "seeScenarioSlot");
    QPointer<QDialog> window = session.takeDialog();
    // Deletes the dialog on every way out of this method, including the failures.
    const std::unique_ptr<QDialog> owned(window.data());
    QPointer<QQuickWidget> editor = session.takeEditor();
    // Settled before the dialog is looked at, since the checks that follow need m_stored as the
    // save left it.
    if (savesFirst && !settle(session, expected, questions, told))
        return false;
    if (savesFirst && expected.asks && action.answer == CartoSharedAction::Cancel
        && !checkKept(session, before, history, QStringLiteral("a cancelled save")))
        return false;
    // The cell was picked before the save. A line brought back by an undo has been stored under
    // another number since, and other lines keep theirs.
    cell = {expected.renamed.value(cell.first, cell.first), expected.renamed.value(cell.second, cell.second)};
    const bool stored = m_stored.rows.contains(cell.first) && m_stored.columns.contains(cell.second);
    // The save before it keeps the cell, or the page says it is gone.
    const bool gone = savesFirst && expected.done && !stored;
    // With no save before it the dialog opens even where the line was deleted meanwhile, as the
    // page does not know that yet; the dialog then has to say so itself.
    const bool opens = !savesFirst || (expected.done && stored);
    // The editor is not a dialog and is checked by newScenario(), with the same rule for opening.
    if (action.kind != CartoSharedAction::Editor && bool(window) != opens)
        return fail(opens ? QStringLiteral("no dialog opened")
                          : gone ? QStringLiteral("a dialog opened on a cell gone with the save before it")
                                 : QStringLiteral("a dialog opened after a cancelled save"));
    if (gone && session.told() == told)
        return fail(QStringLiteral("the cell %1 went with the save before the dialog, without a word")
                        .arg(m_stored.cellName(cell)));
    if (action.kind == CartoSharedAction::Editor)
        return newScenario(session, editor, opens, cell);
    if (!window)
        return true;
    // A cell whose line another session deleted since the page read is
    // said gone, and nothing changes.
    if (!stored)
        return saysGone(boxes.texts()) ? checkStored(m_stored)
                                       : fail(QStringLiteral("the dialog on %1, whose line another session deleted, "
                                                             "did not say it is gone")
                                                  .arg(m_stored.cellName(cell)));
    bool held = false;
    switch (action.kind) {
    case CartoSharedAction::Tie:
        held = tie(session, window, cell, action.value);
        break;
    case CartoSharedAction::Untie:
        held = untie(session, window, cell, action.value);
        break;
    default:
        // Counts the dialogs opened for a look, and apart from them those whose cell had at least
        // one scenario, to show how many had something to list.
        ++m_seeDialogs;
        m_seeFound += m_stored.tiedAt(cell).isEmpty() ? 0 : 1;
        held = listed(window, m_stored.tiedAt(cell), QStringLiteral("the scenarios of ") + m_stored.cellName(cell));
        break;
    }
    // No box is expected on a cell that is still there, so one fails the action even when
    // everything else held.
    if (boxes.texts().isEmpty())
        return held;
    // Set directly and not through fail(), which would keep an earlier problem and lose what the
    // box said.
    m_failure = (held ? QStringLiteral("the dialog opened a box") : m_failure) + QStringLiteral("\n  the dialog said: ")
                + boxes.texts().join(QStringLiteral("; "));
    return false;
}

// The scenario table deletes a scenario, most often a tied one, while the
// pages hold the map: its tie goes with it, and nothing else changes.
bool CartoSharedRun::deleteScenario(const CartoSharedAction &action)
{
    QVector<int> tied;
    for (int id : scenarioIds())
        if (m_stored.ties.value(id) != kUntied)
            tied << id;
    // One value in four picks among all the scenarios, so untied ones are deleted too; the full
    // list also serves when no scenario is tied.
    const QVector<int> among = tied.isEmpty() || action.value % 4 == 0 ? scenarioIds() : tied;
    if (among.isEmpty())
        return true;
    const int scenario = among.at(action.value % among.size());
    m_done.last() += QStringLiteral(" (scenario %1)").arg(scenario);
    if (!ZylBddScenarioRecords::remove({scenario}))
        return fail(QStringLiteral("scenario %1 was not deleted").arg(scenario));
    // The scenario is taken out and not marked as untied: readTies() enters only scenarios that
    // still exist, and an entry left here would be a difference.
    CartoSharedMap expected = m_stored;
    expected.ties.remove(scenario);
    return checkStored(expected);
}

// Where dialogs mostly open: a tie on a cell another session cut or cleared
// and did not save yet; an untie or a look where a scenario is tied.
QVector<CartoSharedMap::Cell> CartoSharedRun::wantedCells(const CartoSharedSession &session,
                                                          const CartoSharedAction &action) const
{
    QVector<CartoSharedMap::Cell> cells;
    if (action.kind == CartoSharedAction::Tie) {
        // A tie made now on such a cell is one the other session has not read, which is what its
        // next save must ask about in askForTiesOfEmptiedCells().
        for (const auto &other : m_sessions)
            if (other.get() != &session)
                cells += other->cutNotSaved();
        if (!cells.isEmpty())
            return cells;
    }
    // Also reached for a tie when no other session has an unsaved cut. A cell with two scenarios
    // comes twice in the list.
    for (int id : scenarioIds())
        if (m_stored.ties.value(id) != kUntied)
            cells << m_stored.ties.value(id);
    return cells;
}

// The editor writes a new scenario tied to its cell, by the lines the page
// gave it; written, that scenario is the page's own, and no other tie.
bool CartoSharedRun::newScenario(CartoSharedSession &session, QQuickWidget *editor, bool opens,
                                 const CartoSharedMap::Cell &cell)
{
    // Takes the editor over first, so that it is deleted on every return below.
    std::unique_ptr<QQuickWidget> owned(editor);
    if (bool(editor) != opens)
        return fail(opens ? QStringLiteral("no editor opened") : QStringLiteral("an editor opened on a cell gone"));
    if (!editor)
        return true;
    // The editor's own controller, which the page heard.
    QObject *od = editor->rootObject() ? editor->rootObject()->property("od").value<QObject *>() : nullptr;
    auto *controller = qobject_cast<ZylScenarioHierarchicalController *>(od);
    if (!controller)
        return fail(QStringLiteral("the editor on %1 has no controller").arg(m_stored.cellName(cell)));
    // Kept so that the scenario found after the save can be shown to be a new one.
    const QVector<int> before = scenarioIds();
    // A cell whose line another session deleted since the page read: said gone, nothing written.
    if (!(m_stored.rows.contains(cell.first) && m_stored.columns.contains(cell.second))) {
        // The save must be refused and must give the reason; a refusal for another cause is a
        // failure too.
        if (controller->save_quit() || !saysGone({controller->failure()}))
            return fail(QStringLiteral("the editor on %1, whose line another session deleted, did not say it is gone")
                            .arg(m_stored.cellName(cell)));
        return checkStored(m_stored);
    }
    if (!controller->save_quit())
        return fail(QStringLiteral("the editor did not write its scenario on %1: %2")
                        .arg(m_stored.cellName(cell), controller->failure()));
    CartoSharedMap expected = m_stored;
    QSqlQuery query(QDjango::database());
    // The scenario just written is taken to be the one with the highest id in the table. If that
    // id was already known, none was added.
    query.prepare(QStringLiteral("SELECT MAX(%1) FROM %2").arg(StoreFixture::q("id"), StoreFixture::q("zylbddscenario")));
    if (!query.exec() || !query.next() || before.contains(query.value(0).toInt()))
        return fail(QStringLiteral("the editor's new scenario was not found"));
    const int scenario = query.value(0).toInt();
    expected.ties.insert(scenario, cell);
    m_done.last() += QStringLiteral(" (scenario %1)").arg(scenario);
    if (!checkStored(expected))
        return false;
    // Called after checkStored(), because the session learns the tie from m_stored, which only
    // then holds the new scenario.
    session.learnTied(m_stored, scenario);
    return true;
}

// A band cell holds no situation: no dialog, no save before it, nothing changed.
bool CartoSharedRun::bandDialog(CartoSharedSession &session, const CartoSharedAction &action)
{
    if (!session.selectBand(action))
        return true;
    const CartoSharedMap before = session.shown();
    const int history = session.history();
    const int questions = session.questions();
    auto &page = static_cast<TestPage &>(session.page());
    static const char *const slots_[] = {"showScenarioChooserSlot", "showScenarioSupressorSlot", "seeScenarioSlot"};
    // The editor action has no slot of its own here and goes through the look, like See.
    const int which = action.kind == CartoSharedAction::Tie ? 0 : action.kind == CartoSharedAction::Untie ? 1 : 2;
    QMetaObject::invokeMethod(&page, slots_[which]);
    const std::unique_ptr<QDialog> window(session.takeDialog().data());
    m_done.last() += QStringLiteral(" (a band cell)");
    if (window)
        return fail(QStringLiteral("a scenario dialog opened on a band cell"));
    if (session.questions() != questions)
        return fail(QStringLiteral("a scenario dialog on a band cell asked a question"));
    // Nothing was written, so the store is compared with the map already known, and the page with
    // the one taken before the call.
    return checkKept(session, before, history, QStringLiteral("a dialog on a band cell")) && checkStored(m_stored);
}

bool CartoSharedRun::listed(QDialog *dialog, const QVector<int> &expected, const QString &what)
{
    // The expected list must come in rising order, as only the ids read from the table are sorted
    // here.
    QVector<int> shown;
    // The dialog has to be a scenario dialog, as the cast does not test it; column 0 of its table
    // is read as the scenario's id.
    const ZylBaseTableWidget *table = static_cast<ZylCartoScenarioDialog *>(dialog)->scenarioTable();
    for (int r = 0; r < table->rowCount(); ++r)
        shown << table->item(r, 0)->text().toInt();
    std::sort(shown.begin(), shown.end());
    if (shown == expected)
        return true;
    QStringList a;
    QStringList b;
    for (int id : expected)
        a << QString::number(id);
    for (int id : shown)
        b << QString::number(id);
    return fail(QStringLiteral("%1: expected %2, listed %3").arg(what, a.join(' '), b.join(' ')));
}

bool CartoSharedRun::tie(CartoSharedSession &session, QDialog *dialog, const CartoSharedMap::Cell &cell, int pick)
{
    // Scenarios tied to another cell belong here as well: choosing one moves its tie.
    QVector<int> free;
    const QVector<int> here = m_stored.tiedAt(cell);
    for (int id : scenarioIds())
        if (!here.contains(id))
            free << id;
    if (!listed(dialog, free, QStringLiteral("the scenarios not tied to ") + m_stored.cellName(cell)))
        return false;
    // With every scenario already on this cell there is nothing to choose, and the action passes.
    if (free.isEmpty())
        return true;
    const int scenario = free.at(pick % free.size());
    ZylBaseTableWidget *table = static_cast<ZylCartoScenarioDialog *>(dialog)->scenarioTable();
    // The row is found by the scenario's id, so nothing depends on the order in which the dialog
    // lists them.
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text().toInt() == scenario)
            table->selectRow(r);
    QMetaObject::invokeMethod(dialog, "validateSlot");
    CartoSharedMap expected = m_stored;
    // Replaces any earlier tie, as a scenario has one cell at most.
    expected.ties.insert(scenario, cell);
    m_done.last() += QStringLiteral(" (scenario %1)").arg(scenario);
    if (!checkStored(expected))
        return false;
    session.learnTied(m_stored, scenario);
    return true;
}

bool CartoSharedRun::untie(CartoSharedSession &session, QDialog *dialog, const CartoSharedMap::Cell &cell, int pick)
{
    const QVector<int> here = m_stored.tiedAt(cell);
    // Counts the untie dialogs, and apart from them those that had a scenario to offer.
    ++m_untieDialogs;
    m_untieFound += here.isEmpty() ? 0 : 1;
    // Two cases leave here: a wrong list, for which listed() has set the failure, and a right but
    // empty one, which passes. The failure tells them apart.
    if (!listed(dialog, here, QStringLiteral("the scenarios tied to ") + m_stored.cellName(cell)) || here.isEmpty())
        return m_failure.isEmpty();
    const int scenario = here.at(pick % here.size());
    ZylBaseTableWidget *table = static_cast<ZylCartoScenarioDialog *>(dialog)->scenarioTable();
    for (int r = 0; r < table->rowCount(); ++r)
        if (table->item(r, 0)->text().toInt() == scenario)
            QMetaObject::invokeMethod(dialog, "cellDoubleClickedSlot", Q_ARG(int, r), Q_ARG(int, 1));
    CartoSharedMap expected = m_stored;
    // The scenario still exists, so its entry stays, with the untied pair as readTies() will read
    // it.
    expected.ties.insert(scenario, kUntied);
    m_done.last() += QStringLiteral(" (scenario %1)").arg(scenario);
    // Needs only the scenario and its new state, so unlike learnTied() it does not have to wait
    // for m_stored to be renewed.
    session.tiedHere(scenario, kUntied);
    return checkStored(expected);
}
