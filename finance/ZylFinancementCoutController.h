#pragma once

#include <QObject>

// The three cost settings of the current analysis for the sliders of the cost
// view: the uncertainty of the risk-reduction costs, the share of a scenario's
// value given to its risk-reduction sheets, and the uncertainty of the
// safety-parameter costs, all percentages. A change is written to the analysis
// and recomputes the costs; writing the value already held does neither.
class ZylFinancementCoutController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int incertitudeRisques READ incertitudeRisques WRITE setIncertitudeRisques NOTIFY settingsChanged)
    Q_PROPERTY(int ratioScenarRisques READ ratioScenarRisques WRITE setRatioScenarRisques NOTIFY settingsChanged)
    Q_PROPERTY(int incertitudeSecus READ incertitudeSecus WRITE setIncertitudeSecus NOTIFY settingsChanged)

public:
    explicit ZylFinancementCoutController(QObject *parent = nullptr);

    int incertitudeRisques() const { return m_incertitudeRisques; }
    int ratioScenarRisques() const { return m_ratioScenarRisques; }
    int incertitudeSecus() const { return m_incertitudeSecus; }

    // Reads the settings of the analysis current now: the cost view outlives
    // the analysis it was first opened on.
    Q_INVOKABLE void reload();

signals:
    // The settings were read again (another session's change shown, or the
    // stored value after a write that failed).
    void settingsChanged();

public slots:
    void setIncertitudeRisques(int value);
    void setRatioScenarRisques(int value);
    void setIncertitudeSecus(int value);

private:
    // A write that fails leaves the stored value shown (settingsChanged), but
    // for an analysis deleted meanwhile, said unsaved. `setting` names the
    // setting in the question over another session's change.
    void write(int &member, int value, const char *column, const QString &setting);
    static QString pageName();

    int m_incertitudeRisques = 0;
    int m_ratioScenarRisques = 50;
    int m_incertitudeSecus = 0;
};
