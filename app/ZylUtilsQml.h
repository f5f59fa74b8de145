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
    // A chosen file's URL with the extension of the dialog's filter when the
    // typed name has none.
    Q_INVOKABLE QString withFilterSuffix(const QString &url, const QString &filter) const;
};
