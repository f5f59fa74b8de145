#ifndef ZYLBDDECHELLEIMPORTANCEMANAGER_H
#define ZYLBDDECHELLEIMPORTANCEMANAGER_H

#include "ZylCell.h"

#include <QObject>

// The importance scale of an analysis (read only once written).
class ZylBddEchelleImportanceManager : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static bool createDefaultEchelleImportance();
    static ZylGrid getEchelleImportance(int idAnalyse);
    static ZylGrid getEchelleImportance();

private:
    ZylBddEchelleImportanceManager() = delete;
};

#endif
