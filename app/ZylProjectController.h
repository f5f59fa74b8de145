#pragma once

#include <QObject>
#include <QVariant>

// The QML pages' door to whole analyses: create, choose, delete, version,
// project files, database switch, computation, widget pages and language.
class ZylProjectController : public QObject
{
    Q_OBJECT

public:
    explicit ZylProjectController(QObject *parent = nullptr);

signals:
    void project_created();
    void project_choosed();
    // file: the project file written, which the name rule may have renamed.
    void project_serialized_done(const QString &file);
    void project_read_serialized_file_done();
    // remembered is false when the connection works but could not be kept
    // for the next start.
    void project_connect_another_bdd_done(bool remembered);
    // A switch failed and could not keep the database in use: the program
    // works in its default file, where nobody is logged in.
    void project_connect_another_bdd_lost();
    void project_fiche_secu_setted(int id);
    void project_fiche_risques_setted(int id);
    void project_deleted();
    // An operation that did not happen, with the message to show.
    void project_failed(const QString &message);

public slots:
    bool addProject(const QString &descriptionRapide, const QString &details);
    bool setProject(const QVariant &id);
    bool deleteProject(const QVariant &id);
    bool deleteVersion(const QVariant &id);
    bool saveVersionAnalyse(int version, const QString &details);
    bool serialize(int idAnalyse, const QString &filePath, const QString &password);
    bool serialize(int idAnalyse, const QString &filePath);
    bool readSerializedFile(const QString &filePath, const QString &password);
    bool readSerializedFile(const QString &filePath);
    // Why the last import did not happen, as the import dialog shows it.
    QString readSerializedFileError() const;
    bool connectBdd(const QString &database, const QString &hostName, int port, const QString &databaseName,
                    const QString &userName, const QString &password);
    QVariantList getBddParamsConnections();
    // Why the last switch failed, in the driver's words.
    QString connectionError();
    // What the user is to be told beside the success of the last switch;
    // empty when nothing.
    QString connectionNotice();
    // True after a switch when nobody is logged in to the new database yet.
    bool isLoginRequired();
    // After a failed switch: false when the database in use before could
    // not be kept (see project_connect_another_bdd_lost).
    bool isConnectionKept();
    // The database the program works in, as the messages name it.
    QString connectionInUse();
    void loadFichesRisquesSlot(int id);
    void loadFichesSecuSlot(int id);
    bool compute();
    QString getAnalyseTitle();
    // False, and said, when the choice could not be written: the window stays.
    bool change_language(int language);

    void setCurrentTableCartographie();
    void setCurrentTableScenarios();
    void setCurrentTableFichesRisques();
    void setCurrentTableFichesSecu();
    void setBddDanger();
    void setBddSysteme();
    void setBddEvenementRedoute();
    void setIntituleActionsSetted();
    void setScenariosMajeurs();
    void setResultsCarto();
    void setResultsStatsComplementaires();
    void setFinancementCoutView();
    void openResultAllocations();

private:
    bool report(bool ok, const QString &failure);
    bool reportWrite(bool ok, const QString &failure);
    bool mayReplaceAnotherFile(const QString &chosen, const QString &target);
    void reportRefusedWrite();

    QString m_importError;
    bool m_refusalQueued = false;
};
