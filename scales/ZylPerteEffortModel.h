#pragma once

#include "ZylScaleTableModel.h"

// The loss and effort values of one kind at a time (0 per danger, 1 per
// system, 2 per gravity class) and the cost basis of the analysis. A switch of
// kind writes the grid being left and starts a fresh undo history. Saves
// write only the values changed since they were read (see ZylScaleTableModel).
class ZylPerteEffortModel : public ZylScaleTableModel
{
    Q_OBJECT
    Q_PROPERTY(int typeIndex READ getTypeIndex WRITE setTypeIndex NOTIFY typeIndexChanged)
    Q_PROPERTY(int perteGlobale READ getPerteGlobale WRITE setPerteGlobale NOTIFY globalesChanged)
    Q_PROPERTY(int effortGlobale READ getEffortGlobale WRITE setEffortGlobale NOTIFY globalesChanged)
    Q_PROPERTY(int perteEffortCheckbox READ getPerteEffortCheckbox NOTIFY perteEffortCheckboxChanged)
    // The kind of values the cost computation reads for the cost basis: the
    // table the page shows first and after each change of basis; -1 for none.
    Q_PROPERTY(int costBasisKind READ costBasisKind NOTIFY perteEffortCheckboxChanged)

public:
    static constexpr int perteUncertaintyColumn = 2;
    static constexpr int effortUncertaintyColumn = 6;

    explicit ZylPerteEffortModel(QObject *parent = nullptr);
    ~ZylPerteEffortModel() override;

    int getTypeIndex() const { return kind; }
    // The current kind's uncertainty as its first row holds it (50 without rows),
    // so a slider shows what is stored rather than overwriting it.
    int getPerteGlobale() const { return firstRowValue(perteUncertaintyColumn); }
    int getEffortGlobale() const { return firstRowValue(effortUncertaintyColumn); }
    int getPerteEffortCheckbox() const { return costBasis; }
    int costBasisKind() const { return kindOfCostBasis(costBasis); }
    // Basis 0 reads the system values, 1 the danger values, 2 the gravity classes.
    static int kindOfCostBasis(int basis);

signals:
    void typeIndexChanged();
    void globalesChanged();
    void perteEffortCheckboxChanged();

public slots:
    void setTypeIndex(int arg);
    bool exportTo(QString filepath) override;
    void setPerteGlobale(int arg);
    void setEffortGlobale(int arg);
    // Written to the analysis at once, asking over another session's choice
    // made since the read; false when nothing was written: the basis shown is
    // then the stored one, but for an analysis deleted meanwhile (said).
    bool setPerteEffortCheckbox(int perteEffortCheckbox, bool checked);
    bool setPerteEffortCheckbox(int perteEffortCheckbox);

protected:
    // Reads the values of the current kind, with their revisions.
    void populate() override;
    ZylBddRevisedSave::Outcome writeChanges(ZylBddRevisedRows &rows, bool keepMine,
                                            ZylBddRevisedSave::Conflicts *clashed) override;

private:
    bool dropUnwrittenEdits(bool edited);
    // The basis as stored (`read` when it cannot be read), shown.
    void showStoredBasis(int read);
    int firstRowValue(int column) const;
    void setColumn(int column, int value);

    int kind = -1;
    int costBasis = -1;
};
