#pragma once

// The map page under test, with its windows and questions taken, and the
// helpers of its tests: what the page shows, what the store holds, and
// another client of the same database.

#include "GridState.h"
#include "StoreFixture.h"
#include "ZylBddCartoManager.h"
#include "ZylCartoMainTable.h"
#include "ZylCartoSpreadsheet.h"
#include "ZylNativePrinter.h"

#include <QDjango.h>
#include <QDialog>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The page with its windows taken instead of shown.
class TestPage : public ZylCartoSpreadsheet
{
public:
    using ZylCartoSpreadsheet::ZylCartoSpreadsheet;
    using ZylCartoSpreadsheet::chooserAction;
    using ZylCartoSpreadsheet::cut;
    using ZylCartoSpreadsheet::deleteContents;
    using ZylCartoSpreadsheet::deleteEntireColumns;
    using ZylCartoSpreadsheet::deleteEntireRows;
    using ZylCartoSpreadsheet::dragDropSlot;
    using ZylCartoSpreadsheet::exportationSlot;
    using ZylCartoSpreadsheet::insertColumns;
    using ZylCartoSpreadsheet::insertCommentaire;
    using ZylCartoSpreadsheet::insertRows;
    using ZylCartoSpreadsheet::menuBar;
    using ZylCartoSpreadsheet::menuToolBar;
    using ZylCartoSpreadsheet::paste;
    using ZylCartoSpreadsheet::removeCommentaire;
    using ZylCartoSpreadsheet::backAction;
    using ZylCartoSpreadsheet::fusion;
    using ZylCartoSpreadsheet::defusion;
    using ZylCartoSpreadsheet::closeRequired;
    using ZylCartoSpreadsheet::scenarioTableAction;
    using ZylCartoSpreadsheet::indexSlot;
    using ZylCartoSpreadsheet::deleteRowsAction;
    using ZylCartoSpreadsheet::deleteColumnsAction;
    using ZylCartoSpreadsheet::insertColumnsAction;
    using ZylCartoSpreadsheet::insertRowsAction;
    using ZylCartoSpreadsheet::saveAction;

    QStringList shown;
    bool realWindows = false; // windows shown as the program shows them
    QStringList reachQuestions;
    bool reachAnswer = true; // to a deletion that reaches unselected lines
    QStringList modal;
    QStringList messages; // texts of the message boxes among them
    QString pdfPath;
    QStringList calls;        // main-window members asked for
    int leaveQuestions = 0;
    bool leaveAnswer = false; // the answer to the failed-save question
    int otherSessionQuestions = 0;
    QStringList questionOrigins; // the first words of each question
    QStringList clashTexts;      // what each question names
    OtherSessionChoice otherSessionAnswer = OtherSessionChoice::Cancel;

protected:
    OtherSessionChoice askAfterOtherSession() override
    {
        ++otherSessionQuestions;
        questionOrigins << byAutomaticSave();
        clashTexts << clashText();
        return otherSessionAnswer;
    }
    bool confirmLeaveAfterFailedSave() override
    {
        ++leaveQuestions;
        return leaveAnswer;
    }
    bool callMainWindow(const char *member) override
    {
        calls << QString::fromLatin1(member);
        return true;
    }
    void runModal(QDialog *dialog) override
    {
        modal << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<QMessageBox *>(dialog))
            messages << box->text();
        delete dialog;
    }
    void showWindow(QWidget *window) override
    {
        shown << QString::fromLatin1(window->metaObject()->className());
        if (realWindows)
            ZylCartoSpreadsheet::showWindow(window);
        else
            delete window;
    }
    bool confirmDeletionBeyondSelection(const QString &text) override
    {
        reachQuestions << text;
        return reachAnswer;
    }
    void showSubQmlWindow(QString path) override { shown << path; }
    void previewExport(QTableView &view, QString &type) override
    {
        shown << type;
        ZylNativePrinter printer(&view, nullptr, false, true, true);
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(pdfPath);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        printer.printInSinglePageSlot(&pdf);
    }
};

inline QString pdfInfo(const QString &path, const QString &key)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(10000))
        return QString();
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(key + ":"))
            return line.mid(key.size() + 1).trimmed();
    return QString();
}

inline QString text(ZylBaseTableWidget *grid, int row, int column)
{
    const QTableWidgetItem *cell = grid->item(row, column);
    return cell ? cell->text() : QString();
}

