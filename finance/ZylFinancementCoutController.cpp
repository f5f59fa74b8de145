#include "ZylFinancementCoutController.h"

#include "ZylBddAnalyse.h"
#include "ZylBddAnalyseManager.h"
#include "ZylOtherSessionPrompt.h"
#include "ZylFinanceLog.h"
#include "ZylFinancementCoutCalculSingleton.h"

#include <memory>

ZylFinancementCoutController::ZylFinancementCoutController(QObject *parent)
    : QObject(parent)
{
    reload();
}

void ZylFinancementCoutController::reload()
{
    const std::unique_ptr<ZylBddAnalyse> analyse(ZylBddAnalyseManager::getCurrentAnalyse());
    if (!analyse)
        return;
    m_incertitudeRisques = analyse->incertitudeReducRisque();
    m_ratioScenarRisques = analyse->ratioScenarRisques();
    m_incertitudeSecus = analyse->incertitudeParamSecu();
    emit settingsChanged();
}

void ZylFinancementCoutController::setIncertitudeRisques(int value)
{
    write(m_incertitudeRisques, value, "incertitudeReducRisque",
          tr("l'incertitude (%) des fiches de réduction des risques"));
}

void ZylFinancementCoutController::setRatioScenarRisques(int value)
{
    write(m_ratioScenarRisques, value, "ratioScenarRisques", tr("le ratio Actions/Paramètres (%)"));
}

void ZylFinancementCoutController::setIncertitudeSecus(int value)
{
    write(m_incertitudeSecus, value, "incertitudeParamSecu",
          tr("l'incertitude (%) des fiches de paramètres de sécurité"));
}

// A setting that another session changed since this view read it is not
// written over without the user's word.
void ZylFinancementCoutController::write(int &member, int value, const char *column, const QString &setting)
{
    if (value == member)
        return;
    const int read = member;
    member = value;
    using Outcome = ZylBddRevisedSave::Outcome;
    const QVariantMap values = {{QLatin1String(column), value}};
    Outcome outcome = ZylBddAnalyseManager::updateCurrentAnalyse(values, {{QLatin1String(column), read}}, false);
    if (outcome == Outcome::OthersChanged) {
        switch (ZylOtherSessionPrompt::ask(nullptr, pageName(), {setting})) {
        case ZylOtherSessionPrompt::Choice::KeepMine:
            outcome = ZylBddAnalyseManager::updateCurrentAnalyse(values, QVariantMap(), true);
            break;
        case ZylOtherSessionPrompt::Choice::Reload:
            reload();
            outcome = Outcome::Written;
            break;
        case ZylOtherSessionPrompt::Choice::Cancel:
            member = read;
            emit settingsChanged();
            return;
        }
    }
    if (outcome != Outcome::Written) {
        qCWarning(lcFinance) << "the cost setting" << column << "could not be written";
        // The analysis deleted: the value stays shown, said unsaved; there
        // are no costs left to compute.
        if (ZylOtherSessionPrompt::tellIfRefused(pageName()))
            return;
        // A write refused: the page shows what is stored.
        member = read;
        emit settingsChanged(); // shown even when the read below fails
        reload();
    }
    // The costs and their charts follow.
    ZylFinancementCoutCalculSingleton::instance()->recompute();
}

QString ZylFinancementCoutController::pageName()
{
    return tr("la page des coûts des pertes et des efforts");
}
