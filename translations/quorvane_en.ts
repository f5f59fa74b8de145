<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>Base de données indisponible</source>
        <translation>Database unavailable</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être ouvert.</source>
        <translation>the file cannot be opened.</translation>
    </message>
    <message>
        <source>La base de données &quot;%1&quot; ne peut pas être utilisée : %2
Les analyses ne pourront être ni lues ni enregistrées. Vérifiez qu&apos;aucun autre Quorvane VNX ne l&apos;utilise et que le dossier et le fichier sont accessibles en écriture, puis relancez le programme.</source>
        <translation>The database &quot;%1&quot; cannot be used: %2
Analyses can be neither read nor saved. Check that no other Quorvane VNX is using it and that the folder and the file are writable, then start the program again.</translation>
    </message>
    <message>
        <source>Quorvane VNX v2.0</source>
        <translation>Quorvane VNX v2.0</translation>
    </message>
</context>
<context>
    <name>ZylAbout</name>
    <message>
        <source>QUORVANE VNX</source>
        <translation>QUORVANE VNX</translation>
    </message>
</context>
<context>
    <name>ZylAcceptabilite</name>
    <message>
        <source>Référentiel d&apos;Acceptabilité</source>
        <translation>Acceptability Reference</translation>
    </message>
</context>
<context>
    <name>ZylAddUser</name>
    <message>
        <source>Le mot de passe de confirmation est différent.</source>
        <translation>The confirmation password is different.</translation>
    </message>
    <message>
        <source>Nombre minimum de caractères: </source>
        <translation>Minimum number of characters: </translation>
    </message>
    <message>
        <source>Cet utilisateur existe déja</source>
        <translation>This user already exists</translation>
    </message>
    <message>
        <source>L&apos;utilisateur a été créé</source>
        <translation>The user has been created</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Add a user</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source> Entrer le nom d&apos;utilisateur</source>
        <translation> Enter the user name</translation>
    </message>
    <message>
        <source> Entrer le mot de passe</source>
        <translation> Enter the password</translation>
    </message>
    <message>
        <source> Confirmer le mot de passe</source>
        <translation> Confirm the password</translation>
    </message>
    <message>
        <source>Super-utilisateur</source>
        <translation>Super-user</translation>
    </message>
</context>
<context>
    <name>ZylAllocation</name>
    <message>
        <source>Allocations de Sécurité</source>
        <translation>Safety Allocations</translation>
    </message>
</context>
<context>
    <name>ZylAllocationSpreadSheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseCible</name>
    <message>
        <source>Analyse par Cibles d&apos;Impact</source>
        <translation>Analysis by Impact Targets</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseDangerGenerique</name>
    <message>
        <source>Analyse par Dangers</source>
        <translation>Analysis by Hazards</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseFct</name>
    <message>
        <source>Analyse Système</source>
        <translation>System Analysis</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseGlobale</name>
    <message>
        <source>Analyse Globale</source>
        <translation>Global Analysis</translation>
    </message>
</context>
<context>
    <name>ZylAuth</name>
    <message>
        <source>Mot de Passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Mot de passe invalide</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>A propos de Quorvane VNX</source>
        <translation>About Quorvane VNX</translation>
    </message>
</context>
<context>
    <name>ZylCartoResultsSpreadsheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylCartoSpreadsheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylChangeLanguage</name>
    <message>
        <source>Choisir le language</source>
        <translation>Choose the language</translation>
    </message>
    <message>
        <source>Français</source>
        <translation>French</translation>
    </message>
    <message>
        <source>Anglais</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ZylChangePass</name>
    <message>
        <source>Nombre minimum de caractères: </source>
        <translation>Minimum number of characters: </translation>
    </message>
    <message>
        <source>Ancien mot de passe incorrect</source>
        <translation>Incorrect old password</translation>
    </message>
    <message>
        <source>Le mot de passe a été changé</source>
        <translation>The password has been changed</translation>
    </message>
    <message>
        <source>Changer mon mot de passe</source>
        <translation>Change my password</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source> Entrer l&apos;ancien mot de passe</source>
        <translation> Enter the old password</translation>
    </message>
    <message>
        <source> Entrer le nouveau mot de passe</source>
        <translation> Enter the new password</translation>
    </message>
</context>
<context>
    <name>ZylChangeRights</name>
    <message>
        <source>Modifier les droits d&apos;accès des analyses</source>
        <translation>Change the access rights of analyses</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylChangeRightsByUser</name>
    <message>
        <source>Partager l&apos;analyse avec d&apos;autres utilisateurs</source>
        <translation>Share the analysis with other users</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylChangeRightsByUserTable</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Lecture seule</source>
        <translation>Read only</translation>
    </message>
    <message>
        <source>Lecture et écriture</source>
        <translation>Read and write</translation>
    </message>
