/*
 * Generates, names and describes the steps of the shared-work test. A comma-separated list of
 * names becomes a list of kinds, from which a seed draws a weighted sequence of actions, and each
 * action can be written out as one line of text. The enum's order ties it all together, since both
 * the names and the weights are looked up by the kind's number. Nothing here touches a map page:
 * rows, columns and values stay raw numbers that the description prints as drawn.
 */
#include "CartoSharedAction.h"

#include <QRandomGenerator>
#include <QStringList>

namespace {

// Indexed by Kind, so the order must follow the enum; a swapped pair would still compile and
// mislabel both steps.
const char *const kNames[] = {"type",  "remark", "insertrow", "insertcolumn", "deleterows", "deletecolumns",
                              "merge", "unmerge", "height",   "width",        "cut",        "clear",
                              "align", "border", "paste", "drop", "bandtext", "deleteband",
                              "undo",  "redo",    "tie",      "untie",        "see",        "editor",        "save", "autosave", "deletescenario",
                              "font",  "colour", "borderwidth", "unremark", "bandformat",
                              "zoom",  "move",   "treedrop",    "notes",    "bandlayout", "blocklayout"};
// The array's size comes from its entries, so a forgotten name fails here, though a misplaced one
// does not.
static_assert(sizeof(kNames) / sizeof(kNames[0]) == CartoSharedAction::KindCount, "a name for every kind");

// How often each kind comes, saves often enough for the sessions to meet.
const int kWeights[] = {5, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 1, 1, 1, 1, 1, 2, 1, 3, 2, 3, 2, 2, 1, 4, 1, 1, 1, 1, 1, 1, 1,
                        1, 1, 1, 1, 1, 1};
static_assert(sizeof(kWeights) / sizeof(kWeights[0]) == CartoSharedAction::KindCount, "a weight for every kind");

} // namespace

QString CartoSharedAction::kindName(Kind kind)
{
    return QString::fromLatin1(kNames[kind]);
}

// Names are matched exactly, with no trimming of spaces. On an unknown name the kinds found before
// it stay in the output, so use the list only when the result is true.
bool CartoSharedAction::kindsFrom(const QString &names, QVector<Kind> *kinds)
{
    kinds->clear();
    for (const QString &name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool known = false;
        for (int k = 0; k < KindCount; ++k) {
            // "all" matches on every pass of the loop and so adds the kinds in enum order; one
            // already listed is not added twice, which would double its weight in a sequence.
            if (name == QLatin1String("all") || name == QLatin1String(kNames[k])) {
                if (!kinds->contains(Kind(k)))
                    kinds->append(Kind(k));
                known = true;
            }
        }
        if (!known)
            return false;
    }
    // An empty list, or one of commas only, counts as a failure.
    return !kinds->isEmpty();
}

QString CartoSharedAction::textOf(int value)
{
    // Four of the six remainders give short texts that recur, one of them empty; the other two
    // keep the number, so 10 gives "t10".
    switch (value % 6) {
    case 0: return QStringLiteral("1");
    case 1: return QStringLiteral("2");
    case 2: return QStringLiteral("10");
    case 3: return QString();
    default: return QStringLiteral("t%1").arg(value);
    }
}

QString CartoSharedAction::text() const
{
    // In the order of Answer, which indexes it.
    static const char *const answers[] = {"keep mine", "reload", "cancel"};
    const QString where = QStringLiteral(" at %1,%2").arg(row).arg(column);
    const QString block = QStringLiteral(" at %1,%2 size %3x%4").arg(row).arg(column).arg(height).arg(width);
    QString detail;
    switch (kind) {
    case Type: detail = where + QStringLiteral(" '%1'").arg(textOf(value)); break;
    case Remark: detail = where + QStringLiteral(" 'r%1'").arg(value); break;
    case InsertRow:
    case InsertColumn: detail = where; break;
    case See:
    case Editor:
    case DeleteRows:
    case DeleteColumns:
    case Merge:
    case Unmerge:
    case Cut:
    case Clear: detail = block; break;
    case Unremark: detail = block; break;
    case Align:
    case Border:
    case Font:
    case Colour:
    case BorderWidth: detail = block + QStringLiteral(" kind %1").arg(value); break;
    case Paste:
    case Drop: detail = block + QStringLiteral(" to %1,%2").arg(toRow()).arg(toColumn()); break;
    case BandFormat:
    case BandLayout: detail = where + QStringLiteral(" %1 kind %2").arg(value % 2 ? "column" : "row").arg(value); break;
    case Zoom:
        detail = fits() ? QStringLiteral(" to the window") : QStringLiteral(" %1%").arg(zoomOf(value));
        break;
    case Move: detail = block + QStringLiteral(" to %1,%2").arg(toRow()).arg(toColumn()); break;
    case TreeDrop:
        // One number holds three choices: 13 is odd, so a system, with 13 / 2 % 4 = 2 children,
        // and 13 / 8 % 3 = 1, so no cancelling.
        detail = where + QStringLiteral(" %1 with %2 child(ren)%3")
                             .arg(value % 2 ? "system" : "danger")
                             .arg(value / 2 % 4)
                             .arg(value / 8 % 3 ? "" : ", cancelled if asked");
        break;
    case Notes:
    case BlockLayout: detail = where + QStringLiteral(" kind %1").arg(value); break;
    case BandText: detail = where + QStringLiteral(" %1 'b%2'").arg(value % 2 ? "column" : "row").arg(value); break;
    case DeleteBand: detail = where + QStringLiteral(" %1").arg(value % 2 ? "row" : "column"); break;
    case Height:
    case Width: detail = where + QStringLiteral(" to %1").arg(sizeOf(value)); break;
    case DeleteScenario:
    case Tie:
    case Untie: detail = where + QStringLiteral(" pick %1").arg(value); break;
    case Undo:
    case Redo:
    case Save:
    case AutoSave:
    case KindCount: break;
    }
    // The last three texts go in through a single arg() call, so a percent sign within the detail,
    // as a zoom has, is never taken for a place marker.
    return QStringLiteral("s%1 %2%3, if asked %4").arg(session).arg(kindName(kind), detail, QLatin1String(answers[answer]));
}

// The same arguments give the same steps, as every number comes from the one seeded generator;
// changing a weight or the order of the draws changes what a known seed replays. No kinds means a
// total of 0 and an empty sequence.
QVector<CartoSharedAction> CartoSharedAction::sequence(quint32 seed, int steps, int sessions,
                                                       const QVector<Kind> &kinds)
{
    QRandomGenerator random(seed);
    int total = 0;
    for (Kind kind : kinds)
        total += kWeights[kind];
    QVector<CartoSharedAction> actions;
    for (int i = 0; i < steps && total > 0; ++i) {
        CartoSharedAction action;
        int pick = random.bounded(total);
        for (Kind kind : kinds) {
            // Each kind owns a stretch as long as its weight: with Type (5) and Remark (2), picks
            // 0 to 4 give Type, 5 and 6 give Remark.
            pick -= kWeights[kind];
            if (pick < 0) {
                action.kind = kind;
                break;
            }
        }
        action.session = random.bounded(sessions);
        action.row = random.bounded(16);
        action.column = random.bounded(14);
        // Needs the kind already drawn, as its bound depends on it.
        action.height = 1 + random.bounded(action.kind == DeleteRows || action.kind == DeleteColumns ? 2 : 3);
        action.width = 1 + random.bounded(3);
        action.value = random.bounded(1000);
        action.answer = Answer(random.bounded(3));
        actions << action;
    }
    return actions;
}