inline void select(ZylBaseTableWidget *grid, const QRect &block)
{
    selectBlock(*grid, block);
}

inline QStringList notes(ZylBaseTableWidget *grid, int row, int column)
{
    QStringList texts;
    for (int role = ZylExtendedItem::Note1Role; role <= ZylExtendedItem::Note4Role; ++role)
        texts << grid->itemOrCreate(row, column)->data(role).toString();
    return texts;
}

inline void setNotes(ZylBaseTableWidget *grid, int row, int column, const QStringList &texts)
{
    for (int i = 0; i < 4; ++i)
        grid->itemOrCreate(row, column)->setData(ZylExtendedItem::Note1Role + i,
                                                 texts.value(i).isNull() ? QStringLiteral("") : texts.at(i));
}

inline void edit(ZylCartoSpreadsheet &page, int row, int column, const QString &value)
{
    QString oldText = text(page.cartoTable(), row, column);
    QString newText = value;
    page.cellDataChangedSlot(row, column, oldText, newText);
}

inline QString storedText(int idAnalyse, int row, int column)
{
    const ZylBddCartoManager::CartoGrid cells = ZylBddCartoManager::getCartoCells(idAnalyse);
    return row < cells.size() && column < cells.at(row).size() ? cells.at(row).at(column).value().toString()
                                                               : QStringLiteral("<missing>");
}

// Cells (3, 3) and (4, 4), widths of columns 4 and 5, the rows of cells and the blocks stored.
inline QString storedShort(int idAnalyse)
{
    const QVector<ZylCartoHeaderSize> widths = ZylBddCartoManager::getCartoHheaders(idAnalyse);
    const auto width = [&widths](int column) {
        return column < widths.size() ? QString::number(widths.at(column).width()) : QStringLiteral("<missing>");
    };
    return QStringList({storedText(idAnalyse, 3, 3), storedText(idAnalyse, 4, 4), width(4), width(5),
                        QString::number(ZylBddCartoManager::getCartoCells(idAnalyse).size()),
                        QString::number(ZylBddCartoManager::getCartoSpans(idAnalyse).size())})
        .join('/');
}

// The stored map in short: its cells, merged blocks and line sizes.
inline QString storedMap(int idAnalyse)
{
    QStringList parts;
    int cells = 0;
    for (const QVector<ZylCartoCell> &line : ZylBddCartoManager::getCartoCells(idAnalyse))
        cells += line.size();
    parts << QStringLiteral("%1 cells").arg(cells);
    QStringList blocks;
    for (const ZylCartoSpanRect &span : ZylBddCartoManager::getCartoSpans(idAnalyse))
        blocks << QStringLiteral("%1,%2-%3,%4")
                      .arg(span.topLeftX())
                      .arg(span.topLeftY())
                      .arg(span.bottomRightX())
                      .arg(span.bottomRightY());
    parts << QStringLiteral("blocks ") + blocks.join(QLatin1Char(' '));
    QStringList widths;
    for (const ZylCartoHeaderSize &size : ZylBddCartoManager::getCartoHheaders(idAnalyse))
        widths << QString::number(size.width());
    parts << QStringLiteral("widths ") + widths.join(QLatin1Char(' '));
    QStringList heights;
    for (const ZylCartoHeaderSize &size : ZylBddCartoManager::getCartoVheaders(idAnalyse))
        heights << QString::number(size.height());
    parts << QStringLiteral("heights ") + heights.join(QLatin1Char(' '));
    return parts.join(QStringLiteral("; "));
}

// What the map shows in short: every cell's text, fill and notes, merged
// blocks and line sizes.
inline QString shownMap(ZylCartoMainTable &grid)
{
    QStringList parts;
    for (int r = 0; r < grid.rowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < grid.columnCount(); ++c) {
            const QTableWidgetItem *cell = grid.item(r, c);
            line << (cell ? cell->text() + "|" + cell->data(ZylExtendedItem::FillColorRole).value<QColor>().name()
                                + "|" + notes(&grid, r, c).join("/")
                          : QStringLiteral("-"));
        }
        parts << line.join(' ') + " h" + QString::number(grid.rowHeight(r));
    }
    QStringList widths;
    for (int c = 0; c < grid.columnCount(); ++c)
        widths << QString::number(grid.columnWidth(c));
    parts << widths.join(' ');
    QStringList blocks;
    for (const QRect &block : grid.getAllSpanedCells())
        blocks << QStringLiteral("%1,%2 %3x%4").arg(block.top()).arg(block.left()).arg(block.height()).arg(block.width());
    blocks.sort();
    parts << blocks.join(' ');
    return parts.join('\n');
}

