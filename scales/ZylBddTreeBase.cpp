/*
 * Maps each reference base key to its drag format, file name and root text, keeping no state of
 * its own. File names depend on the stored language setting or an explicit flag, while root texts
 * go through the application's translators or one supplied by the caller. In each switch, the
 * action titles leave by break and take the return after it.
 */
#include "ZylBddTreeBase.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

namespace {

// A root text and the context of the page that translates it.
struct RootText
{
    const char *context;
    const char *source;
    bool translated;
};

// The macro only marks a literal for extraction and returns it unchanged, so translation waits
// until rootText runs.
RootText rootOf(ZylPageHost::TreeBase base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return {"ZylBddDangerTreeSheet", QT_TRANSLATE_NOOP("ZylBddDangerTreeSheet", "Base danger"), true};
    case ZylPageHost::SystemeBase:
        return {"ZylBddSystemeTreeSheet", QT_TRANSLATE_NOOP("ZylBddSystemeTreeSheet", "Base système"), true};
    case ZylPageHost::EvtRedouteBase:
        return {"ZylBddEvtRedouteTreeSheet",
                QT_TRANSLATE_NOOP("ZylBddEvtRedouteTreeSheet", "Base évenements redoutés"), true};
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return {"ZylBddintituleActionTreeSheet", "Base intitulé des actions", false};
}

} // namespace

QString ZylBddTreeBase::ownFormat(Base base)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return QStringLiteral("bdd-danger");
    case ZylPageHost::SystemeBase:
        return QStringLiteral("bdd-systeme");
    case ZylPageHost::EvtRedouteBase:
        return QStringLiteral("bdd-evt-redoute");
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return QStringLiteral("bdd-intitule-action");
}

QString ZylBddTreeBase::fileName(Base base)
{
    const QSettings settings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
    // Only 1 selects English: a missing or non-numeric setting converts to 0, which gives
    // bdd-danger.xml for the danger base.
    return fileName(base, settings.value(QStringLiteral("language")).toInt() == 1);
}

QString ZylBddTreeBase::fileName(Base base, bool english)
{
    switch (base) {
    case ZylPageHost::DangerBase:
        return english ? QStringLiteral("bdd-hazardous.xml") : QStringLiteral("bdd-danger.xml");
    case ZylPageHost::SystemeBase:
        return QStringLiteral("bdd-systeme.xml");
    case ZylPageHost::EvtRedouteBase:
        return QStringLiteral("bdd-evt-redoute.xml");
    case ZylPageHost::IntituleActionBase:
        break;
    }
    return QStringLiteral("bdd-intitule-action.xml");
}

QString ZylBddTreeBase::rootText(Base base)
{
    const RootText root = rootOf(base);
    return root.translated ? QCoreApplication::translate(root.context, root.source) : QString::fromUtf8(root.source);
}

QString ZylBddTreeBase::rootText(Base base, const QTranslator &translation)
{
    const RootText root = rootOf(base);
    const QString translated = root.translated ? translation.translate(root.context, root.source) : QString();
    // QTranslator returns an empty string for a text it lacks, so the French source stands in, as
    // it does for the untranslated action titles.
    return translated.isEmpty() ? QString::fromUtf8(root.source) : translated;
}
