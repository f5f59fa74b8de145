/*
 * Maps a pair of corner points to a database row, one integer column for each coordinate, plus a
 * foreign key to the analyse they belong to.
 */
#ifndef ZYLBDDCARTOSPAN_H
#define ZYLBDDCARTOSPAN_H

#include <QDjangoModel.h>
#include <QString>
#include "ZylBddAnalyse.h"

/* There is no copy constructor, and the QObject base rules out a generated one, so a span is
   duplicated by filling a new object through the setters. */
class ZylBddCartoSpan : public QDjangoModel
{
    Q_OBJECT
    Q_PROPERTY(int topLeftX READ topLeftX WRITE setTopLeftX)
    Q_PROPERTY(int topLeftY READ topLeftY WRITE setTopLeftY)
    Q_PROPERTY(int bottomRightX READ bottomRightX WRITE setBottomRightX)
    Q_PROPERTY(int bottomRightY READ bottomRightY WRITE setBottomRightY)
    Q_PROPERTY(ZylBddAnalyse *analyse READ analyse WRITE setAnalyse)
    Q_CLASSINFO("analyse", "on_delete=cascade")

public:
    explicit ZylBddCartoSpan(QObject *parent = nullptr);

    int topLeftX() const;
    int topLeftY() const;
    int bottomRightX() const;
    int bottomRightY() const;
    ZylBddAnalyse *analyse() const;

    void setTopLeftX(int topLeftX);
    void setTopLeftY(int topLeftY);
    void setBottomRightX(int bottomRightX);
    void setBottomRightY(int bottomRightY);
    void setAnalyse(ZylBddAnalyse *analyse);

private:
    int m_topLeftX = 0;
    int m_topLeftY = 0;
    int m_bottomRightX = 0;
    int m_bottomRightY = 0;
};

#endif
