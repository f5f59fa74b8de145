#pragma once

#include <QObject>

// Placeholder until the project-file subsystem is built: writes and reads
// nothing and reports the failure.
class ZylSerialiser : public QObject
{
    Q_OBJECT

public:
    explicit ZylSerialiser(QObject *parent = nullptr);

signals:
    void serializeFileDone();
    void readSerializedFileDone();

public slots:
    bool serializeAnalyse(int id, QString &path, QString &password, bool qmlPath = true);
    bool readSerializedFile(QString &path, QString &pass);
};
