#pragma once

#include <QObject>
#include <QStringList>

class ZylScenarioSpreadSheet;

// The graphical editor of one row of the scenario table: the row's chain
// (system, danger, contact event, hazardous situation, initiating event,
// feared event, consequence) read from the page's selected row when QML
// creates the controller, written back through the page's own cell edits.
class ZylOD : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pkScenario READ pkScenario WRITE setPkScenario)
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

public:
    explicit ZylOD(QObject *parent = nullptr);

    int pkScenario() const { return m_pkScenario; }
    void setPkScenario(int pk);

    // Writes the values into the row of the scenario that was loaded, wherever
    // it is now and whatever row is selected; empty texts are not written.
    // False, writing nothing, when that row is no longer on the page.
    Q_INVOKABLE bool save_quit();

private:
    static ZylScenarioSpreadSheet *page();
    void load(ZylScenarioSpreadSheet *sheet);

    int m_pkScenario = 0;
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
};
