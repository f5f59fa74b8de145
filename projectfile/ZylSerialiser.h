#ifndef ZYLSERIALISER_H
#define ZYLSERIALISER_H

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

#include "ZylAnalyseSerialiser.h"

class ZylFileValueFit;

// Writes one analysis to a project file and imports a project file as a new
// analysis. Callers make one on the stack for one export or one import.
class ZylSerialiser : public QObject
{
    Q_OBJECT

public:
    enum Failure {
        NoFailure,
        UnknownAnalyse,
        NotWritable,
        Unreadable,
        WrongPassword,
        ImportFailed,
        MapTooLarge,
        ValueDoesNotFit
    };

    explicit ZylSerialiser(QObject *parent = nullptr);
    ~ZylSerialiser() override;

    const ZylAnalyseSerialiser &record() const { return m_record; }
    Failure failure() const { return m_failure; }

    // Fills the record from the database in one transaction; false for an
    // analysis that does not exist or that the current user may not open,
    // and for one holding a value its field of the file cannot hold
    // (ValueDoesNotFit): the file would give another number back.
    [[nodiscard]] bool gatherAnalyse(int id);
    // For ValueDoesNotFit, what tells the user which field and value, to end
    // a sentence ("la valeur ... du champ ..."); empty otherwise.
    QString misfit() const { return m_misfit; }
    // Writes the record with the password (kept as a salted digest) to the
    // file that the name rule gives; an existing file is replaced whole.
    [[nodiscard]] bool writeFile(const QString &path, const QString &password);
    // Reads the chosen file (the name rule only when it does not exist);
    // false, with the record emptied, for a file that is missing, short,
    // corrupt or longer than its record.
    [[nodiscard]] bool readFile(const QString &localPath);
    // A digest of the analysis the record holds: equal for two gathers of
    // an unchanged analysis (the fresh uuids and the password left out).
    QByteArray contentDigest() const;
    // The typed password opens the record read last.
    bool passwordMatches(const QString &typed) const;
    // Creates the analysis of the record in one transaction, first deleting
    // the analyses of `replaced`; the new analysis becomes current. A record
    // whose map is past the largest one shown is refused (MapTooLarge) and
    // nothing is deleted.
    [[nodiscard]] bool importAnalyse(const QList<int> &replaced = QList<int>());

    // The project-file name for a path: its folder, its base name up to the
    // first dot, then ".quorvane".
    static QString fileNameFor(const QString &path);
    // A URL of the QML file dialog, or a local name, as a local file name.
    static QString localFileName(const QString &path);
    // An export or an import is running.
    static bool isBusy();

    // Seams for tests and tools.
    using UuidMaker = std::function<QString()>;
    static void setUuidMaker(const UuidMaker &maker);
    // Asked before an import when analyses the user may delete bear the
    // file's description; true replaces them (never the open one). The
    // program sets a message box; by default the answer is no.
    using ReplaceQuestion = std::function<bool(const QString &description)>;
    static void setReplaceQuestion(const ReplaceQuestion &question);
    // Told before an import when only the open analysis (or another of its
    // versions) bears the file's description: it stays, and the import is
    // added beside it under the same name. By default nothing is said.
    using OpenKeptNotice = std::function<void(const QString &description)>;
    static void setOpenKeptNotice(const OpenKeptNotice &notice);

signals:
    void serializeFileDone();
    void readSerializedFileDone();

public slots:
    bool serializeAnalyse(int id, QString &path, QString &password, bool qmlPath = true);
    bool readSerializedFile(QString &path, QString &pass);

private:
    QList<int> analysesToReplace() const;
    static QString describeMisfit(const ZylFileValueFit &fit);
    static QString newUuid();

    ZylAnalyseSerialiser m_record;
    Failure m_failure = NoFailure;
    QString m_misfit;
};

#endif
