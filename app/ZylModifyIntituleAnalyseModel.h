#pragma once

#include "ZylLoadAnalyseModel.h"

// The analyses list whose titles and details the rename page edits; the edits
// are written when the page is left.
class ZylModifyIntituleAnalyseModel : public ZylLoadAnalyseModel
{
    Q_OBJECT

public:
    explicit ZylModifyIntituleAnalyseModel(QObject *parent = nullptr);
    ~ZylModifyIntituleAnalyseModel() override;

public slots:
    void populate() override;
    bool saveToBdd() override;
    // A title left empty is no edit: the analysis keeps its former one.
    void setCellText(int col, int row, QVariant v) override;

private:
    ZylGrid editedRows() const;
    // Writes the edited rows; asks over another session's change when mayAsk.
    bool save(bool mayAsk);
    static QString pageName();
    QStringList clashNames(const ZylGrid &edited) const;

    ZylGrid saved; // the titles as the database holds them
};
