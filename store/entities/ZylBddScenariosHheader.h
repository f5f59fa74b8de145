/*
 * Declares the row that keeps the size and place of a header entry, removed along with its
 * ZylBddAnalyse.
 */
#ifndef ZYLBDDSCENARIOSHHEADER_H
#define ZYLBDDSCENARIOSHHEADER_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

class ZylBddScenariosHheader : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int position READ position WRITE setPosition)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddScenariosHheader(QObject *parent = nullptr);
    /* The copy needs its own setAnalyse call before it can be saved under an analysis. */
    ZylBddScenariosHheader(const ZylBddScenariosHheader &other);

    int width() const;
    int height() const;
    int position() const;
    ZylBddAnalyse *analyse() const;

    void setWidth(int width);
    void setHeight(int height);
    void setPosition(int position);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    ZylBddScenariosHheader &operator=(const ZylBddScenariosHheader &) = delete;
    /* Zero is also a valid stored value, so it cannot be used to tell whether a width was ever
       set. */
    int m_width = 0;
    int m_height = 0;
    int m_position = 0;
};

#endif
