#pragma once

#include <QObject>
#include <QUrl>

// Text metrics, translation, URL opening and path conversion for the QML pages.
class ZylUtilsQml : public QObject
{
    Q_OBJECT

public:
    explicit ZylUtilsQml(QObject *parent = nullptr);

    Q_INVOKABLE int textWidth(const QString &arg) const;
    Q_INVOKABLE int textHeight() const;
    Q_INVOKABLE QString qsTr(const QString &txt) const;
    Q_INVOKABLE void openUrl(const QString &txt) const;
    Q_INVOKABLE QString convertUrlToNativeFilePath(const QUrl &urlStylePath) const;
};
