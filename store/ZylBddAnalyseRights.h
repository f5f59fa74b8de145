/*
 * Declares the database row that says what one user may do with one analysis. The properties are
 * what QDjango maps to columns, and on_delete=cascade removes the row together with its user or
 * its analysis.
 */
#ifndef ZYLBDDANALYSERIGHTS_H
#define ZYLBDDANALYSERIGHTS_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"
#include "ZylBddUser.h"

class ZylBddAnalyseRights : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(ZylBddUser *user READ user WRITE setUser)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_PROPERTY(bool readOnly READ readOnly WRITE setReadOnly)
    Q_PROPERTY(bool readWrite READ readWrite WRITE setReadWrite)
    Q_PROPERTY(bool isUserTheCreator READ isUserTheCreator WRITE setIsUserTheCreator)
    Q_CLASSINFO("user", "on_delete=cascade")
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddAnalyseRights(QObject *parent = nullptr);

    ZylBddUser *user() const;
    ZylBddAnalyse *analyse() const;
    bool readOnly() const;
    bool readWrite() const;
    bool isUserTheCreator() const;

    void setUser(ZylBddUser *user);
    void setAnalyse(ZylBddAnalyse *analyse);
    void setReadOnly(bool readOnly);
    void setReadWrite(bool readWrite);
    void setIsUserTheCreator(bool isUserTheCreator);

private:
    /* The flags are independent: setting one leaves the others as they are. A new row starts as
       read-write, without creator status. */
    bool m_readOnly = false;
    bool m_readWrite = true;
    bool m_isUserTheCreator = false;
};

#endif