</context>
<context>
    <name>ZylChooseProject</name>
    <message>
        <source>Choisir un projet</source>
        <translation>Choose a project</translation>
    </message>
    <message>
        <source>Créer une nouvelle analyse</source>
        <translation>Create a new analysis</translation>
    </message>
    <message>
        <source>Charger une analyse</source>
        <translation>Load an analysis</translation>
    </message>
    <message>
        <source>Importer une analyse</source>
        <translation>Import an analysis</translation>
    </message>
    <message>
        <source>Connecter une autre base de données</source>
        <translation>Connect another database</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
</context>
<context>
    <name>ZylCiblesImpact</name>
    <message>
        <source>Cibles d&apos;Impact</source>
        <translation>Impact Targets</translation>
    </message>
</context>
<context>
    <name>ZylConnectBdd</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>L&apos;application n&apos;est pas parvenue à se connecter à cette base de données</source>
        <translation>The application could not connect to this database</translation>
    </message>
    <message>
        <source>Connecter une autre base de données</source>
        <translation>Connect another database</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Nom d&apos;hôte ou adresse IP</source>
        <translation>Host name or IP address</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Nom de la base de données</source>
        <translation>Database name</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Mot de passe</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Connecter</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>ZylCreateProject</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Le champ &apos;Titre&apos; est vide. Voulez-vous continuer ?</source>
        <translation>The &apos;Title&apos; field is empty. Do you want to continue?</translation>
    </message>
    <message>
        <source>Créer un nouveau projet</source>
        <translation>Create a new project</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
</context>
<context>
    <name>ZylCriticite</name>
    <message>
        <source>Echelle de Criticité</source>
        <translation>Criticity Scale</translation>
    </message>
</context>
<context>
    <name>ZylDeleteAnalyse</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Vous êtes sur le point de supprimer une analyse. Voulez-vous continuer ?</source>
        <translation>You are about to delete an analysis. Do you want to continue?</translation>
    </message>
    <message>
        <source>Supprimer une analyse</source>
        <translation>Delete an analysis</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylFicheParamSecu</name>
    <message>
        <source>Fiche paramètre de sécurité</source>
        <translation>Safety parameter sheet</translation>
    </message>
</context>
<context>
    <name>ZylFicheReducRisque</name>
    <message>
        <source>Fiche de réduction du risque</source>
        <translation>Risk reduction sheet</translation>
    </message>
</context>
<context>
    <name>ZylFileTypeChooser</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Fichier d&apos;export</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Exporter au format </source>
        <translation>Export as </translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Exporter en PDF</source>
        <translation>Export to PDF</translation>
    </message>
    <message>
        <source>Excel</source>
        <translation>Excel</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>Exporter en CSV</source>
        <translation>Export to CSV</translation>
    </message>
</context>
<context>
    <name>ZylFinancement</name>
    <message>
        <source>Financement</source>
        <translation>Funding</translation>
    </message>
    <message>
        <source>Financement du Risque</source>
        <translation>Risk Funding</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutView</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesRisqueSpreadsheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesSecuSpreadsheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylGravite</name>
    <message>
        <source>Echelle de Gravité</source>
        <translation>Severity Scale</translation>
    </message>
</context>
<context>
    <name>ZylIndex</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylLoadAnalyse</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Le tableau a été exporté avec succès</source>
        <translation>The table has been exported successfully</translation>
    </message>
    <message>
        <source>Charger une analyse</source>
        <translation>Load an analysis</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylMainWindow</name>
    <message>
        <source>Sauvegarde en cours...</source>
        <translation>Saving...</translation>
    </message>
</context>
<context>
    <name>ZylModal</name>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZylModifyAnalyse</name>
    <message>
        <source>Modifier une analyse</source>
        <translation>Edit an analysis</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylNotAvailable</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffort</name>
    <message>
        <source>Perte et effort</source>
        <translation>Loss and effort</translation>
    </message>
</context>
<context>
    <name>ZylProjectController</name>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être créée.</source>
        <translation>The analysis could not be created.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être ouverte.</source>
        <translation>The analysis could not be opened.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être supprimée.</source>
        <translation>The analysis could not be deleted.</translation>
    </message>
    <message>
        <source>La version n&apos;a pas pu être supprimée.</source>
        <translation>The version could not be deleted.</translation>
    </message>
    <message>
        <source>La version n&apos;a pas pu être enregistrée.</source>
        <translation>The version could not be saved.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être exportée.</source>
        <translation>The analysis could not be exported.</translation>
    </message>
    <message>
        <source>Dernière version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source> | Version </source>
        <translation> | Version </translation>
    </message>
