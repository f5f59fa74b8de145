#include "ZylIndexModel.h"

#include <QRandomGenerator>
#include <QSet>

namespace {

constexpr int codeColumn = 2;

QString randomId()
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int i = 0; i < 5; ++i)
        id.append(QLatin1Char(alphabet[QRandomGenerator::global()->bounded(62)]));
    return id;
}

} // namespace

ZylIndexModel::ZylIndexModel(Loader loader, Saver saver, int exportType, QObject *parent)
    : ZylScaleTableModel(loader, nullptr, exportType, parent), indexSaver(saver)
{
}

ZylIndexModel::~ZylIndexModel()
{
    saveUnlessLeft();
}

QStringList ZylIndexModel::indexList() const
{
    QStringList codes;
    codes.reserve(cells.size());
    for (int row = 0; row < cells.size(); ++row)
        codes << getCellText(codeColumn, row).toString();
    return codes;
}

void ZylIndexModel::makeIndexesUnique()
{
    const QStringList codes = indexList();
    QSet<QString> taken(codes.begin(), codes.end());
    QSet<QString> kept;
    // The last row holding a code keeps it; the earlier ones are renamed.
    for (int row = codes.size() - 1; row >= 0; --row) {
        const QString &code = codes.at(row);
        if (!kept.contains(code)) {
            kept.insert(code);
            continue;
        }
        QString renamed;
        do
            renamed = code + QStringLiteral(" (id: ") + randomId() + QLatin1Char(')');
        while (taken.contains(renamed));
        taken.insert(renamed);
        setCellText(codeColumn, row, renamed);
    }
}

bool ZylIndexModel::saveToBdd()
{
    makeIndexesUnique();
    return indexSaver ? indexSaver(cells) : true;
}
