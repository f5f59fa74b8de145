/*
 * Declares a QDjango row of five integers and a text value, tied to a ZylBddAnalyse whose deletion
 * removes the row.
 */
#ifndef ZYLBDDREFACCESSIBILITE_H
#define ZYLBDDREFACCESSIBILITE_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddRefAccessibilite : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int g1 READ g1 WRITE setG1)
    Q_PROPERTY(int g2 READ g2 WRITE setG2)
    Q_PROPERTY(int g3 READ g3 WRITE setG3)
    Q_PROPERTY(int g4 READ g4 WRITE setG4)
    Q_PROPERTY(int g5 READ g5 WRITE setG5)
    Q_PROPERTY(QString vraisemblance READ vraisemblance WRITE setVraisemblance)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddRefAccessibilite(QObject *parent = nullptr);
    /* Needed because QObject has no copy constructor of its own; the copy is a separate object
       that still needs setAnalyse before it is saved. */
    ZylBddRefAccessibilite(const ZylBddRefAccessibilite &other);

    int g1() const;
    int g2() const;
    int g3() const;
    int g4() const;
    int g5() const;
    QString vraisemblance() const;
    ZylBddAnalyse *analyse() const;

    void setG1(int g1);
    void setG2(int g2);
    void setG3(int g3);
    void setG4(int g4);
    void setG5(int g5);
    /* Typed as text, so the database compares and sorts it as a string: "10" comes before "9". */
    void setVraisemblance(const QString &vraisemblance);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    ZylBddRefAccessibilite &operator=(const ZylBddRefAccessibilite &) = delete;
    int m_g1 = 0;
    int m_g2 = 0;
    int m_g3 = 0;
    int m_g4 = 0;
    int m_g5 = 0;
    QString m_vraisemblance;
};

#endif