</context>
<context>
    <name>ZylReadSerialisedFileDialogue</name>
    <message>
        <source>Importer un projet</source>
        <translation>Import a project</translation>
    </message>
    <message>
        <source>Cette fonction n&apos;est pas encore disponible.</source>
        <translation>This function is not available yet.</translation>
    </message>
</context>
<context>
    <name>ZylScenarioSpreadSheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylScenariosMajeursSpreadSheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylSerialize</name>
    <message>
        <source>Exporter un projet</source>
        <translation>Export a project</translation>
    </message>
</context>
<context>
    <name>ZylSideBarMenu</name>
    <message>
        <source>Accueil</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analysis</translation>
    </message>
    <message>
        <source>Cartographie des SD</source>
        <translation>HS Map</translation>
    </message>
    <message>
        <source>Echelles</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Scénarios</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Calculer</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Résultats</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Charger</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Charger un projet</source>
        <translation>Load a project</translation>
    </message>
    <message>
        <source>Importer un projet</source>
        <translation>Import a project</translation>
    </message>
    <message>
        <source>Sauvegarde</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Exporter un projet</source>
        <translation>Export a project</translation>
    </message>
    <message>
        <source>Gestion des projets</source>
        <translation>Project management</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Connecter une BDD</source>
        <translation>Connect a database</translation>
    </message>
    <message>
        <source>Deconnecter</source>
        <translation>Log out</translation>
    </message>
</context>
<context>
    <name>ZylSliderCell</name>
    <message>
        <source>Choisir l&apos;incertitude (%)</source>
        <translation>Choose the uncertainty (%)</translation>
    </message>
    <message>
        <source>Début</source>
        <translation>Start</translation>
    </message>
</context>
<context>
    <name>ZylStatsSpreadsheet</name>
    <message>
        <source>Cette page n&apos;est pas encore disponible.</source>
        <translation>This page is not available yet.</translation>
    </message>
    <message>
        <source>Revenir</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylTableModifyAnalyse</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date de création</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>ZylTableUserAnalyses</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date de création</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
</context>
<context>
    <name>ZylUpdater</name>
    <message>
        <source>Mise à jour disponible</source>
        <translation>Update available</translation>
    </message>
    <message>
        <source>Une nouvelle version de %1 est disponible : %2 (version installée : %3).</source>
        <translation>A new version of %1 is available: %2 (installed version: %3).</translation>
    </message>
    <message>
        <source>Télécharger</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Plus tard</source>
        <translation>Later</translation>
    </message>
</context>
<context>
    <name>ZylUserProject</name>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylVersioning</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Veuillez saisir un numéro de version supérieur ou égal à 1.</source>
        <translation>Please enter a version number of 1 or more.</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Sauvegarder la version courante</source>
        <translation>Save the current version</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Détails</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Sauvegarder</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Supprimer cette version</source>
        <translation>Delete this version</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Charger une version</source>
        <translation>Load a version</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Date de création</source>
        <translation>Creation date</translation>
    </message>
    <message>
        <source>Dernière modification</source>
        <translation>Last modified</translation>
    </message>
    <message>
        <source>Détails version</source>
        <translation>Version details</translation>
    </message>
</context>
<context>
    <name>ZylVraisemblance</name>
    <message>
        <source>Echelle de Vraisemblance</source>
        <translation>Likelihood Scale</translation>
    </message>
