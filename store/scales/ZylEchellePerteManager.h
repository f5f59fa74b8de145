#ifndef ZYLECHELLEPERTEMANAGER_H
#define ZYLECHELLEPERTEMANAGER_H

#include "ZylCell.h"

#include <QObject>

// The loss scale of an analysis.
class ZylEchellePerteManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultEchellePerte();
    static ZylGrid getEchellePerte(int idAnalyse);
    static ZylGrid getEchellePerte();
    [[nodiscard]] static bool saveEchellePerte(const ZylGrid &grid);

private:
    ZylEchellePerteManager() = delete;
};

#endif
