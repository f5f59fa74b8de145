/*
 * Turns the sample's label lists into reference-base files, one tree model per file. For each
 * entry of a fixed table, writeMissing works out the path, skips it if taken, and otherwise hangs
 * the labels chosen by labelsOf under the model's first item and saves it as XML. Flat text lists
 * pass through leaves, so one recursive routine fills every tree.
 */
#include "ZylSampleBases.h"

#include "ZylBaseTreeModel.h"
#include "ZylBddTreeBase.h"
#include "ZylSampleAnalysis.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardItem>
#include <QTranslator>

namespace {

void appendLabels(QStandardItem *parent, const std::vector<ZylSampleAnalysis::Label> &labels)
{
    for (const ZylSampleAnalysis::Label &label : labels) {
        // Each item goes to its parent with its subtree already filled; appendRow hands ownership
        // to the parent.
        auto *item = new QStandardItem(label.text);
        appendLabels(item, label.children);
        parent->appendRow(item);
    }
}

std::vector<ZylSampleAnalysis::Label> leaves(const QStringList &texts)
{
    std::vector<ZylSampleAnalysis::Label> labels;
    for (const QString &text : texts)
        labels.push_back({text, {}});
    return labels;
}

std::vector<ZylSampleAnalysis::Label> labelsOf(ZylPageHost::TreeBase base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return ZylSampleAnalysis::dangerLabels();
    case ZylPageHost::SystemeBase:
        return ZylSampleAnalysis::systemLabels();
    case ZylPageHost::EvtRedouteBase:
        return leaves(ZylSampleAnalysis::fearedEvents());
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return leaves(ZylSampleAnalysis::actionTitles());
}

} // namespace

bool ZylSampleBases::writeMissing(const QString &folder, const QTranslator &english, QString *error)
{
    const struct
    {
        ZylPageHost::TreeBase base;
        // Changes only the file name and root text: labelsOf takes no language, so both danger
        // files hold the same labels.
        bool english;
    } files[] = {{ZylPageHost::DangerBase, false},
                 {ZylPageHost::DangerBase, true},
                 {ZylPageHost::SystemeBase, false},
                 {ZylPageHost::EvtRedouteBase, false},
                 {ZylPageHost::IntituleActionBase, false}};
    // The French files keep the source texts, whatever translation runs.
    const QTranslator french;
    for (const auto &file : files) {
        const QString path = QDir(folder).filePath(ZylBddTreeBase::fileName(file.base, file.english));
        // exists() follows links and is false for a dangling one, so isSymLink() is needed to
        // leave that alone too.
        if (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
            continue;
        ZylBaseTreeModel model(ZylBddTreeBase::rootText(file.base, file.english ? english : french));
        appendLabels(model.item(0, 0), labelsOf(file.base));
        QString cause;
        // The first failure ends the loop; files written before it stay, and a later call skips
        // them.
        if (!model.saveTreeToXml(path, &cause)) {
            if (error)
                *error = path + QStringLiteral(": ") + cause;
            return false;
        }
    }
    return true;
}