</context>
<context>
    <name>ZylWin8Dashboard</name>
    <message>
        <source>Accueil projet: </source>
        <translation>Project home: </translation>
    </message>
    <message>
        <source>1- Cartographie des Situations Dangereuses</source>
        <translation>1- Map of Hazardous Situations</translation>
    </message>
    <message>
        <source>Utilisateur</source>
        <translation>User</translation>
    </message>
    <message>
        <source>2- Echelles d&apos;Evaluation et de Décision</source>
        <translation>2- Evaluation and Decision Scales</translation>
    </message>
    <message>
        <source>3- Scénarios et Maîtrise des Risques</source>
        <translation>3- Scenarios and Risk Control</translation>
    </message>
    <message>
        <source>Gestion des projets</source>
        <translation>Project management</translation>
    </message>
    <message>
        <source>Créer une nouvelle analyse</source>
        <translation>Create a new analysis</translation>
    </message>
    <message>
        <source>Gestion des versions</source>
        <translation>Version management</translation>
    </message>
    <message>
        <source>Supprimer une analyse</source>
        <translation>Delete an analysis</translation>
    </message>
    <message>
        <source>Modifier les intitulés d&apos;analyse</source>
        <translation>Edit the analysis titles</translation>
    </message>
    <message>
        <source>Cartographie des Situations Dangereuses</source>
        <translation>Map of Hazardous Situations</translation>
    </message>
    <message>
        <source>Tableau de la Cartographie des Situations Dangereuses</source>
        <translation>Table of the Map of Hazardous Situations</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Base des Dangers</source>
        <translation>Hazard Base</translation>
    </message>
    <message>
        <source>Base Système</source>
        <translation>System Base</translation>
    </message>
    <message>
        <source>Base des ER/EC/EA</source>
        <translation>FE/CE/IE Base</translation>
    </message>
    <message>
        <source>Base des Actions de Maîtrise</source>
        <translation>Control Actions Base</translation>
    </message>
    <message>
        <source>Echelles</source>
        <translation>Scales</translation>
    </message>
    <message>
        <source>Scénarios</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Tableau des Scénarios</source>
        <translation>Scenario Table</translation>
    </message>
    <message>
        <source>Echelles d&apos;Evaluation et de Décision</source>
        <translation>Evaluation and Decision Scales</translation>
    </message>
    <message>
        <source>Echelle de Gravité</source>
        <translation>Severity Scale</translation>
    </message>
    <message>
        <source>Echelle de Vraisemblance</source>
        <translation>Likelihood Scale</translation>
    </message>
    <message>
        <source>Echelle de Criticité</source>
        <translation>Criticity Scale</translation>
    </message>
    <message>
        <source>Référentiel d&apos;Acceptabilité</source>
        <translation>Acceptability Reference</translation>
    </message>
    <message>
        <source>Cibles d&apos;Impact</source>
        <translation>Impact Targets</translation>
    </message>
    <message>
        <source>Financement</source>
        <translation>Funding</translation>
    </message>
    <message>
        <source>Plan d’Action de Réduction du Risque Initial</source>
        <translation>Initial Risk Reduction Action Plan</translation>
    </message>
    <message>
        <source>Catalogue des Paramètres de Sécurité</source>
        <translation>Safety Parameter Catalogue</translation>
    </message>
    <message>
        <source>Résultats et Valorisation</source>
        <translation>Results and Valuation</translation>
    </message>
    <message>
        <source>Analyse Globale</source>
        <translation>Global Analysis</translation>
    </message>
    <message>
        <source>Analyse par Dangers</source>
        <translation>Analysis by Hazards</translation>
    </message>
    <message>
        <source>Analyse Système</source>
        <translation>System Analysis</translation>
    </message>
    <message>
        <source>Analyse par Cibles d&apos;Impact</source>
        <translation>Analysis by Impact Targets</translation>
    </message>
    <message>
        <source>Cartographie des Risques par Situations Dangereuses</source>
        <translation>Risk Map by Hazardous Situations</translation>
    </message>
    <message>
        <source>Scénarios Majeurs</source>
        <translation>Major Scenarios</translation>
    </message>
    <message>
        <source>Statistiques Complémentaires</source>
        <translation>Additional Statistics</translation>
    </message>
    <message>
        <source>Allocations de Sécurité</source>
        <translation>Safety Allocations</translation>
    </message>
    <message>
        <source>Financement du Risque</source>
        <translation>Risk Funding</translation>
    </message>
    <message>
        <source>Ajouter un utilisateur</source>
        <translation>Add a user</translation>
    </message>
    <message>
        <source>Supprimer mon compte</source>
        <translation>Delete my account</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Changer mon mot de passe</source>
        <translation>Change my password</translation>
    </message>
    <message>
        <source>Modifier les droits d&apos;accès</source>
        <translation>Change the access rights</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Etes-vous sur de vouloir supprimer mon compte ?</source>
        <translation>Are you sure you want to delete my account?</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>L&apos;analyse a été chargée.</source>
        <translation>The analysis has been loaded.</translation>
    </message>
    <message>
        <source>L&apos;application est maintenant connectée à une nouvelle base de données.</source>
        <translation>The application is now connected to a new database.</translation>
    </message>
    <message>
        <source>L&apos;analyse a été chargée avec succès.</source>
        <translation>The analysis has been loaded successfully.</translation>
    </message>
    <message>
        <source>L&apos;analyse a été exportée avec succès.</source>
        <translation>The analysis has been exported successfully.</translation>
    </message>
</context>
</TS>
