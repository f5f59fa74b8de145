#pragma once

#include <QObject>
#include <QStringList>

// The new-scenario editor of the map: the chain system and danger, contact
// event, hazardous situation, initiating event, feared event, consequence,
// and the map cell the new scenario is tied to: by its lines when the page
// gives them (the ids of its row and column lines), so that another
// session's insertions and deletions since take it along; else by its row
// and column. The choices are read once, when QML creates the controller.
class ZylScenarioHierarchicalController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString systeme MEMBER m_systeme)
    Q_PROPERTY(QString danger MEMBER m_danger)
    Q_PROPERTY(QString ec MEMBER m_ec)
    Q_PROPERTY(QString sd MEMBER m_sd)
    Q_PROPERTY(QString ea MEMBER m_ea)
    Q_PROPERTY(QString er MEMBER m_er)
    Q_PROPERTY(QString consequences MEMBER m_consequences)
    Q_PROPERTY(QStringList systemeList MEMBER m_systemeList)
    Q_PROPERTY(QStringList dangerList MEMBER m_dangerList)
    Q_PROPERTY(QStringList consequencesList MEMBER m_consequencesList)
    Q_PROPERTY(int assoCartoRow MEMBER m_assoCartoRow)
    Q_PROPERTY(int assoCartoColum MEMBER m_assoCartoColum)
    Q_PROPERTY(qint64 assoCartoRowLine MEMBER m_assoCartoRowLine)
    Q_PROPERTY(qint64 assoCartoColumnLine MEMBER m_assoCartoColumnLine)
    // The cell as the map page showed it, for what the editor says.
    Q_PROPERTY(QString assoCartoName MEMBER m_assoCartoName)
    // The map page's own save removed the cell's row or column.
    Q_PROPERTY(bool assoCartoRemovedHere MEMBER m_assoCartoRemovedHere)
    // Why the last save_quit wrote nothing, when it can say more than that
    // the database refused.
    Q_PROPERTY(QString failure READ failure)

public:
    explicit ZylScenarioHierarchicalController(QObject *parent = nullptr);

    // Writes the new scenario tied to the cell, at the highest position + 1;
    // the cell's place, the position query, the insert and the count that
    // checks it are one transaction. False when nothing was written (the
    // editor then stays open and says so, with failure when it tells more).
    Q_INVOKABLE bool save_quit();
    QString failure() const { return m_failure; }

signals:
    // The new scenario is stored, tied to the cell: the map page that
    // opened the editor takes that tie, and only it, as its own.
    void scenarioWritten(int scenario);

private:
    bool writeScenario(int idAnalyse, int *scenario);
    // The stored place of the cell, within the save's transaction.
    bool cellPlace(int idAnalyse, int *row, int *column);

    QString m_systeme;
    QString m_danger;
    QString m_ec;
    QString m_sd;
    QString m_ea;
    QString m_er;
    QString m_consequences;
    QStringList m_systemeList;
    QStringList m_dangerList;
    QStringList m_consequencesList;
    int m_assoCartoRow = -1;
    int m_assoCartoColum = -1;
    qint64 m_assoCartoRowLine = 0;
    qint64 m_assoCartoColumnLine = 0;
    QString m_assoCartoName;
    bool m_assoCartoRemovedHere = false;
    QString m_failure;
};
