#include "ZylUtilsQml.h"

#include "ZylFileSuffix.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFontMetrics>

ZylUtilsQml::ZylUtilsQml(QObject *parent)
    : QObject(parent)
{
}

int ZylUtilsQml::textWidth(const QString &arg) const
{
    return QFontMetrics(QApplication::font()).boundingRect(arg).width();
}

int ZylUtilsQml::textHeight() const
{
    return QFontMetrics(QApplication::font()).height();
}

// The translator reads source texts as UTF-8, so the text goes over as UTF-8:
// a text without translation then comes back unchanged, accents included.
QString ZylUtilsQml::qsTr(const QString &txt) const
{
    return QCoreApplication::translate("ZylUtilsQml", txt.toUtf8().constData());
}

void ZylUtilsQml::openUrl(const QString &txt) const
{
    QDesktopServices::openUrl(QUrl(txt));
}

QString ZylUtilsQml::convertUrlToNativeFilePath(const QUrl &urlStylePath) const
{
    return QDir::toNativeSeparators(urlStylePath.toLocalFile());
}

QString ZylUtilsQml::withFilterSuffix(const QString &url, const QString &filter) const
{
    return ZylFileSuffix::withFilterSuffix(url, filter);
}