// Another client of the same database: another user, or another instance of
// the program, with its own connection and its own clock.
class OtherClient
{
public:
    OtherClient()
    {
        m_db = QSqlDatabase::cloneDatabase(QDjango::database(), QStringLiteral("otherClient"));
        m_db.open();
    }
    ~OtherClient()
    {
        if (m_locked)
            m_db.rollback();
        if (!m_timeout.isEmpty())
            ZylStoreTestDatabase::exec(QStringLiteral("SET statement_timeout = '%1'").arg(m_timeout));
        if (m_moved)
            ZylStoreTestDatabase::exec(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                                           .arg(StoreFixture::q(m_table + QStringLiteral("_away")),
                                                StoreFixture::q(m_table)));
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("otherClient"));
    }
    bool isOpen() const { return m_db.isOpen(); }

    // Reads of the table fail until this client goes: on a server it holds
    // the table locked past a short statement timeout; SQLite readers wait
    // on no lock, so there the table is moved out of reach.
    bool makeUnreadable(const QString &table)
    {
        m_table = table;
        if (!ZylStoreTestDatabase::onPostgres()) {
            m_moved = ZylStoreTestDatabase::exec(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                    .arg(StoreFixture::q(table), StoreFixture::q(table + QStringLiteral("_away"))));
            return m_moved;
        }
        m_timeout = ZylStoreTestDatabase::scalar(QStringLiteral("SHOW statement_timeout")).toString();
        m_locked = m_db.transaction()
                   && QSqlQuery(m_db).exec(QStringLiteral("LOCK TABLE %1 IN ACCESS EXCLUSIVE MODE")
                                               .arg(StoreFixture::q(table)));
        return m_locked && ZylStoreTestDatabase::exec(QStringLiteral("SET statement_timeout = 300"));
    }

    // Saves a cell of the map and stamps the analysis, as the program does.
    bool saveCell(int idAnalyse, int row, int column, const QString &value)
    {
        return write(idAnalyse,
                     QStringLiteral("UPDATE %1 SET %2 = ?, %3 = COALESCE(%3, 0) + 1 WHERE %4 = ? AND %5 = ? AND %6 = ?")
                         .arg(StoreFixture::q("zylbddcartocell"), StoreFixture::q("text"), StoreFixture::q("revision"),
                              StoreFixture::q("analyse_id"), StoreFixture::q("row"), StoreFixture::q("column")),
                     {value, idAnalyse, row, column});
    }

    // Ties a scenario on a cell, as another session's tie dialog saves it.
    bool tie(int idAnalyse, int scenario, int row, int column)
    {
        return write(idAnalyse,
                     QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                         .arg(StoreFixture::q("zylbddscenario"), StoreFixture::q("assoCartoRow"),
                              StoreFixture::q("assoCartoColumn"), StoreFixture::q("id")),
                     {row, column, scenario});
    }

    // A write of the map's rows (raising their revisions, as the program
    // does), then the analysis stamped. The store holds an SQLite file for
    // itself alone: there the other session's writes go through the store's
    // connection, unknown to the store.
    bool write(int idAnalyse, const QString &sql, const QVariantList &values)
    {
        const QSqlDatabase db = ZylStoreTestDatabase::onServer() ? m_db : QDjango::database();
        QSqlQuery rows(db);
        rows.prepare(sql);
        for (const QVariant &value : values)
            rows.addBindValue(value);
        QSqlQuery stamp(db);
        // The date as this program's own last save left it: only the revision tells.
        stamp.prepare(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 = ?")
                          .arg(StoreFixture::q("zylbddanalyse"), StoreFixture::q("revision"), StoreFixture::q("id")));
        stamp.addBindValue(idAnalyse);
        const bool done = rows.exec() && rows.numRowsAffected() > 0 && stamp.exec();
        if (!done)
            qWarning() << "the other client could not save:" << rows.lastError().text() << stamp.lastError().text()
                       << rows.numRowsAffected();
        return done;
    }

private:
    QSqlDatabase m_db;
    QString m_table;
    QString m_timeout;
    bool m_moved = false;
    bool m_locked = false;
};

} // namespace
