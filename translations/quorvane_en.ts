<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>ChangeBorderType</name>
    <message>
        <source>Bordure</source>
        <translation>Border</translation>
    </message>
</context>
<context>
    <name>ChangeCellsAlignment</name>
    <message>
        <source>Alignement</source>
        <translation>Alignment</translation>
    </message>
</context>
<context>
    <name>ChangeCellsFont</name>
    <message>
        <source>Police</source>
        <translation>Font</translation>
    </message>
</context>
<context>
    <name>ChangeCellsForeground</name>
    <message>
        <source>Couleur du texte</source>
        <translation>Text colour</translation>
    </message>
</context>
<context>
    <name>ChangeSetSizeToViewPort</name>
    <message>
        <source>Taille du tableau</source>
        <translation>Table size</translation>
    </message>
</context>
<context>
    <name>ChangeSpan</name>
    <message>
        <source>Fusion</source>
        <translation>Merge</translation>
    </message>
</context>
<context>
    <name>ChangeUnspan</name>
    <message>
        <source>Défusion</source>
        <translation>Unmerge</translation>
    </message>
</context>
<context>
    <name>CommentaireChanged</name>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>CutCommand</name>
    <message>
        <source>Couper</source>
        <translation>Cut</translation>
    </message>
</context>
<context>
    <name>DataChanged</name>
    <message>
        <source>Edition cellule</source>
        <translation>Cell edit</translation>
    </message>
</context>
<context>
    <name>DeleteCartoEntireColumns</name>
    <message>
        <source>Supprimer Colonne(s)</source>
        <translation>Delete column(s)</translation>
    </message>
</context>
<context>
    <name>DeleteCartoEntireRows</name>
    <message>
        <source>Supprimer ligne(s)</source>
        <translation>Delete row(s)</translation>
    </message>
</context>
<context>
    <name>DeleteContents</name>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DeleteEntireColumns</name>
    <message>
        <source>Supprimer Colonne(s)</source>
        <translation>Delete column(s)</translation>
    </message>
</context>
<context>
    <name>DeleteEntireRows</name>
    <message>
        <source>Supprimer ligne(s)</source>
        <translation>Delete row(s)</translation>
    </message>
</context>
<context>
    <name>DragDropCommand</name>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Drag &amp; Drop</translation>
    </message>
</context>
<context>
    <name>DragFromBddDangerToCartoSDChanged</name>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Drag &amp; Drop</translation>
    </message>
    <message>
        <source>La hiérarchie des items n&apos;est pas optimale
 Voulez-vous continuer?</source>
        <translation>The hierarchy of the items does not fit the cells.
 Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>DragFromBddSystemeToCartoSDChanged</name>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Drag &amp; Drop</translation>
    </message>
    <message>
        <source>La hiérarchie des items n&apos;est pas optimale
 Voulez vous continuer?</source>
        <translation>The hierarchy of the items does not fit the cells.
 Do you want to continue?</translation>
    </message>
</context>
<context>
    <name>FrenchQLineEdit</name>
    <message>
        <source>Cou&amp;per</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>C&amp;oller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>S&amp;electionner tout</source>
        <translation>Select &amp;all</translation>
    </message>
</context>
<context>
    <name>InsertCartoColumnsCommand</name>
    <message>
        <source>Insertion de colonne(s)</source>
        <translation>Insert column(s)</translation>
    </message>
</context>
<context>
    <name>InsertCartoRowsCommand</name>
    <message>
        <source>Insertion de ligne(s)</source>
        <translation>Insert row(s)</translation>
    </message>
</context>
<context>
    <name>InsertColumnsCommand</name>
    <message>
        <source>Insertion de colonne(s)</source>
        <translation>Insert column(s)</translation>
    </message>
</context>
<context>
    <name>InsertRowsCommand</name>
    <message>
        <source>Insertion de ligne(s)</source>
        <translation>Insert row(s)</translation>
    </message>
</context>
<context>
    <name>PasteCommand</name>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Base de données indisponible</source>
        <translation>Database unavailable</translation>
    </message>
    <message>
        <source>Base de données</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Sauvegarde automatique</source>
        <translation>Automatic backup</translation>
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
    <message>
        <source>Quitter le programme ?</source>
        <translation>Quit the program?</translation>
    </message>
    <message>
        <source>Quitter</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Continuer</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>RowsColsWidget</name>
    <message>
        <source>Lignes:</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>Colonnes:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>Créer</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>La taille du tableau doit être au moins de </source>
        <translation>The table size must be at least </translation>
    </message>
    <message>
        <source> et au maximum de </source>
        <translation> and at most </translation>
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
    <message>
        <source>Le nom d&apos;utilisateur ne peut pas être vide.</source>
        <translation>The user name cannot be empty.</translation>
    </message>
    <message>
        <source>Seul un super-utilisateur peut créer un super-utilisateur.</source>
        <translation>Only a super-user can create a super-user.</translation>
    </message>
    <message>
        <source>L&apos;utilisateur n&apos;a pas pu être enregistré dans la base de données.</source>
        <translation>The user could not be saved in the database.</translation>
    </message>
</context>
<context>
    <name>ZylAllocation</name>
    <message>
        <source>Allocations de Sécurité</source>
        <translation>Safety Allocations</translation>
    </message>
    <message>
        <source>Tableau des allocations quantitatives de sécurité</source>
        <translation>Table of the quantitative safety allocations</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Le graphique a été exporté avec succès</source>
        <translation>The chart was exported successfully</translation>
    </message>
    <message>
        <source>Le graphique n&apos;a pas pu être exporté.</source>
        <translation>The chart could not be exported.</translation>
    </message>
    <message>
        <source>Le fichier choisi n&apos;est pas un fichier local : rien n&apos;a été exporté.</source>
        <translation>The chosen file is not a local file: nothing was exported.</translation>
    </message>
</context>
<context>
    <name>ChartsData</name>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseCible</name>
    <message>
        <source>Analyse par cible d&apos;impact</source>
        <translation>Analysis by impact target</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Cartographie des Risques: diagrammes de Kiviat</source>
        <translation>Risk Mapping: Kiviat Diagrams</translation>
    </message>
    <message>
        <source>Cartographie des Risques: diagrammes de Farmer</source>
        <translation>Risk Mapping: Farmer Diagrams</translation>
    </message>
    <message>
        <source>Cartographie des Risques cummulés: diagramme de Décision</source>
        <translation>Cumulated Risk Mapping: Decision Diagram</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseCible_1</name>
    <message>
        <source>Nombre de scénarios par Cibles d&apos;Impact</source>
        <translation>Number of scenarios per Impact Target</translation>
    </message>
    <message>
        <source>Cibles d&apos;impact</source>
        <translation>Impact targets</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseCible_2</name>
    <message>
        <source>Risques globaux par Cibles d&apos;Impact et par classes de Criticité Initiale</source>
        <translation>Global risks per Impact Target and per Initial Criticity class</translation>
    </message>
    <message>
        <source>Cibles d&apos;impact</source>
        <translation>Impact targets</translation>
    </message>
</context>
<context>
    <name>ZylKiviatCible</name>
    <message>
        <source>Cartographie des Risques Initiaux par Cibles d&apos;Impact</source>
        <translation>Initial Risk Mapping per Impact Target</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels par Cibles d&apos;Impact</source>
        <translation>Residual Risk Mapping per Impact Target</translation>
    </message>
</context>
<context>
    <name>ZylFarmerCible</name>
    <message>
        <source>Cartographie des Risques Initiaux par Cibles d&apos;Impact</source>
        <translation>Initial Risk Mapping per Impact Target</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels par Cibles d&apos;Impact</source>
        <translation>Residual Risk Mapping per Impact Target</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseCibleImpactModel</name>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>V4</source>
        <translation>V4</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseDangerGenerique</name>
    <message>
        <source>Analyse par Dangers</source>
        <translation>Analysis by Hazards</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Cartographie des Risques: diagramme de Kiviat</source>
        <translation>Risk Mapping: Kiviat Diagram</translation>
    </message>
    <message>
        <source>Cartographie des Risques: diagrammes de Farmer</source>
        <translation>Risk Mapping: Farmer Diagrams</translation>
    </message>
    <message>
        <source>Cartographie des Risques cummulés: diagramme de Décision</source>
        <translation>Cumulated Risk Mapping: Decision Diagram</translation>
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
    <message>
        <source>Risques Initiaux globaux</source>
        <translation>Global initial risks</translation>
    </message>
    <message>
        <source>Risques Résiduels globaux</source>
        <translation>Global residual risks</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Processus global d&apos;Acceptabilité</source>
        <translation>Global acceptability process</translation>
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
    <name>ZylAuthController</name>
    <message>
        <source>(sans titre)</source>
        <translation>(untitled)</translation>
    </message>
    <message numerus="yes">
        <source>et %n autre(s)</source>
        <translation>
            <numerusform>and %n other</numerusform>
            <numerusform>and %n others</numerusform>
        </translation>
    </message>
    <message>
        <source>Le compte ne peut pas être supprimé : il est le seul à avoir accès à ces analyses. Partagez-les avec un autre utilisateur ou supprimez-les d&apos;abord.
%1</source>
        <translation>The account cannot be deleted: it is the only one with access to these analyses. Share them with another user or delete them first.
%1</translation>
    </message>
    <message>
        <source>Seul un super-utilisateur peut supprimer le compte d&apos;un autre utilisateur.</source>
        <translation>Only a super-user can delete another user&apos;s account.</translation>
    </message>
    <message>
        <source>Le compte n&apos;a pas pu être supprimé de la base de données.</source>
        <translation>The account could not be deleted from the database.</translation>
    </message>
</context>
<context>
    <name>ZylBaseTreeModel</name>
    <message>
        <source>l&apos;arbre contient un texte qui ne peut pas être écrit</source>
        <translation>the tree holds a text that cannot be written</translation>
    </message>
</context>
<context>
    <name>ZylBaseTreeSheet</name>
    <message>
        <source>Le fichier « %1 » n&apos;a pas pu être enregistré : %2.</source>
        <translation>The file “%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>Fermer la fenêtre quand même ? Les modifications de l&apos;arbre seront perdues.</source>
        <translation>Close the window anyway? The changes to the tree will be lost.</translation>
    </message>
    <message>
        <source>Le fichier « %1 » est illisible : il ne sera pas remplacé. Les modifications peuvent être enregistrées par « Exporter au format XML ».</source>
        <translation>The file “%1” is unreadable: it will not be replaced. The changes can be saved with “Export as XML”.</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Insérer ligne</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>Supprimer ligne</source>
        <translation>Delete row</translation>
    </message>
    <message>
        <source>Insérer feuille</source>
        <translation>Insert leaf</translation>
    </message>
    <message>
        <source>Importer un fichier XML</source>
        <translation>Import an XML file</translation>
    </message>
    <message>
        <source>Exporter au format XML</source>
        <translation>Export as XML</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Importer</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>E&amp;xport</translation>
    </message>
    <message>
        <source>Retourner en arrière</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Editer</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>A remplir</source>
        <translation>To be filled in</translation>
    </message>
    <message>
        <source>XML (*.xml)</source>
        <translation>XML (*.xml)</translation>
    </message>
    <message>
        <source>Le fichier « %1 » ne contient pas d&apos;arbre lisible.</source>
        <translation>The file “%1” holds no readable tree.</translation>
    </message>
</context>
<context>
    <name>ZylBddAnalyseManager</name>
    <message>
        <source>A remplir</source>
        <translation>To be filled in</translation>
    </message>
</context>
<context>
    <name>ZylBddCartoManager</name>
    <message>
        <source>Titre</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fct/Ph/Ssyst 1</source>
        <translation>Fct/Ph/Subsyst 1</translation>
    </message>
    <message>
        <source>Fct/Ph/Ssyst 2</source>
        <translation>Fct/Ph/Subsyst 2</translation>
    </message>
    <message>
        <source>DANGERS GENERIQUES</source>
        <translation>GENERIC HAZARDS</translation>
    </message>
    <message>
        <source>DANGERS SPECIFIQUES</source>
        <translation>SPECIFIC HAZARDS</translation>
    </message>
    <message>
        <source>Evénements ou Eléments Dangereux</source>
        <translation>Hazardous Events or Elements</translation>
    </message>
</context>
<context>
    <name>ZylBddCibleImpactManager</name>
    <message>
        <source>Technique</source>
        <translation>Technical</translation>
    </message>
    <message>
        <source>Financier</source>
        <translation>Financial</translation>
    </message>
    <message>
        <source>Humain</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Management</source>
        <translation>Management</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Environment</translation>
    </message>
</context>
<context>
    <name>ZylBddSchemaUpgrade</name>
    <message>
        <source>les tables de la base de données n&apos;ont pas pu être lues : %1</source>
        <translation>the tables of the database could not be read: %1</translation>
    </message>
    <message>
        <source>des colonnes manquent encore après sa mise à jour</source>
        <translation>columns are still missing after its upgrade</translation>
    </message>
    <message>
        <source>cette base de données a été faite par une version précédente du programme, et ce compte n&apos;a pas le droit d&apos;en modifier les tables. Son propriétaire doit l&apos;ouvrir une fois avec cette version du programme ; chacun pourra ensuite s&apos;y connecter.</source>
        <translation>this database was made by an earlier version of the program, and this account may not change its tables. Its owner must open it once with this version of the program; everyone can then connect to it.</translation>
    </message>
    <message>
        <source>cette base de données a été faite par une version précédente du programme et n&apos;a pas pu être mise à jour : %1</source>
        <translation>this database was made by an earlier version of the program and could not be upgraded: %1</translation>
    </message>
    <message>
        <source>cette base de données a été faite par une version précédente du programme et ses dates n&apos;ont pas pu être converties en temps universel : %1</source>
        <translation>this database was made by an earlier version of the program and its dates could not be converted to universal time: %1</translation>
    </message>
    <message>
        <source>le serveur n&apos;a donné aucune raison</source>
        <translation>the server gave no reason</translation>
    </message>
</context>
<context>
    <name>ZylBddConnection</name>
    <message>
        <source>la base de données est utilisée par un autre programme.</source>
        <translation>the database is in use by another program.</translation>
    </message>
    <message>
        <source>le fichier ne peut pas être ouvert.</source>
        <translation>the file cannot be opened.</translation>
    </message>
    <message>
        <source>la base de données n&apos;a pas pu être préparée.</source>
        <translation>the database could not be prepared.</translation>
    </message>
    <message>
        <source>le type de base de données &quot;%1&quot; n&apos;est pas pris en charge.</source>
        <translation>the database type &quot;%1&quot; is not supported.</translation>
    </message>
    <message>
        <source>le port %1 n&apos;est pas compris entre 0 et 65535.</source>
        <translation>port %1 is not between 0 and 65535.</translation>
    </message>
    <message>
        <source>le serveur n&apos;a pas répondu.</source>
        <translation>the server did not answer.</translation>
    </message>
    <message>
        <source>le serveur n&apos;accepte pas le mode strict (sql_mode %1) : une valeur trop longue pour sa colonne y serait enregistrée tronquée, sans erreur.</source>
        <translation>the server does not accept the strict mode (sql_mode %1): a value too long for its column would be stored cut, without an error.</translation>
    </message>
    <message>
        <source>le fichier &quot;%1&quot; ne peut pas être ouvert tel quel : le nom d&apos;un fichier de base de données se termine par &quot;.db&quot;.</source>
        <translation>the file &quot;%1&quot; cannot be opened as given: the name of a database file ends in &quot;.db&quot;.</translation>
    </message>
    <message>
        <source>La connexion à la base de données &quot;%1&quot; du serveur %2 est perdue et n&apos;a pas pu être rétablie : %3
Rien ne peut être lu ni enregistré tant qu&apos;elle ne l&apos;est pas ; elle sera essayée de nouveau à la prochaine opération.</source>
        <translation>The connection to the database &quot;%1&quot; on the server %2 was lost and could not be restored: %3
Nothing can be read or saved until it is; it will be tried again at the next operation.</translation>
    </message>
    <message>
        <source>ce pooler refuse les transactions : choisissez le mode session ou transaction.</source>
        <translation>transactions are refused by this pooler; use session or transaction mode.</translation>
    </message>
    <message>
        <source>le serveur refuse les transactions : %1</source>
        <translation>the server refuses transactions: %1</translation>
    </message>
    <message>
        <source>il n&apos;a donné aucune raison.</source>
        <translation>it gave no reason.</translation>
    </message>
    <message>
        <source>l&apos;utilisateur Default n&apos;a pas pu y être créé.</source>
        <translation>the user Default could not be created in it.</translation>
    </message>
    <message>
        <source>personne n&apos;est connecté : connectez-vous d&apos;abord. Les comptes d&apos;une base de données partagée prennent le mot de passe de l&apos;utilisateur connecté, jamais celui que le README donne à tous.</source>
        <translation>nobody is logged in: log in first. The accounts of a shared database take the password of the user logged in, never the one the README gives to everyone.</translation>
    </message>
    <message>
        <source>votre mot de passe est encore celui que le README donne à tous : les comptes que cette connexion créerait sur le serveur le prendraient, et n&apos;importe qui pourrait s&apos;y connecter. Rien n&apos;y a été créé. Changez d&apos;abord votre mot de passe (Utilisateur → Changer mon mot de passe), puis refaites cette connexion.</source>
        <translation>your password is still the one the README gives to everyone: the accounts this connection would create on the server would take it, and anyone could log in there. Nothing was created there. First change your password (User → Change my password), then make this connection again.</translation>
    </message>
</context>
<context>
    <name>ZylBddNewAccounts</name>
    <message>
        <source>les utilisateurs de cette base de données n&apos;ont pas pu être lus : %1</source>
        <translation>the users of this database could not be read: %1</translation>
    </message>
</context>
<context>
    <name>ZylBddConnectionNotice</name>
    <message>
        <source>Le compte Default de cette base de données partagée s&apos;ouvre encore avec le mot de passe que le README donne à tous : connectez-vous en Default et changez-le (Utilisateur → Changer mon mot de passe).</source>
        <translation>The account Default of this shared database still opens with the password that the README gives to everyone: log in as Default and change it (User → Change my password).</translation>
    </message>
    <message>
        <source>Tant que le propriétaire de cette base de données n&apos;aura pas accordé le droit TRIGGER à ce compte,</source>
        <translation>Until the owner of this database grants the TRIGGER right to this account,</translation>
    </message>
    <message>
        <source>Tant que le propriétaire de cette base de données n&apos;aura pas accordé le droit TRIGGER au compte « %1 »,</source>
        <translation>Until the owner of this database grants the TRIGGER right to the account “%1”,</translation>
    </message>
    <message>
        <source>les modifications faites en dehors du programme (à la main, par un script) n&apos;y seront pas remarquées : une page lue avant les remplacera à son enregistrement, sans rien demander. Ce message n&apos;est montré qu&apos;une fois.</source>
        <translation>changes made outside the program (by hand, by a script) will not be noticed there: a page read before will replace them when it is saved, without asking. This message is shown only once.</translation>
    </message>
    <message>
        <source>le fichier SQLite « %1 »</source>
        <translation>the SQLite file “%1”</translation>
    </message>
    <message>
        <source>la source de données ODBC « %1 »</source>
        <translation>the ODBC data source “%1”</translation>
    </message>
    <message>
        <source>la base de données « %1 » du serveur %2 de cet ordinateur</source>
        <translation>the database “%1” on the %2 server of this computer</translation>
    </message>
    <message>
        <source>la base de données « %1 » du serveur %2 %3</source>
        <translation>the database “%1” on the %2 server %3</translation>
    </message>
</context>
<context>
    <name>ZylBddSchema</name>
    <message>
        <source>la table %1 n&apos;a pas pu être créée : %2</source>
        <translation>the table %1 could not be created: %2</translation>
    </message>
</context>
<context>
    <name>ZylBddDangerTreeSheet</name>
    <message>
        <source>Base de données des Dangers</source>
        <translation>Danger Base</translation>
    </message>
    <message>
        <source>Base danger</source>
        <translation>Danger Base</translation>
    </message>
    <message>
        <source>Retour à la page Cartographie des SD</source>
        <translation>Back to the map of hazardous situations</translation>
    </message>
    <message>
        <source>Retourner en arrière</source>
        <translation>Go back</translation>
    </message>
</context>
<context>
    <name>ZylBddEchelleImportanceManager</name>
    <message>
        <source>Pas d&apos;impact</source>
        <translation>No impact</translation>
    </message>
    <message>
        <source>Impact faible</source>
        <translation>Low impact</translation>
    </message>
    <message>
        <source>Impact modéré</source>
        <translation>Moderate impact</translation>
    </message>
    <message>
        <source>Impact élevé</source>
        <translation>High impact</translation>
    </message>
</context>
<context>
    <name>ZylBddEvtRedouteTreeSheet</name>
    <message>
        <source>Base de données ER/EC/EA</source>
        <translation>Feared events database (ER/EC/EA)</translation>
    </message>
    <message>
        <source>Base évenements redoutés</source>
        <translation>Feared events base</translation>
    </message>
    <message>
        <source>Retour à la page Cartographie des SD</source>
        <translation>Back to the map of hazardous situations</translation>
    </message>
    <message>
        <source>Retour aux scénarios</source>
        <translation>Back to the scenarios</translation>
    </message>
</context>
<context>
    <name>ZylBddGraviteManager</name>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>Mineure</source>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Significative</source>
        <translation>Significant</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Serious</translation>
    </message>
    <message>
        <source>Critique</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Catastrophique</source>
        <translation>Catastrophic</translation>
    </message>
    <message>
        <source>Aucun impact sur les performances et la sécurité de l&apos;activité</source>
        <translation>No impact on the performance and safety of the activity</translation>
    </message>
    <message>
        <source>Dégradation des performances du système sans impact sur la sécurité</source>
        <translation>Degraded system performance without impact on safety</translation>
    </message>
    <message>
        <source>Forte dégradation ou échec des performances du système sans impact sur la sécurité</source>
        <translation>Severe degradation or failure of system performance without impact on safety</translation>
    </message>
    <message>
        <source>Dégradation de la sécurité ou de l&apos;intégrité du système</source>
        <translation>Degraded safety or integrity of the system</translation>
    </message>
    <message>
        <source>Forte dégradation ou échec de la sécurité ou perte du système</source>
        <translation>Severe degradation or failure of safety, or loss of the system</translation>
    </message>
</context>
<context>
    <name>ZylBddintituleActionTreeSheet</name>
    <message>
        <source>Base de données des Actions de Maîtrise des Risques</source>
        <translation>Risk-control actions database</translation>
    </message>
    <message>
        <source>Retour aux scénarios</source>
        <translation>Back to the scenarios</translation>
    </message>
    <message>
        <source>Retourner en arrière</source>
        <translation>Go back</translation>
    </message>
</context>
<context>
    <name>ZylBddSql</name>
    <message>
        <source>La lecture de la base de données a échoué : %1
Ce qui est affiché peut être incomplet.</source>
        <translation>Reading the database failed: %1
What is shown may be incomplete.</translation>
    </message>
</context>
<context>
    <name>ZylBddSqliteWatch</name>
    <message>
        <source>Le journal de la base de données &quot;%1&quot; a été supprimé ou remplacé pendant que le programme l&apos;utilisait, et ce qui y avait été enregistré n&apos;a pas pu être reporté dans le fichier : %2
N&apos;arrêtez pas le programme de force : enregistrez de nouveau, ou fermez-le normalement, pour que ce qui a été enregistré soit gardé.</source>
        <translation>The journal of the database &quot;%1&quot; was deleted or replaced while the program was using it, and what had been saved in it could not be carried into the file: %2
Do not force the program to stop: save again, or close it normally, so that what has been saved is kept.</translation>
    </message>
    <message>
        <source>Le fichier de la base de données &quot;%1&quot; a été supprimé ou remplacé pendant que le programme l&apos;utilisait. Ce qui y avait été enregistré est gardé dans &quot;%2&quot; : pour le retrouver, ouvrez ce fichier par &quot;Connecter une BDD&quot; (type SQLite).</source>
        <translation>The database file &quot;%1&quot; was deleted or replaced while the program was using it. What had been saved in it is kept in &quot;%2&quot;: to get it back, open that file with &quot;Connect a database&quot; (type SQLite).</translation>
    </message>
    <message>
        <source>Le fichier de la base de données &quot;%1&quot; a été supprimé ou remplacé pendant que le programme l&apos;utilisait, et ce qui y avait été enregistré n&apos;a pas pu en être copié : %2
Ce qui n&apos;a pas été exporté dans un fichier projet est perdu.</source>
        <translation>The database file &quot;%1&quot; was deleted or replaced while the program was using it, and what had been saved in it could not be copied: %2
What was not exported to a project file is lost.</translation>
    </message>
    <message>
        <source>Le fichier de la base de données &quot;%1&quot; a été supprimé ou remplacé pendant que le programme l&apos;utilisait : plus rien ne peut y être enregistré. Exportez les analyses dans des fichiers projet pour garder ce qui a été enregistré jusqu&apos;ici, puis redémarrez le programme.</source>
        <translation>The database file &quot;%1&quot; was deleted or replaced while the program was using it: nothing can be saved in it any more. Export the analyses to project files to keep what has been saved so far, then restart the program.</translation>
    </message>
</context>
<context>
    <name>ZylBddSystemeTreeSheet</name>
    <message>
        <source>Base de données Système</source>
        <translation>System Base</translation>
    </message>
    <message>
        <source>Base système</source>
        <translation>System Base</translation>
    </message>
    <message>
        <source>Retour à la page Cartographie des SD</source>
        <translation>Back to the map of hazardous situations</translation>
    </message>
    <message>
        <source>Retourner en arrière</source>
        <translation>Go back</translation>
    </message>
</context>
<context>
    <name>ZylBddTreeSheet</name>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Importer</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>&amp;Exporter</source>
        <translation>E&amp;xport</translation>
    </message>
</context>
<context>
    <name>ZylBddVraisemblanceManager</name>
    <message>
        <source>Impossible à improbable</source>
        <translation>Impossible to improbable</translation>
    </message>
    <message>
        <source>Très peu probable</source>
        <translation>Very unlikely</translation>
    </message>
    <message>
        <source>Peu probable</source>
        <translation>Unlikely</translation>
    </message>
    <message>
        <source>Très probable à certain</source>
        <translation>Very likely to certain</translation>
    </message>
    <message>
        <source>Moins d&apos;une fois par T1</source>
        <translation>Less than once per T1</translation>
    </message>
    <message>
        <source>Entre 1 fois par T1 et 1 fois par T2</source>
        <translation>Between once per T1 and once per T2</translation>
    </message>
    <message>
        <source>Entre 1 fois par T2 et 1 fois par T3</source>
        <translation>Between once per T2 and once per T3</translation>
    </message>
    <message>
        <source>Entre 1 fois par T3 et 1 fois par T4</source>
        <translation>Between once per T3 and once per T4</translation>
    </message>
    <message>
        <source>Plus d&apos;une fois par T4</source>
        <translation>More than once per T4</translation>
    </message>
</context>
<context>
    <name>ZylCartoBandMenu</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier pour Excel</source>
        <translation>Copy for Excel</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fusionner</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Dé-fusionner</source>
        <translation>Unmerge</translation>
    </message>
    <message>
        <source>Voir commentaire</source>
        <translation>Show comment</translation>
    </message>
</context>
<context>
    <name>ZylCartoCommentsBottomRight</name>
    <message>
        <source>Sous système</source>
        <translation>Sub-system</translation>
    </message>
    <message>
        <source>Item dangeureux</source>
        <translation>Dangerous item</translation>
    </message>
    <message>
        <source>Situation dangeureuse</source>
        <translation>Dangerous situation</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZylCartoCommentsText</name>
    <message>
        <source>Remarque</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>ZylCartoMainTable</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copier pour Excel</source>
        <translation>Copy for Excel</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Fusionner</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Dé-fusionner</source>
        <translation>Unmerge</translation>
    </message>
    <message>
        <source>Voir commentaire</source>
        <translation>Show comment</translation>
    </message>
    <message>
        <source>Scénarios</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Associer un nouveau scénario</source>
        <translation>Link a new scenario</translation>
    </message>
    <message>
        <source>Associer un Scénario existant</source>
        <translation>Link an existing scenario</translation>
    </message>
    <message>
        <source>Voir les Scénarios associés</source>
        <translation>Show the linked scenarios</translation>
    </message>
    <message>
        <source>Supprimer un Scénario associé</source>
        <translation>Unlink a scenario</translation>
    </message>
</context>
<context>
    <name>ZylCartoScenarioDialog</name>
    <message>
        <source>Danger Générique</source>
        <translation>Generic Danger</translation>
    </message>
    <message>
        <source>Fct/Ph/Ssyst</source>
        <translation>Fct/Ph/Subsyst</translation>
    </message>
    <message>
        <source>Situation Dangereuse</source>
        <translation>Hazardous situation</translation>
    </message>
    <message>
        <source>Cause Contact</source>
        <translation>Contact cause</translation>
    </message>
    <message>
        <source>Evénement Redouté</source>
        <translation>Feared event</translation>
    </message>
    <message>
        <source>Cause Amorce</source>
        <translation>Initiating cause</translation>
    </message>
    <message>
        <source>La cellule %1 n&apos;est plus dans la cartographie enregistrée : une autre session a supprimé sa ligne ou sa colonne depuis que la cartographie a été lue.</source>
        <translation>The cell at %1 is no longer in the saved map: another session deleted its row or its column since the map was read.</translation>
    </message>
    <message>
        <source>La cellule %1 n&apos;est plus dans la cartographie enregistrée : vous avez supprimé sa ligne ou sa colonne sur la page de la cartographie et enregistré cette suppression.</source>
        <translation>The cell at %1 is no longer in the saved map: you deleted its row or its column on the map page and saved that deletion.</translation>
    </message>
    <message>
        <source>Rien n&apos;a été modifié.</source>
        <translation>Nothing was changed.</translation>
    </message>
    <message>
        <source>Les scénarios associés à la cellule %1 n&apos;ont pas pu être lus.</source>
        <translation>The scenarios linked to the cell at %1 could not be read.</translation>
    </message>
</context>
<context>
    <name>ZylChooseFilterWidget</name>
    <message>
        <source>Filtre</source>
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>ZylCoutParamSecuExporter</name>
    <message>
        <source>Paramètre</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Coût total</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Coût unitaire</source>
        <translation>Unit cost</translation>
    </message>
</context>
<context>
    <name>ZylDeletionReach</name>
    <message>
        <source>Des cellules fusionnées dépassent la sélection : la suppression emporterait aussi ces lignes, que vous n&apos;avez pas sélectionnées : %1.

Supprimer aussi ces lignes ?</source>
        <translation>Merged cells reach beyond the selection: the deletion would also take these rows, which you did not select: %1.

Delete these rows too?</translation>
    </message>
    <message>
        <source>Des cellules fusionnées dépassent la sélection : la suppression emporterait aussi ces colonnes, que vous n&apos;avez pas sélectionnées : %1.

Supprimer aussi ces colonnes ?</source>
        <translation>Merged cells reach beyond the selection: the deletion would also take these columns, which you did not select: %1.

Delete these columns too?</translation>
    </message>
</context>
<context>
    <name>ZylDenombrement1Exporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>SD1</source>
        <translation>SD1</translation>
    </message>
    <message>
        <source>SD2</source>
        <translation>SD2</translation>
    </message>
    <message>
        <source>SD10</source>
        <translation>SD10</translation>
    </message>
</context>
<context>
    <name>ZylDenombrement2DangerExporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Danger spécifique</source>
        <translation>Specific danger</translation>
    </message>
    <message>
        <source>Danger Spécifique</source>
        <translation>Specific danger</translation>
    </message>
    <message>
        <source>SD1</source>
        <translation>SD1</translation>
    </message>
    <message>
        <source>SD2</source>
        <translation>SD2</translation>
    </message>
    <message>
        <source>SD10</source>
        <translation>SD10</translation>
    </message>
</context>
<context>
    <name>ZylDenombrement2SystemeExporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Sous-système</source>
        <translation>Sub-system</translation>
    </message>
    <message>
        <source>SD1</source>
        <translation>SD1</translation>
    </message>
    <message>
        <source>SD2</source>
        <translation>SD2</translation>
    </message>
    <message>
        <source>SD10</source>
        <translation>SD10</translation>
    </message>
</context>
<context>
    <name>ZylFicheParamSecuExporter</name>
    <message>
        <source>PROGRAMME : </source>
        <translation>PROGRAMME: </translation>
    </message>
    <message>
        <source>PLAN D'ACTION DE REDUCTION DES RISQUES</source>
        <translation>RISK REDUCTION ACTION PLAN</translation>
    </message>
    <message>
        <source>DATE: </source>
        <translation>DATE: </translation>
    </message>
    <message>
        <source>FICHE N°</source>
        <translation>SHEET No.</translation>
    </message>
    <message>
        <source>FICHE ACTION ASSOCIE N°</source>
        <translation>ASSOCIATED ACTION SHEET No.</translation>
    </message>
    <message>
        <source>REF ETUDE : </source>
        <translation>STUDY REF: </translation>
    </message>
    <message>
        <source>RESPONSABLE : </source>
        <translation>OWNER: </translation>
    </message>
    <message>
        <source>AUTORITE: </source>
        <translation>AUTHORITY: </translation>
    </message>
    <message>
        <source>SOUS-SYSTEME : </source>
        <translation>SUB-SYSTEM: </translation>
    </message>
    <message>
        <source>DESCRIPTION DES ACTIONS DE CONTRÔLE DES RISQUES RESIDUELS :</source>
        <translation>DESCRIPTION OF THE RESIDUAL RISK CONTROL ACTIONS:</translation>
    </message>
    <message>
        <source>Actions de contrôle</source>
        <translation>Control actions</translation>
    </message>
    <message>
        <source>Prise d'assurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>DISPOSITIONS DE REALISATION, DE VALIDATION ET DE CONTROLE</source>
        <translation>PROVISIONS FOR CARRYING OUT, VALIDATING AND CHECKING</translation>
    </message>
    <message>
        <source>Taux d’avancement de la  réalisation des actions du paramètre de sécurité</source>
        <translation>Progress of the safety parameter's actions</translation>
    </message>
    <message>
        <source>EFFETS SECONDAIRES DES ACTIONS:</source>
        <translation>SIDE EFFECTS OF THE ACTIONS:</translation>
    </message>
    <message>
        <source>Description des effets secondaires identifiés:</source>
        <translation>Description of the identified side effects:</translation>
    </message>
    <message>
        <source>Action de maîtrise des effets secondaires:</source>
        <translation>Control of the side effects:</translation>
    </message>
    <message>
        <source>Taux de maîtrise des risques des effets secondaires</source>
        <translation>Control rate of the side effects' risks</translation>
    </message>
    <message>
        <source>Actions mixtes</source>
        <translation>Mixed actions</translation>
    </message>
    <message>
        <source>OBSERVATIONS</source>
        <translation>OBSERVATIONS</translation>
    </message>
</context>
<context>
    <name>ZylFicheRisqueExporter</name>
    <message>
        <source>PROGRAMME : </source>
        <translation>PROGRAMME: </translation>
    </message>
    <message>
        <source>PLAN D'ACTION DE REDUCTION DES RISQUES</source>
        <translation>RISK REDUCTION ACTION PLAN</translation>
    </message>
    <message>
        <source>DATE: </source>
        <translation>DATE: </translation>
    </message>
    <message>
        <source>FICHE N° </source>
        <translation>SHEET No. </translation>
    </message>
    <message>
        <source>REF ETUDE : </source>
        <translation>STUDY REF: </translation>
    </message>
    <message>
        <source>RESPONSABLE : </source>
        <translation>OWNER: </translation>
    </message>
    <message>
        <source>AUTORITE: </source>
        <translation>AUTHORITY: </translation>
    </message>
    <message>
        <source>SOUS-SYSTEME : </source>
        <translation>SUB-SYSTEM: </translation>
    </message>
    <message>
        <source>ELEMENT :  </source>
        <translation>ELEMENT:  </translation>
    </message>
    <message>
        <source>DESCRIPTION DES ACTIONS DE  REDUCTION DES RISQUES</source>
        <translation>DESCRIPTION OF THE RISK REDUCTION ACTIONS</translation>
    </message>
    <message>
        <source>Actions de prévention</source>
        <translation>Prevention actions</translation>
    </message>
    <message>
        <source>Actions de protection</source>
        <translation>Protection actions</translation>
    </message>
    <message>
        <source>Taux de couverture estimé des actions décrites par rapport aux actions necessaires pour réduire le risque initial</source>
        <translation>Estimated coverage of the described actions against the actions needed to reduce the initial risk</translation>
    </message>
    <message>
        <source>DISPOSITIONS DE REALISATION,  DE VALIDATION ET DE CONTRÔLE DES ACTIONS DE REDUCTION DES RISQUES</source>
        <translation>PROVISIONS FOR CARRYING OUT, VALIDATING AND CHECKING THE RISK REDUCTION ACTIONS</translation>
    </message>
    <message>
        <source>Taux estimé des actions consolidées déjà réalisées par  rapport aux actions décrites</source>
        <translation>Estimated share of the consolidated actions already carried out against the described actions</translation>
    </message>
    <message>
        <source>Causes de non application des actions de réduction des risques :</source>
        <translation>Reasons the risk reduction actions were not applied:</translation>
    </message>
    <message>
        <source>Décisions prises et actions proposées :</source>
        <translation>Decisions taken and actions proposed:</translation>
    </message>
    <message>
        <source>EFFETS SECONDAIRES DES ACTIONS:</source>
        <translation>SIDE EFFECTS OF THE ACTIONS:</translation>
    </message>
    <message>
        <source>Description des effets secondaires identifiés:</source>
        <translation>Description of the identified side effects:</translation>
    </message>
    <message>
        <source>Action de maîtrise des effets secondaires:</source>
        <translation>Control of the side effects:</translation>
    </message>
    <message>
        <source>Taux de maîtrise des risques des effets secondaires</source>
        <translation>Control rate of the side effects' risks</translation>
    </message>
    <message>
        <source>Actions mixtes</source>
        <translation>Mixed actions</translation>
    </message>
    <message>
        <source>OBSERVATIONS</source>
        <translation>OBSERVATIONS</translation>
    </message>
</context>
<context>
    <name>ZylHierarchicalEditor</name>
    <message>
        <source>Editer sous forme graphique</source>
        <translation>Edit graphically</translation>
    </message>
    <message>
        <source>La ligne de ce scénario n&apos;est plus dans le tableau : rien n&apos;a été écrit.</source>
        <translation>This scenario&apos;s row is no longer in the table: nothing was written.</translation>
    </message>
</context>
<context>
    <name>ZylLinkScenarioWidget</name>
    <message>
        <source>Associer un Scénario existant</source>
        <translation>Link an existing scenario</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Les scénarios n&apos;ont pas pu être associés à la cellule : rien n&apos;a été modifié.</source>
        <translation>The scenarios could not be linked to the cell: nothing was changed.</translation>
    </message>
    <message>
        <source>Les scénarios de l&apos;analyse n&apos;ont pas pu être lus.</source>
        <translation>The scenarios of the analysis could not be read.</translation>
    </message>
</context>
<context>
    <name>ZylAssociatedScenarioWidget</name>
    <message>
        <source>Scénarios associés</source>
        <translation>Linked scenarios</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortGraviteExporter</name>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Incertitude</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Perte</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Index de Perte</source>
        <translation>Loss Index</translation>
    </message>
    <message>
        <source>Index d&apos;Effort</source>
        <translation>Effort Index</translation>
    </message>
</context>
<context>
    <name>ZylAnalysesExporter</name>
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
    <name>ZylCiblesImpactExporter</name>
    <message>
        <source>Cibles d&apos;Impact</source>
        <translation>Impact Targets</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylEchelleCriticiteExporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Niveau de Criticité</source>
        <translation>Criticity Level</translation>
    </message>
    <message>
        <source>Intitulé des Décisions et des Actions</source>
        <translation>Decisions and Actions</translation>
    </message>
</context>
<context>
    <name>ZylEchelleGraviteExporter</name>
    <message>
        <source>Classe de Gravité</source>
        <translation>Severity class</translation>
    </message>
    <message>
        <source>Niveau</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Sous-index</source>
        <translation>Sub-index</translation>
    </message>
    <message>
        <source>Description des Conséquences</source>
        <translation>Description of the Consequences</translation>
    </message>
    <message>
        <source>NSI</source>
        <translation>NSI</translation>
    </message>
    <message>
        <source>Nombre de Conséquences différentes identifiées dans les Scénarios:</source>
        <translation>Number of different Consequences identified in the Scenarios:</translation>
    </message>
    <message>
        <source>Nombre de Scénarios dont les conséquences sont décrites dans l&apos;Echelle de Gravité:</source>
        <translation>Number of Scenarios whose consequences are described in the Severity Scale:</translation>
    </message>
    <message>
        <source>Taux de Conséquences (en %) identifiées dans les Scénarios:</source>
        <translation>Rate of Consequences (in %) identified in the Scenarios:</translation>
    </message>
</context>
<context>
    <name>ZylEchelleImportanceExporter</name>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ZylEchellePerteExporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Sous-index</source>
        <translation>Sub-index</translation>
    </message>
    <message>
        <source>Intitulé des pertes</source>
        <translation>Loss titles</translation>
    </message>
</context>
<context>
    <name>ZylEchelleVraisemblanceExporter</name>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Période de Retour(T)</source>
        <translation>Return Period (T)</translation>
    </message>
</context>
<context>
    <name>ZylIndexDangerExporter</name>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylIndexSystemeExporter</name>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortDangerExporter</name>
    <message>
        <source>Danger</source>
        <translation>Hazard</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortIndexExporter</name>
    <message>
        <source>Incertitude</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>Perte</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Index de Perte</source>
        <translation>Loss Index</translation>
    </message>
    <message>
        <source>Index d&apos;Effort</source>
        <translation>Effort Index</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortSystemeExporter</name>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ZylReferentielAcceptabiliteExporter</name>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
</context>
<context>
    <name>ZylScenarioHierarchicalController</name>
    <message>
        <source>Le scénario n&apos;a pas été enregistré : la cellule %1 n&apos;est plus dans la cartographie enregistrée, une autre session ayant supprimé sa ligne ou sa colonne depuis que la cartographie a été lue.</source>
        <translation>The scenario was not saved: the cell at %1 is no longer in the saved map, another session having deleted its row or its column since the map was read.</translation>
    </message>
    <message>
        <source>Le scénario n&apos;a pas été enregistré : la cellule %1 n&apos;est plus dans la cartographie enregistrée, vous avez supprimé sa ligne ou sa colonne sur la page de la cartographie et enregistré cette suppression.</source>
        <translation>The scenario was not saved: the cell at %1 is no longer in the saved map, as you deleted its row or its column on the map page and saved that deletion.</translation>
    </message>
</context>
<context>
    <name>ZylechelleEffortExporter</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Sous-index</source>
        <translation>Sub-index</translation>
    </message>
    <message>
        <source>Intitulé des Efforts</source>
        <translation>Effort titles</translation>
    </message>
</context>
<context>
    <name>ZylScenarioChainDiagram</name>
    <message>
        <source>Système:</source>
        <translation>System:</translation>
    </message>
    <message>
        <source>Danger:</source>
        <translation>Hazard:</translation>
    </message>
    <message>
        <source>Evenement Contact (EC):</source>
        <translation>Contact event (CE):</translation>
    </message>
    <message>
        <source>Situation Dangereuse (SD):</source>
        <translation>Hazardous situation (HS):</translation>
    </message>
    <message>
        <source>Evénement Amorce (EA):</source>
        <translation>Initiating event (IE):</translation>
    </message>
    <message>
        <source>Evénement redouté (ER):</source>
        <translation>Feared event (FE):</translation>
    </message>
    <message>
        <source>Conséquences:</source>
        <translation>Consequences:</translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>ZylScenarioConnector</name>
    <message>
        <source>ET</source>
        <translation>AND</translation>
    </message>
</context>
<context>
    <name>ZylSupressAssociatedScenarioWidget</name>
    <message>
        <source>Supprimer un Scénario associé</source>
        <translation>Unlink a scenario</translation>
    </message>
    <message>
        <source>Le scénario n&apos;a pas pu être dissocié de la cellule.</source>
        <translation>The scenario could not be unlinked from the cell.</translation>
    </message>
    <message>
        <source>Le scénario n&apos;est plus associé à la cellule %1 : une autre session l&apos;a dissocié ou associé ailleurs depuis que la liste a été lue. La liste montre ce qui est enregistré.</source>
        <translation>The scenario is no longer linked to the cell at %1: another session unlinked it, or linked it elsewhere, since the list was read. The list shows what is saved.</translation>
    </message>
</context>
<context>
    <name>ZylCartoSpreadsheet</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Cartographie modifiée ailleurs</source>
        <translation>Map changed elsewhere</translation>
    </message>
    <message>
        <source>Des cellules, des tailles ou des fusions que vous avez modifiées l&apos;ont aussi été par une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) depuis que la cartographie a été lue.

« Garder mes modifications » enregistre les vôtres à leur place. « Recharger » affiche la cartographie enregistrée : les modifications faites ici depuis le dernier enregistrement sont alors perdues.</source>
        <translation>Cells, sizes or merged blocks that you changed were also changed by another session (another user, or another Quorvane VNX open on the same database) since the map was read.

“Keep my changes” saves yours in their place. “Reload” shows the saved map: the changes made here since the last save are then lost.</translation>
    </message>
    <message>
        <source>la page du tableau de la cartographie des situations dangereuses</source>
        <translation>the map of hazardous situations page</translation>
    </message>
    <message>
        <source>Garder mes modifications</source>
        <translation>Keep my changes</translation>
    </message>
    <message>
        <source>Recharger</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>La cartographie de cette analyse n&apos;a pas été lue en entier : elle n&apos;est pas enregistrée, pour ne pas remplacer la cartographie enregistrée par ce qui en a été lu.
Quittez la page puis revenez-y pour la lire de nouveau.</source>
        <translation>The map of this analysis was not read in full: it is not saved, so as not to replace the saved map with what was read of it.
Leave the page and come back to it to read it again.</translation>
    </message>
    <message>
        <source>La cartographie n&apos;a pas pu être enregistrée.</source>
        <translation>The map could not be saved.</translation>
    </message>
    <message>
        <source>Tableau de la Cartographie des Situations Dangereuses</source>
        <translation>Map of Hazardous Situations</translation>
    </message>
    <message>
        <source>Les index des dangers et des systèmes n&apos;ont pas pu être mis à jour d&apos;après la cartographie : ceux affichés sont les derniers enregistrés.</source>
        <translation>The hazard and system indexes could not be updated from the map: those shown are the last ones saved.</translation>
    </message>
    <message>
        <source>&amp;Revenir à la page Cartographie des SD</source>
        <translation>&amp;Back to the hazardous situation map page</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>Quitter la page quand même</source>
        <translation>Leave the page anyway</translation>
    </message>
    <message>
        <source>Rester</source>
        <translation>Stay</translation>
    </message>
    <message>
        <source>Suppression impossible</source>
        <translation>Cannot delete</translation>
    </message>
    <message>
        <source>Les trois premières lignes et les trois premières colonnes de la cartographie portent ses en-têtes et ses compteurs : elles ne peuvent pas être supprimées.</source>
        <translation>The first three rows and the first three columns of the map hold its headers and counters: they cannot be deleted.</translation>
    </message>
    <message>
        <source>La cartographie a %1 lignes et %2 colonnes ; une ligne de plus dépasserait la plus grande que le programme enregistre et ouvre à nouveau (%3 lignes ou colonnes, %4 cellules au plus) : la ligne n&apos;est pas insérée.</source>
        <translation>The map has %1 rows and %2 columns; one more row would make it larger than the largest the program saves and opens again (%3 rows or columns, %4 cells at most): the row is not inserted.</translation>
    </message>
    <message>
        <source>La cartographie a %1 lignes et %2 colonnes ; une colonne de plus dépasserait la plus grande que le programme enregistre et ouvre à nouveau (%3 lignes ou colonnes, %4 cellules au plus) : la colonne n&apos;est pas insérée.</source>
        <translation>The map has %1 rows and %2 columns; one more column would make it larger than the largest the program saves and opens again (%3 rows or columns, %4 cells at most): the column is not inserted.</translation>
    </message>
    <message>
        <source>Insertion impossible</source>
        <translation>Cannot insert</translation>
    </message>
    <message>
        <source>Cartographie</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>La cartographie enregistrée de cette analyse (%1 lignes, %2 colonnes) dépasse la plus grande que le programme affiche (%3 lignes ou colonnes, %4 cellules au plus) : elle n&apos;est pas ouverte.</source>
        <translation>The stored map of this analysis (%1 rows, %2 columns) is larger than the largest the program shows (%3 rows or columns, %4 cells at most): it is not opened.</translation>
    </message>
    <message>
        <source>Associer un nouveau scénario</source>
        <translation>Link a new scenario</translation>
    </message>
    <message>
        <source>Associer un Scénario existant</source>
        <translation>Link an existing scenario</translation>
    </message>
    <message>
        <source>Voir les Scénarios associés</source>
        <translation>Show the linked scenarios</translation>
    </message>
    <message>
        <source>Supprimer un Scénario associé</source>
        <translation>Unlink a scenario</translation>
    </message>
    <message>
        <source>Afficher les Index</source>
        <translation>Show the indexes</translation>
    </message>
    <message>
        <source>Afficher la base système</source>
        <translation>Show the System Base</translation>
    </message>
    <message>
        <source>Afficher la base des Dangers</source>
        <translation>Show the Danger Base</translation>
    </message>
    <message>
        <source>Afficher le Référentiel d&apos;Acceptabilité</source>
        <translation>Show the acceptability reference</translation>
    </message>
    <message>
        <source>Afficher le tableau des Scénarios</source>
        <translation>Show the scenario table</translation>
    </message>
    <message>
        <source>Par Dangers Génériques et par Système</source>
        <translation>By generic danger and by system</translation>
    </message>
    <message>
        <source>Par Dangers Spécifiques et par Sous-systèmes</source>
        <translation>By specific danger and by sub-system</translation>
    </message>
    <message>
        <source>Scénarios</source>
        <translation>Scenarios</translation>
    </message>
    <message>
        <source>Dénombrement</source>
        <translation>Counting</translation>
    </message>
    <message>
        <source>Cette question vient de l&apos;enregistrement automatique de la cartographie, toutes les deux minutes.</source>
        <translation>This question comes from the automatic save of the map, every two minutes.</translation>
    </message>
    <message>
        <source>la cellule ligne %1, colonne %2</source>
        <translation>the cell at row %1, column %2</translation>
    </message>
    <message>
        <source>la ligne %1 que vous avez supprimée</source>
        <translation>row %1, which you deleted</translation>
    </message>
    <message>
        <source>la ligne %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>la colonne %1 que vous avez supprimée</source>
        <translation>column %1, which you deleted</translation>
    </message>
    <message>
        <source>la colonne %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>la fusion en ligne %1, colonne %2</source>
        <translation>the merged block at row %1, column %2</translation>
    </message>
    <message>
        <source>, dont l&apos;autre session a supprimé la ligne ou la colonne</source>
        <translation>, whose row or column the other session deleted</translation>
    </message>
    <message>
        <source>le scénario %1 du tableau des scénarios</source>
        <translation>scenario %1 of the scenario table</translation>
    </message>
    <message>
        <source>un scénario</source>
        <translation>a scenario</translation>
    </message>
    <message>
        <source>%1, associé par l&apos;autre session à %2 que vous avez supprimée</source>
        <translation>%1, tied by the other session to %2, which you deleted</translation>
    </message>
    <message>
        <source>%1, associé par l&apos;autre session à %2 que vous avez vidée</source>
        <translation>%1, tied by the other session to %2, which you emptied</translation>
    </message>
    <message>
        <source>Ne sont plus associés à la cartographie : %1.</source>
        <translation>No longer tied to the map: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n fusion(s) que vous avez faite(s) couvrent moins de lignes ou de colonnes : une autre session a supprimé une partie de celles qu&apos;elles couvraient.</source>
        <translation>
            <numerusform>%n merged block you made covers fewer rows or columns: another session deleted some of those it covered.</numerusform>
            <numerusform>%n merged blocks you made cover fewer rows or columns: another session deleted some of those they covered.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>et %n autre(s)</source>
        <translation>
            <numerusform>and %n other</numerusform>
            <numerusform>and %n others</numerusform>
        </translation>
    </message>
    <message>
        <source>Modifié des deux côtés : %1.</source>
        <translation>Changed on both sides: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n modification(s) n&apos;ont pas été enregistrées : une autre session a supprimé ou déplacé la ligne ou la colonne où vous les aviez faites. La cartographie affichée est celle enregistrée.</source>
        <translation>
            <numerusform>%n change was not saved: another session deleted or moved the row or the column where you made it. The map shown is the stored one.</numerusform>
            <numerusform>%n changes were not saved: another session deleted or moved the row or the column where you made them. The map shown is the stored one.</numerusform>
        </translation>
    </message>
    <message>
        <source>ligne %1, colonne %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>La cellule %1 n&apos;est plus dans la cartographie : une autre session a supprimé sa ligne ou sa colonne, ou la cartographie a été rechargée sans elle.</source>
        <translation>The cell at %1 is no longer in the map: another session deleted its row or its column, or the map was reloaded without it.</translation>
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
    <message>
        <source>Le programme va se fermer : la langue choisie s&apos;appliquera au prochain démarrage. Fermer maintenant ?</source>
        <translation>The program will close: the chosen language applies at the next start. Close now?</translation>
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
    <message>
        <source>Le mot de passe n&apos;a pas pu être enregistré dans la base de données.</source>
        <translation>The password could not be saved in the database.</translation>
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
    <name>ZylCharts</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Exporter le graphique</source>
        <translation>Export the chart</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Le graphique n&apos;a pas été exporté : le fichier choisi n&apos;est pas un fichier local.</source>
        <translation>The chart was not exported: the chosen file is not a local file.</translation>
    </message>
    <message>
        <source>Le graphique n&apos;a pas pu être enregistré dans le fichier </source>
        <translation>The chart could not be saved to the file </translation>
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
    <message>
        <source>Echelle d&apos;Importance</source>
        <translation>Importance Scale</translation>
    </message>
</context>
<context>
    <name>ZylConnectBdd</name>
    <message>
        <source>Attention</source>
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
    <message>
        <source>Connexion en cours...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>L&apos;application travaille toujours dans %1 : rien n&apos;a changé.</source>
        <translation>The application still works in %1: nothing has changed.</translation>
    </message>
</context>
<context>
    <name>ZylContainerResultats</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Le fichier choisi n&apos;est pas un fichier local : rien n&apos;a été exporté.</source>
        <translation>The chosen file is not a local file: nothing was exported.</translation>
    </message>
    <message>
        <source>L&apos;export des résultats n&apos;est pas encore disponible.</source>
        <translation>The export of results is not available yet.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Le graphique n&apos;a pas pu être exporté.</source>
        <translation>The chart could not be exported.</translation>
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
    <name>ZylCriticiteManager</name>
    <message>
        <source>Acceptable</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>Tolérable sous contrôle</source>
        <translation>Tolerable under control</translation>
    </message>
    <message>
        <source>Inacceptable</source>
        <translation>Unacceptable</translation>
    </message>
    <message>
        <source>Aucune action n’est à entreprendre</source>
        <translation>No action is needed</translation>
    </message>
    <message>
        <source>On doit organiser un suivi en termes de gestion du risque</source>
        <translation>Risk management follow-up must be organised</translation>
    </message>
    <message>
        <source>On doit refuser la situation et prendre des mesures en réduction des risques sinon … on doit refuser toute ou partie de l’activité</source>
        <translation>The situation must be refused and risk-reduction measures taken, otherwise … all or part of the activity must be refused</translation>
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
    <message>
        <source>(sans titre)</source>
        <translation>(untitled)</translation>
    </message>
    <message>
        <source>Supprimer l&apos;analyse ?</source>
        <translation>Delete the analysis?</translation>
    </message>
    <message>
        <source>L&apos;analyse « %1 » et toutes ses versions vont être supprimées définitivement. Voulez-vous continuer ?</source>
        <translation>The analysis “%1” and all its versions will be deleted for good. Do you want to continue?</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>ZylDenombrementLevel1</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Dénombrement des Index</source>
        <translation>Counting by index</translation>
    </message>
    <message>
        <source>Index des Dangers</source>
        <translation>Danger Index</translation>
    </message>
    <message>
        <source>Index Système</source>
        <translation>System Index</translation>
    </message>
</context>
<context>
    <name>ZylDenombrementLevel1Table</name>
    <message>
        <source>SD1</source>
        <translation>SD1</translation>
    </message>
    <message>
        <source>SD2</source>
        <translation>SD2</translation>
    </message>
    <message>
        <source>SD10</source>
        <translation>SD10</translation>
    </message>
</context>
<context>
    <name>ZylDenombrementLevel2</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Dénombrement par Dangers Spécifiques et par Sous-systèmes</source>
        <translation>Counting by specific danger and by sub-system</translation>
    </message>
    <message>
        <source>Dangers spécifiques</source>
        <translation>Specific dangers</translation>
    </message>
    <message>
        <source>Sous-systèmes</source>
        <translation>Sub-systems</translation>
    </message>
    <message>
        <source>Danger Spécifique</source>
        <translation>Specific danger</translation>
    </message>
    <message>
        <source>Sous-système</source>
        <translation>Sub-system</translation>
    </message>
</context>
<context>
    <name>ZylEchelleEffortManager</name>
    <message>
        <source>Faible</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Modéré</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Effort nul</source>
        <translation>No effort</translation>
    </message>
    <message>
        <source>Très faible à faible effort</source>
        <translation>Very low to low effort</translation>
    </message>
    <message>
        <source>Effort modéré</source>
        <translation>Moderate effort</translation>
    </message>
    <message>
        <source>Effort important à très important</source>
        <translation>High to very high effort</translation>
    </message>
</context>
<context>
    <name>ZylEchellePerteManager</name>
    <message>
        <source>Faible</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Modéré</source>
        <translation>Moderate</translation>
    </message>
    <message>
        <source>Important</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Aucune perte</source>
        <translation>No loss</translation>
    </message>
    <message>
        <source>Très faible à faible perte</source>
        <translation>Very low to low loss</translation>
    </message>
    <message>
        <source>Perte modérée</source>
        <translation>Moderate loss</translation>
    </message>
    <message>
        <source>Perte importante à très importante</source>
        <translation>High to very high loss</translation>
    </message>
</context>
<context>
    <name>ZylFicheDateButton</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>ZylFicheParamSecu</name>
    <message>
        <source>Catalogue des Paramètres de Sécurité</source>
        <translation>Safety Parameter Catalogue</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Sous-système</source>
        <translation>Sub-system</translation>
    </message>
    <message>
        <source>Elément</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Fiche associée</source>
        <translation>Associated sheet</translation>
    </message>
    <message>
        <source>Fiche N°</source>
        <translation>Sheet No.</translation>
    </message>
    <message>
        <source>Ref étude</source>
        <translation>Study ref.</translation>
    </message>
    <message>
        <source>Responsable</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Autorité d&apos;application</source>
        <translation>Enforcing authority</translation>
    </message>
    <message>
        <source>Description des Actions de Contrôle des Risques Résiduels:</source>
        <translation>Description of the Residual Risk Control Actions:</translation>
    </message>
    <message>
        <source>Actions de contrôle</source>
        <translation>Control actions</translation>
    </message>
    <message>
        <source>Prise d&apos;assurance</source>
        <translation>Insurance</translation>
    </message>
    <message>
        <source>Actions mixtes</source>
        <translation>Mixed actions</translation>
    </message>
    <message>
        <source>EFFETS SECONDAIRES DES PARAMETRES :</source>
        <translation>SIDE EFFECTS OF THE PARAMETERS:</translation>
    </message>
    <message>
        <source>Description des effets secondaires identifiés:</source>
        <translation>Description of the identified side effects:</translation>
    </message>
    <message>
        <source>Actions de maîtrise des effets secondaires:</source>
        <translation>Side effect control actions:</translation>
    </message>
    <message>
        <source>Taux de maîtrise des risques des effets secondaires (en %)</source>
        <translation>Control rate of the side effect risks (in %)</translation>
    </message>
    <message>
        <source>Dispositions de réalisation, de validation et de contrôle:</source>
        <translation>Arrangements for carrying out, validating and checking:</translation>
    </message>
    <message>
        <source>Taux d’avancement de la  réalisation des Actions du Paramètre de Sécurité (en %)</source>
        <translation>Progress of the Safety Parameter&apos;s Actions (in %)</translation>
    </message>
    <message>
        <source>Observations:</source>
        <translation>Observations:</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être enregistrée.</source>
        <translation>The sheet could not be saved.</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être exportée.</source>
        <translation>The sheet could not be exported.</translation>
    </message>
</context>
<context>
    <name>ZylFicheReducRisque</name>
    <message>
        <source>Plan d&apos;Actions de Réduction des Risques</source>
        <translation>Risk Reduction Action Plan</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Programme</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Sous-système</source>
        <translation>Sub-system</translation>
    </message>
    <message>
        <source>Elément</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Fiche N°</source>
        <translation>Sheet No.</translation>
    </message>
    <message>
        <source>Ref étude</source>
        <translation>Study ref.</translation>
    </message>
    <message>
        <source>Responsable de l&apos;étude</source>
        <translation>Study manager</translation>
    </message>
    <message>
        <source>Autorité d&apos;application</source>
        <translation>Enforcing authority</translation>
    </message>
    <message>
        <source>Description des Actions de Réduction des Risques Initiaux</source>
        <translation>Description of the Initial Risk Reduction Actions</translation>
    </message>
    <message>
        <source>Action de Prévention</source>
        <translation>Prevention action</translation>
    </message>
    <message>
        <source>Actions de Protection</source>
        <translation>Protection actions</translation>
    </message>
    <message>
        <source>Actions mixtes</source>
        <translation>Mixed actions</translation>
    </message>
    <message>
        <source>Taux de couverture estimé des actions décrites par rapport aux actions nécessaires pour réduire le Risque Initial (en %)</source>
        <translation>Estimated coverage of the described actions against the actions needed to reduce the Initial Risk (in %)</translation>
    </message>
    <message>
        <source>Effets Secondaires des Actions:</source>
        <translation>Side Effects of the Actions:</translation>
    </message>
    <message>
        <source>Description des Effets Secondaires identifiés:</source>
        <translation>Description of the identified Side Effects:</translation>
    </message>
    <message>
        <source>Action de Maîtrise des Effets Secondaires:</source>
        <translation>Side Effect Control Action:</translation>
    </message>
    <message>
        <source>Taux de Maîtrise des Risques des Effets Secondaires (en %)</source>
        <translation>Control rate of the Side Effect Risks (in %)</translation>
    </message>
    <message>
        <source>Disposition de réalisation, de validation et de contrôle des risques</source>
        <translation>Arrangements for carrying out, validating and checking the risks</translation>
    </message>
    <message>
        <source>Taux estimé des actions consolidées déjà réalisées par rapport aux actions décrites (en %)</source>
        <translation>Estimated rate of consolidated actions already carried out against the described actions (in %)</translation>
    </message>
    <message>
        <source>Observations:</source>
        <translation>Observations:</translation>
    </message>
    <message>
        <source>Causes de non-application des Actions de Réduction des Risques:</source>
        <translation>Causes of non-application of the Risk Reduction Actions:</translation>
    </message>
    <message>
        <source>Décisions prises et actions proposées:</source>
        <translation>Decisions taken and actions proposed:</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être enregistrée.</source>
        <translation>The sheet could not be saved.</translation>
    </message>
    <message>
        <source>La fiche n&apos;a pas pu être exportée.</source>
        <translation>The sheet could not be exported.</translation>
    </message>
</context>
<context>
    <name>ZylFicheRisquesController</name>
    <message>
        <source>la fiche du plan d&apos;actions de réduction des risques</source>
        <translation>the risk reduction action plan sheet</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
</context>
<context>
    <name>ZylFicheSecuriteController</name>
    <message>
        <source>la fiche du catalogue des paramètres de sécurité</source>
        <translation>the safety parameter catalogue sheet</translation>
    </message>
    <message>
        <source>Paramètre</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>ZylFicheRecord</name>
    <message>
        <source>Les modifications de %1 n&apos;ont pas été enregistrées : une autre session a supprimé cette fiche, avec ses liens vers les scénarios, depuis qu&apos;elle a été ouverte.</source>
        <translation>The changes to %1 were not saved: another session deleted this sheet, with its links to the scenarios, since it was opened.</translation>
    </message>
</context>
<context>
    <name>ZylFicheWidget</name>
    <message>
        <source>Fiche</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
    <message>
        <source>Echelle de Perte</source>
        <translation>Loss Scale</translation>
    </message>
    <message>
        <source>Données financières des efforts et des pertes</source>
        <translation>Financial data of efforts and losses</translation>
    </message>
    <message>
        <source>Echelle d&apos;Effort</source>
        <translation>Effort Scale</translation>
    </message>
    <message>
        <source>Financement Global</source>
        <translation>Global Funding</translation>
    </message>
    <message>
        <source>Financement par Actions et Paramètres</source>
        <translation>Funding per Actions and Parameters</translation>
    </message>
    <message>
        <source>Pertes et efforts</source>
        <translation>Losses and efforts</translation>
    </message>
    <message>
        <source>Pertes, efforts par danger et système</source>
        <translation>Losses, efforts per hazard and system</translation>
    </message>
    <message>
        <source>Répartition des dangers par valeurs de pertes et d&apos;efforts</source>
        <translation>Distribution of hazards per loss and effort values</translation>
    </message>
    <message>
        <source>Répartition des sytèmes par valeurs de pertes et d&apos;efforts</source>
        <translation>Distribution of systems per loss and effort values</translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesRisqueSpreadsheet</name>
    <message>
        <source>Gestion des fiches du plan d&apos;Action de Réduction des Risques Initiaux</source>
        <translation>Initial Risk Reduction Action Plan sheets</translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesSecuSpreadsheet</name>
    <message>
        <source>Gestion des fiches du catalogue des paramètres de sécurité</source>
        <translation>Safety Parameter Catalogue sheets</translation>
    </message>
    <message>
        <source>&amp;Revenir à la page Scénarios</source>
        <translation>&amp;Back to the Scenarios page</translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesSpreadsheet</name>
    <message>
        <source>0%</source>
        <translation>0%</translation>
    </message>
    <message>
        <source>25%</source>
        <translation>25%</translation>
    </message>
    <message>
        <source>50%</source>
        <translation>50%</translation>
    </message>
    <message>
        <source>75%</source>
        <translation>75%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Prog</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Appl</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Nombre de fiches Scénarios</source>
        <translation>Number of scenario sheets</translation>
    </message>
    <message>
        <source>Références fiches de synthèse</source>
        <translation>Summary sheet references</translation>
    </message>
    <message>
        <source>Nombre de fiches de synthèse</source>
        <translation>Number of summary sheets</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Taux de couverture des Actions</source>
        <translation>Coverage rate of the Actions</translation>
    </message>
    <message>
        <source>Taux de Maîtrise des Effets Secondaires</source>
        <translation>Control rate of the Side Effects</translation>
    </message>
    <message>
        <source>Taux de réalisation des Actions consolidées</source>
        <translation>Completion rate of the consolidated Actions</translation>
    </message>
    <message>
        <source>Taux de maîtrise des effets secondaires</source>
        <translation>Control rate of the side effects</translation>
    </message>
    <message>
        <source>Taux d’avancement de la  réalisation du paramètre de sécurité</source>
        <translation>Progress of the safety parameter</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Mode page unique</source>
        <translation>Single-page mode</translation>
    </message>
    <message>
        <source>Mode multi-page</source>
        <translation>Multi-page mode</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être enregistré.</source>
        <translation>The table could not be saved.</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être enregistré : la fiche n&apos;est pas ouverte.</source>
        <translation>The table could not be saved: the sheet is not opened.</translation>
    </message>
    <message>
        <source>Remplacer les %1 fiche(s) de l&apos;analyse, leurs fiches détaillées et leurs %2 lien(s) vers des scénarios par %3 fiche(s) vide(s) ?</source>
        <translation>Replace the analysis&apos;s %1 sheet(s), their detail sheets and their %2 scenario link(s) with %3 empty sheet(s)?</translation>
    </message>
    <message>
        <source>A remplir</source>
        <translation>To be filled in</translation>
    </message>
    <message>
        <source>Le tableau vide n&apos;a pas pu être créé.</source>
        <translation>The empty table could not be created.</translation>
    </message>
    <message numerus="yes">
        <source>Une autre session a supprimé %n des fiches modifiées ici, avec leurs fiches détaillées et leurs liens vers les scénarios : elles ne peuvent pas être recréées ainsi. Rien n&apos;a été enregistré ; rechargez la page pour voir ce qui est enregistré.</source>
        <translation>
            <numerusform>Another session deleted %n of the sheets changed here, with its detailed sheet and its links to the scenarios: it cannot be made again this way. Nothing was saved; reload the page to see what is stored.</numerusform>
            <numerusform>Another session deleted %n of the sheets changed here, with their detailed sheets and their links to the scenarios: they cannot be made again this way. Nothing was saved; reload the page to see what is stored.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZylGestionFichesTable</name>
    <message>
        <source>%1, dont les liens vers les scénarios ont changé</source>
        <translation>%1, whose links to the scenarios changed</translation>
    </message>
    <message>
        <source>la gestion des fiches du plan d&apos;action de réduction des risques initiaux</source>
        <translation>the initial risk reduction action plan sheets</translation>
    </message>
    <message>
        <source>la gestion des fiches du catalogue des paramètres de sécurité</source>
        <translation>the safety parameter catalogue sheets</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copier pour Excel</source>
        <translation>Copy for Excel</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>A remplir</source>
        <translation>To be filled in</translation>
    </message>
    <message>
        <source>Les fiches n&apos;ont pas pu être ajoutées.</source>
        <translation>The sheets could not be added.</translation>
    </message>
    <message>
        <source>Supprimer %1 ligne(s) : %2 fiche(s), leurs fiches détaillées et %3 lien(s) vers des scénarios ?</source>
        <translation>Delete %1 row(s): %2 sheet(s), their detail sheets and %3 scenario link(s)?</translation>
    </message>
    <message>
        <source>Les fiches n&apos;ont pas pu être supprimées.</source>
        <translation>The sheets could not be deleted.</translation>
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
    <name>ZylHierarchicalAddScenario</name>
    <message>
        <source>Nouveau scénario</source>
        <translation>New scenario</translation>
    </message>
    <message>
        <source>Le scénario n&apos;a pas pu être enregistré : la base de données a refusé l&apos;écriture.</source>
        <translation>The scenario could not be saved: the database refused the write.</translation>
    </message>
</context>
<context>
    <name>ZylIndex</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Les index doivent être uniques!</source>
        <translation>Indexes must be unique!</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Annuler l&apos;action</source>
        <translation>Undo the action</translation>
    </message>
    <message>
        <source>Rétablir l&apos;action</source>
        <translation>Redo the action</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Index des Dangers</source>
        <translation>Danger Index</translation>
    </message>
    <message>
        <source>Index Système</source>
        <translation>System Index</translation>
    </message>
</context>
<context>
    <name>ZylIndexModel</name>
    <message>
        <source>Les modifications de %1 n&apos;ont pas été enregistrées : une autre session a donné le code « %2 » à une autre ligne, et deux lignes ne peuvent porter le même code (les scénarios ne les distingueraient plus). Changez ce code, ou rechargez la page.</source>
        <translation>The changes to %1 were not saved: another session gave the code “%2” to another row, and two rows cannot hold the same code (the scenarios could no longer tell them apart). Change this code, or reload the page.</translation>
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
        <translation>The table was exported successfully</translation>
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
    <message>
        <source>une page de tableau</source>
        <translation>a table page</translation>
    </message>
    <message>
        <source>une page de l&apos;analyse</source>
        <translation>a page of the analysis</translation>
    </message>
    <message>
        <source>Ces pages n&apos;ont pas pu être enregistrées :
%1</source>
        <translation>These pages could not be saved:
%1</translation>
    </message>
    <message>
        <source>Quitter quand même</source>
        <translation>Quit anyway</translation>
    </message>
    <message>
        <source>Ces pages n&apos;ont pas pu être enregistrées : %1.
%2</source>
        <translation>These pages could not be saved: %1.
%2</translation>
    </message>
    <message>
        <source>En quittant maintenant, leurs modifications seront perdues.</source>
        <translation>If you quit now, their changes will be lost.</translation>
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
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Le titre d&apos;une analyse ne peut pas être vide : l&apos;ancien titre est conservé.</source>
        <translation>The title of an analysis cannot be empty: the previous title is kept.</translation>
    </message>
</context>
<context>
    <name>ZylNavController</name>
    <message>
        <source>la page d&apos;accueil</source>
        <translation>the home page</translation>
    </message>
    <message>
        <source>la page demandée</source>
        <translation>the page asked for</translation>
    </message>
</context>
<context>
    <name>ZylOtherSessionPrompt</name>
    <message>
        <source>Les modifications de %1 n&apos;ont pas été enregistrées : %2. Elles restent affichées : exportez-les ou copiez-les pour les garder.</source>
        <translation>The changes to %1 were not saved: %2. They stay on the page: export or copy them to keep them.</translation>
    </message>
    <message>
        <source>une autre session a supprimé cette analyse, ou l&apos;a remplacée par l&apos;import d&apos;un fichier de projet, depuis qu&apos;elle a été ouverte</source>
        <translation>another session deleted this analysis, or replaced it by importing a project file, since it was opened</translation>
    </message>
    <message>
        <source>Modifié ailleurs</source>
        <translation>Changed elsewhere</translation>
    </message>
    <message>
        <source>Des lignes de %1 ont été modifiées ou supprimées par une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) depuis qu&apos;elles ont été lues, et vous les avez modifiées aussi.

« Garder mes modifications » les remplace par celles affichées ici. « Recharger » affiche ce qui est enregistré : les modifications faites ici depuis le dernier enregistrement sont alors perdues.</source>
        <translation>Rows of %1 were changed or deleted by another session (another user, or another Quorvane VNX open on the same database) since they were read, and you changed them too.

“Keep my changes” replaces them with the ones shown here. “Reload” shows what is saved: the changes made here since the last save are then lost.</translation>
    </message>
    <message>
        <source>Garder mes modifications</source>
        <translation>Keep my changes</translation>
    </message>
    <message>
        <source>Recharger</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Les modifications de %1 n&apos;ont pas été enregistrées : une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a modifié les mêmes lignes depuis qu&apos;elles ont été lues, et ses modifications sont gardées. Rouvrez la page pour voir ce qui est enregistré.</source>
        <translation>The changes to %1 were not saved: another session (another user, or another Quorvane VNX open on the same database) changed the same rows since they were read, and its changes are kept. Open the page again to see what is saved.</translation>
    </message>
    <message>
        <source>Les modifications de %1 n&apos;ont pas été enregistrées : une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a supprimé cette analyse, ou l&apos;a remplacée par l&apos;import d&apos;un fichier de projet, depuis qu&apos;elle a été ouverte. Elles restent affichées : exportez-les ou copiez-les pour les garder.</source>
        <translation>The changes to %1 were not saved: another session (another user, or another Quorvane VNX open on the same database) deleted this analysis, or replaced it by importing a project file, since it was opened. They stay on the page: export or copy them to keep them.</translation>
    </message>
    <message>
        <source>%1 ne montre rien de cette analyse : une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) l&apos;a supprimée, ou l&apos;a remplacée par l&apos;import d&apos;un fichier de projet, depuis qu&apos;elle a été ouverte. Choisissez une analyse (« Charger une analyse ») ou créez-en une nouvelle.</source>
        <translation>%1 shows nothing of this analysis: another session (another user, or another Quorvane VNX open on the same database) deleted it, or replaced it by importing a project file, since it was opened. Choose an analysis (“Load an analysis”) or create a new one.</translation>
    </message>
    <message>
        <source>%1 (enregistrement automatique, toutes les deux minutes)</source>
        <translation>%1 (automatic save, every two minutes)</translation>
    </message>
    <message>
        <source>Modifié des deux côtés : %1.</source>
        <translation>Changed on both sides: %1.</translation>
    </message>
    <message numerus="yes">
        <source>et %n autre(s)</source>
        <translation>
            <numerusform>and %n other</numerusform>
            <numerusform>and %n others</numerusform>
        </translation>
    </message>
    <message>
        <source>la ligne %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>« %1 »</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>%1, supprimée par l&apos;autre session</source>
        <translation>%1, deleted by the other session</translation>
    </message>
    <message>
        <source>%1, que vous avez supprimée</source>
        <translation>%1, which you deleted</translation>
    </message>
</context>
<context>
    <name>ZylRightUsersModel</name>
    <message>
        <source>la page « Partager l&apos;analyse avec d&apos;autres utilisateurs »</source>
        <translation>the page “Share the analysis with other users”</translation>
    </message>
</context>
<context>
    <name>ZylPageLeave</name>
    <message>
        <source>La page n&apos;a pas pu être enregistrée.</source>
        <translation>The page could not be saved.</translation>
    </message>
    <message>
        <source>La page « %1 » n&apos;a pas pu être enregistrée.</source>
        <translation>The page “%1” could not be saved.</translation>
    </message>
    <message>
        <source>La page n&apos;a pas pu être enregistrée : %1.</source>
        <translation>The page could not be saved: %1.</translation>
    </message>
    <message>
        <source>La page « %1 » n&apos;a pas pu être enregistrée : %2.</source>
        <translation>The page “%1” could not be saved: %2.</translation>
    </message>
    <message>
        <source>En la quittant maintenant, ses modifications seront perdues.</source>
        <translation>If you leave it now, its changes will be lost.</translation>
    </message>
    <message>
        <source>Quitter la page quand même</source>
        <translation>Leave the page anyway</translation>
    </message>
    <message>
        <source>Enregistrement impossible</source>
        <translation>Cannot save</translation>
    </message>
    <message>
        <source>Rester</source>
        <translation>Stay</translation>
    </message>
</context>
<context>
    <name>ZylNativePrinter</name>
    <message>
        <source>L&apos;image « %1 » n&apos;a pas pu être enregistrée.</source>
        <translation>The image “%1” could not be saved.</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>Le fichier PDF « %1 » n&apos;a pas pu être enregistré.</source>
        <translation>The PDF file “%1” could not be saved.</translation>
    </message>
    <message>
        <source>Les images n&apos;ont pas pu être enregistrées dans « %1 » (%2) : les fichiers qui s&apos;y trouvaient sont inchangés.</source>
        <translation>The images could not be saved in “%1” (%2): the files already there are unchanged.</translation>
    </message>
    <message>
        <source>Une partie seulement des images a été enregistrée dans « %1 » : %2. Celles-ci ne l&apos;ont pas été : %3.</source>
        <translation>Only some of the images were saved in “%1”: %2. These were not: %3.</translation>
    </message>
    <message>
        <source>Le document a été imprimé dans le fichier « %1 ».</source>
        <translation>The document was printed to the file “%1”.</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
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
    <name>ZylNotAvailablePage</name>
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
    <name>ZylPerteEffort</name>
    <message>
        <source>Perte et effort</source>
        <translation>Loss and effort</translation>
    </message>
    <message>
        <source>Echelles de Perte et d&apos;Effort</source>
        <translation>Loss and Effort Scales</translation>
    </message>
    <message>
        <source>Systèmes</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Dangers</source>
        <translation>Hazards</translation>
    </message>
    <message>
        <source>Conséquences</source>
        <translation>Consequences</translation>
    </message>
    <message>
        <source>Aucune base de coût n&apos;est choisie : le financement n&apos;utilise aucune de ces valeurs.</source>
        <translation>No cost basis is chosen: the funding uses none of these values.</translation>
    </message>
    <message>
        <source>Le financement utilise les valeurs par danger.</source>
        <translation>The funding uses the values per hazard.</translation>
    </message>
    <message>
        <source>Le financement utilise les valeurs par système.</source>
        <translation>The funding uses the values per system.</translation>
    </message>
    <message>
        <source>Le financement utilise les valeurs par niveau de gravité.</source>
        <translation>The funding uses the values per severity level.</translation>
    </message>
    <message>
        <source>Le tableau affiché n&apos;est pas utilisé.</source>
        <translation>The table shown is not used.</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortModel</name>
    <message>
        <source>la page des échelles de perte et d&apos;effort</source>
        <translation>the loss and effort scales page</translation>
    </message>
    <message>
        <source>Les valeurs de perte et d&apos;effort n&apos;ont pas pu être enregistrées.

En changeant de tableau maintenant, leurs modifications seront perdues.</source>
        <translation>The loss and effort values could not be saved.

If you switch tables now, their changes will be lost.</translation>
    </message>
    <message>
        <source>Changer de tableau quand même</source>
        <translation>Switch tables anyway</translation>
    </message>
    <message>
        <source>le choix de la base des coûts (Systèmes, Dangers ou Conséquences)</source>
        <translation>the choice of the cost basis (Systems, Dangers or Consequences)</translation>
    </message>
</context>
<context>
    <name>ZylPrintPreview</name>
    <message>
        <source>Prévisualisation</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Enregistrer</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ZylProcessGlobalAcceptabiliteCriticite</name>
    <message>
        <source>Criticités</source>
        <translation>Criticities</translation>
    </message>
</context>
<context>
    <name>ZylProcessGlobalAcceptabiliteRisqueMoyen</name>
    <message>
        <source>Risques Moyens par Criticités</source>
        <translation>Mean Risks per Criticity</translation>
    </message>
</context>
<context>
    <name>ZylProcessusGlobalAcceptabilite</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ZylProjectController</name>
    <message>
        <source>La modification n&apos;a pas été enregistrée : %1.</source>
        <translation>The change was not saved: %1.</translation>
    </message>
    <message>
        <source>%1 Raison : %2.</source>
        <translation>%1 Reason: %2.</translation>
    </message>
    <message>
        <source>Exporter un projet</source>
        <translation>Export a project</translation>
    </message>
    <message>
        <source>Le nom d&apos;un projet s&apos;arrête à son premier point : l&apos;analyse sera exportée dans le fichier « %1 », qui existe déjà.

Voulez-vous le remplacer ?</source>
        <translation>A project&apos;s name ends at its first dot: the analysis will be exported to the file “%1”, which already exists.

Do you want to replace it?</translation>
    </message>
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
        <source>L&apos;analyse ouverte ne peut pas être supprimée.</source>
        <translation>The open analysis cannot be deleted.</translation>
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
        <source>La version n&apos;a pas pu être enregistrée : une autre session (un autre utilisateur, ou un autre Quorvane VNX ouvert sur la même base de données) a supprimé cette analyse, ou l&apos;a remplacée par l&apos;import d&apos;un fichier de projet, depuis qu&apos;elle a été ouverte.</source>
        <translation>The version could not be saved: another session (another user, or another Quorvane VNX open on the same database) deleted this analysis, or replaced it by importing a project file, since it was opened.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être exportée.</source>
        <translation>The analysis could not be exported.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être exportée : %1.</source>
        <translation>The analysis could not be exported: %1.</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect</source>
        <translation>The password is incorrect</translation>
    </message>
    <message>
        <source>Le fichier ne peut pas être lu : il est absent, incomplet ou endommagé.</source>
        <translation>The file cannot be read: it is missing, incomplete or damaged.</translation>
    </message>
    <message>
        <source>La cartographie du fichier dépasse la plus grande que le programme affiche (%1 lignes ou colonnes, %2 cellules au plus) : l&apos;analyse n&apos;est pas importée.</source>
        <translation>The map in the file is larger than the largest the program shows (%1 rows or columns, %2 cells at most): the analysis is not imported.</translation>
    </message>
    <message>
        <source>L&apos;analyse n&apos;a pas pu être importée.</source>
        <translation>The analysis could not be imported.</translation>
    </message>
    <message>
        <source>Dernière version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <source> | Version </source>
        <translation> | Version </translation>
    </message>
    <message>
        <source>Le calcul n&apos;a pas été lancé : des scénarios contiennent des erreurs à corriger.</source>
        <translation>The computation was not started: some scenarios contain errors to correct.</translation>
    </message>
    <message>
        <source>Le calcul des résultats a échoué.</source>
        <translation>The computation of the results failed.</translation>
    </message>
    <message>
        <source>Vos droits d&apos;écriture sur cette analyse vous ont été retirés : la modification n&apos;a pas été enregistrée.</source>
        <translation>Your right to write to this analysis has been withdrawn: the change was not saved.</translation>
    </message>
    <message>
        <source>La langue choisie n&apos;a pas été enregistrée : le fichier des réglages %1 n&apos;a pas pu être écrit (%2). Le programme garde sa langue actuelle.</source>
        <translation>The chosen language was not saved: the settings file %1 could not be written (%2). The program keeps its current language.</translation>
    </message>
</context>
<context>
    <name>ZylReadSerialisedFileDialogue</name>
    <message>
        <source>Importer un fichier</source>
        <translation>Import a file</translation>
    </message>
    <message>
        <source>Sélectionner un fichier à importer</source>
        <translation>Select a file to import</translation>
    </message>
    <message>
        <source>Chemin du fichier</source>
        <translation>File path</translation>
    </message>
    <message>
        <source>Entrer si nécessaire le mot de passe lié à ce fichier d&apos;analyse:</source>
        <translation>Enter the password of this analysis file if it has one:</translation>
    </message>
    <message>
        <source>Entrer un mot de passe</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>Le mot de passe est incorrect</source>
        <translation>The password is incorrect</translation>
    </message>
    <message>
        <source>Importer</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Aucun fichier choisi : sélectionnez d&apos;abord le fichier à importer.</source>
        <translation>No file chosen: first select the file to import.</translation>
    </message>
</context>
<context>
    <name>ZylRisquesInitiauxGlobaux</name>
    <message>
        <source>Risques Initiaux Globaux</source>
        <translation>Global Initial Risks</translation>
    </message>
    <message>
        <source>Scénarios par Criticités Initiales</source>
        <translation>Scenarios per Initial Criticity</translation>
    </message>
    <message>
        <source>Risques Moyens cumulés par Criticités Initiales</source>
        <translation>Cumulated Mean Risks per Initial Criticity</translation>
    </message>
    <message>
        <source>Situations Dangereuses par Criticités Initiales maximales</source>
        <translation>Hazardous Situations per Highest Initial Criticity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ZylRisquesInitiauxGlobauxResiduels</name>
    <message>
        <source>Risques Résiduels Globaux</source>
        <translation>Global Residual Risks</translation>
    </message>
    <message>
        <source>Scénarios par Criticités Résiduelles</source>
        <translation>Scenarios per Residual Criticity</translation>
    </message>
    <message>
        <source>Risques Moyens cumulés par Criticités Résiduelles</source>
        <translation>Cumulated Mean Risks per Residual Criticity</translation>
    </message>
    <message>
        <source>Situations Dangereuses par Criticités Résiduelles maximales</source>
        <translation>Hazardous Situations per Highest Residual Criticity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ZylSerialize</name>
    <message>
        <source>Choisir une analyse à exporter</source>
        <translation>Choose an analysis to export</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylSerializerDialogue</name>
    <message>
        <source>Exporter l&apos;analyse</source>
        <translation>Export the analysis</translation>
    </message>
    <message>
        <source>Voulez-vous ajouter un mot de passe à cette analyse?</source>
        <translation>Do you want to add a password to this analysis?</translation>
    </message>
    <message>
        <source>Entrer un mot de passe</source>
        <translation>Enter a password</translation>
    </message>
    <message>
        <source>Fichier d&apos;exportation</source>
        <translation>Export file</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ZylSerialisationBackup</name>
    <message>
        <source>une autre session a supprimé cette analyse, ou l&apos;a remplacée par l&apos;import d&apos;un fichier de projet, depuis qu&apos;elle a été ouverte.</source>
        <translation>another session deleted this analysis, or replaced it by importing a project file, since it was opened.</translation>
    </message>
    <message>
        <source>le dossier &quot;%1&quot; ne peut pas être créé.</source>
        <translation>the folder &quot;%1&quot; cannot be created.</translation>
    </message>
    <message>
        <source>le fichier &quot;%1&quot; ne peut pas être écrit (disque plein ou dossier protégé en écriture ?).</source>
        <translation>the file &quot;%1&quot; cannot be written (disk full or write-protected folder?).</translation>
    </message>
    <message>
        <source>l&apos;analyse n&apos;a pas pu être lue dans la base de données.</source>
        <translation>the analysis could not be read from the database.</translation>
    </message>
    <message>
        <source>La sauvegarde automatique de l&apos;analyse &quot;%1&quot; a échoué : %2
Les sauvegardes suivantes seront tentées comme d&apos;habitude ; ce message ne reviendra qu&apos;après une sauvegarde réussie.</source>
        <translation>The automatic backup of the analysis &quot;%1&quot; failed: %2
The next backups will be attempted as usual; this message will only come back after a successful backup.</translation>
    </message>
</context>
<context>
    <name>ZylSerialiser</name>
    <message>
        <source>la valeur %1 du champ « %2 » dépasse ce qu&apos;un fichier de projet peut garder (de %3 à %4)</source>
        <translation>the value %1 of the field “%2” is beyond what a project file can hold (%3 to %4)</translation>
    </message>
    <message>
        <source>Une analyse enregistrée porte déjà le nom de l&apos;analyse de ce fichier. Le fichier est importé dans tous les cas.

« Remplacer » : l&apos;analyse importée prend la place de l&apos;analyse enregistrée, qui est supprimée (jamais l&apos;analyse ouverte).
« Garder les deux » : l&apos;analyse importée s&apos;ajoute à côté de l&apos;analyse enregistrée, qui reste telle quelle.</source>
        <translation>An analysis with the name of this file&apos;s analysis is already stored. The file is imported either way.

“Replace”: the imported analysis takes the place of the stored one, which is deleted (never the open analysis).
“Keep both”: the imported analysis is added beside the stored one, which stays as it is.</translation>
    </message>
    <message>
        <source>L&apos;analyse ouverte porte déjà le nom de l&apos;analyse de ce fichier. Elle reste telle quelle : l&apos;analyse importée s&apos;ajoute à côté d&apos;elle, sous le même nom.</source>
        <translation>The open analysis already has the name of this file&apos;s analysis. It stays as it is: the imported analysis is added beside it, under the same name.</translation>
    </message>
    <message>
        <source>Remplacer</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>Garder les deux</source>
        <translation>Keep both</translation>
    </message>
    <message>
        <source>Pas d&apos;impact</source>
        <translation>No impact</translation>
    </message>
    <message>
        <source>Impact faible</source>
        <translation>Low impact</translation>
    </message>
    <message>
        <source>Impact modéré</source>
        <translation>Moderate impact</translation>
    </message>
    <message>
        <source>Impact élevé</source>
        <translation>High impact</translation>
    </message>
</context>
<context>
    <name>ZylSettingsFile</name>
    <message>
        <source>il est en lecture seule</source>
        <translation>it is read-only</translation>
    </message>
    <message>
        <source>sa nouvelle version n&apos;a pas pu être préparée en entier</source>
        <translation>its new version could not be prepared whole</translation>
    </message>
    <message>
        <source>son dossier n&apos;a pas pu être créé</source>
        <translation>its folder could not be created</translation>
    </message>
    <message>
        <source>un autre programme l&apos;écrit</source>
        <translation>another program is writing it</translation>
    </message>
    <message>
        <source>son verrou n&apos;a pas pu être posé</source>
        <translation>its lock could not be taken</translation>
    </message>
</context>
<context>
    <name>ZylSheetsPrompts</name>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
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
    <name>ZylSpreadSheet</name>
    <message>
        <source>Créer un tableau vide</source>
        <translation>Create an empty table</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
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
        <source>Annuler</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Rétablir</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>C&amp;ouper</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Coller</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>&amp;Ligne(s)</source>
        <translation>&amp;Row(s)</translation>
    </message>
    <message>
        <source>Ctrl+Del</source>
        <translation>Ctrl+Del</translation>
    </message>
    <message>
        <source>C&amp;olonne(s)</source>
        <translation>C&amp;olumn(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Del</source>
        <translation>Ctrl+Shift+Del</translation>
    </message>
    <message>
        <source>Sélectionner la li&amp;gne courante</source>
        <translation>Select the current &amp;row</translation>
    </message>
    <message>
        <source>Sélectionner la Co&amp;lonne courante</source>
        <translation>Select the current co&amp;lumn</translation>
    </message>
    <message>
        <source>Tout sélectionner</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Insérer &amp;ligne(s)</source>
        <translation>Insert &amp;row(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+R</source>
        <translation>Ctrl+Shift+R</translation>
    </message>
    <message>
        <source>Insérer &amp;Colonnes</source>
        <translation>Insert &amp;columns</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <translation>Ctrl+Shift+C</translation>
    </message>
    <message>
        <source>&amp;Police..</source>
        <translation>&amp;Font..</translation>
    </message>
    <message>
        <source>&amp;Gauche</source>
        <translation>&amp;Left</translation>
    </message>
    <message>
        <source>&amp;Centre</source>
        <translation>&amp;Centre</translation>
    </message>
    <message>
        <source>&amp;Droite</source>
        <translation>&amp;Right</translation>
    </message>
    <message>
        <source>&amp;Couleur du texte</source>
        <translation>Text &amp;colour</translation>
    </message>
    <message>
        <source>&amp;Supérieure</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>&amp;Inférieure</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>&amp;Toutes</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>&amp;Aucune</source>
        <translation>&amp;None</translation>
    </message>
    <message>
        <source>0.5</source>
        <translation>0.5</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>1.5</source>
        <translation>1.5</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>Tableau entièrement visible</source>
        <translation>Whole table visible</translation>
    </message>
    <message>
        <source>Fusion</source>
        <translation>Merge</translation>
    </message>
    <message>
        <source>Défusion</source>
        <translation>Unmerge</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Sauver le tableau</source>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Mode page unique</source>
        <translation>Single-page mode</translation>
    </message>
    <message>
        <source>Mode multi-page</source>
        <translation>Multi-page mode</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Fo&amp;rmat</source>
        <translation>Fo&amp;rmat</translation>
    </message>
    <message>
        <source>Bordure</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>Epaisseur</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Aligner</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Commentaire</source>
        <translation>Comment</translation>
    </message>
    <message>
        <source>Retourner en arrière</source>
        <translation>Go back</translation>
    </message>
    <message>
        <source>Sauver</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être exporté dans le fichier « %1 ».</source>
        <translation>The table could not be exported to the file “%1”.</translation>
    </message>
    <message>
        <source>Excel (*.xls *.xlsx)</source>
        <translation>Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Le tableau a été exporté dans le fichier « %1 ».</source>
        <translation>The table was exported to the file “%1”.</translation>
    </message>
</context>
<context>
    <name>ZylSyntheseActions</name>
    <message>
        <source>Synthèse des Actions de Protection</source>
        <translation>Synthesis of the Protection Actions</translation>
    </message>
    <message>
        <source>Synthèse des Actions de Prévention</source>
        <translation>Synthesis of the Prevention Actions</translation>
    </message>
    <message>
        <source>Gravité initiale</source>
        <translation>Initial gravity</translation>
    </message>
    <message>
        <source>Gravité résiduelle</source>
        <translation>Residual gravity</translation>
    </message>
    <message>
        <source>Vraisemblance initiale</source>
        <translation>Initial likelihood</translation>
    </message>
    <message>
        <source>Vraisemblance résiduelle</source>
        <translation>Residual likelihood</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>V4</source>
        <translation>V4</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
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
        <source>Gestion des versions</source>
        <translation>Version management</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Veuillez saisir un numéro de version supérieur ou égal à 1.</source>
        <translation>Please enter a version number of 1 or more.</translation>
    </message>
    <message>
        <source>La version %1 existe déjà.</source>
        <translation>Version %1 already exists.</translation>
    </message>
    <message>
        <source>La version %1 a été enregistrée.</source>
        <translation>Version %1 has been saved.</translation>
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
        <translation>Map of Hazardous Situations</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Base des Dangers</source>
        <translation>Danger Base</translation>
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
        <source>Connexion établie, mais elle n&apos;a pas pu être enregistrée : elle ne sera pas proposée au prochain démarrage.</source>
        <translation>Connection established, but it could not be saved: it will not be offered at the next start.</translation>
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
        <source>L&apos;analyse a été exportée avec succès dans le fichier « %1 ».</source>
        <translation>The analysis has been exported successfully to the file “%1”.</translation>
    </message>
    <message>
        <source>Le compte n&apos;a pas pu être supprimé de la base de données.</source>
        <translation>The account could not be deleted from the database.</translation>
    </message>
    <message>
        <source>L&apos;application travaille maintenant dans %1.</source>
        <translation>The application now works in %1.</translation>
    </message>
    <message>
        <source>L&apos;application n&apos;est pas parvenue à se connecter à cette base de données</source>
        <translation>The application could not connect to this database</translation>
    </message>
    <message>
        <source>L&apos;application travaille à nouveau dans %1, sur cet ordinateur : personne n&apos;y est connecté, connectez-vous de nouveau.</source>
        <translation>The application works in %1 again, on this computer: nobody is logged in there, log in again.</translation>
    </message>
</context>
<context>
    <name>ZylAcceptabiliteTable</name>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>V4</source>
        <translation>V4</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
</context>
<context>
    <name>ZylCiblesImpactTable</name>
    <message>
        <source>Cibles d&apos;Impact</source>
        <translation>Impact Targets</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylCriticiteTable</name>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Niveau de Criticité</source>
        <translation>Criticity Level</translation>
    </message>
    <message>
        <source>Intitulé des Décisions et des Actions</source>
        <translation>Decisions and Actions</translation>
    </message>
</context>
<context>
    <name>ZylFinancementDropDown</name>
    <message>
        <source>Sous-index</source>
        <translation>Sub-index</translation>
    </message>
    <message>
        <source>Intitulés</source>
        <translation>Titles</translation>
    </message>
</context>
<context>
    <name>ZylGraviteDropDown</name>
    <message>
        <source>Sous-index</source>
        <translation>Sub-index</translation>
    </message>
    <message>
        <source>Description des Conséquences</source>
        <translation>Description of the Consequences</translation>
    </message>
    <message>
        <source>NSI</source>
        <translation>NSI</translation>
    </message>
</context>
<context>
    <name>ZylGraviteSyntheseDropDown</name>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Nombre des Conséquences différentes identifiées dans les Scénarios</source>
        <translation>Number of different Consequences identified in the Scenarios</translation>
    </message>
    <message>
        <source>Nombre de Scénarios dont les Conséquences sont décrites dans l&apos;Echelle de Gravité</source>
        <translation>Number of Scenarios whose Consequences are described in the Severity Scale</translation>
    </message>
    <message>
        <source>Taux de Conséquences (en %) non identifiées</source>
        <translation>Rate of unidentified Consequences (in %)</translation>
    </message>
    <message>
        <source>NSI</source>
        <translation>NSI</translation>
    </message>
</context>
<context>
    <name>ZylImportanceTable</name>
    <message>
        <source>Importance</source>
        <translation>Importance</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ZylIndexTable</name>
    <message>
        <source>Nom</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ZylPerteEffortTable</name>
    <message>
        <source>Danger</source>
        <translation>Hazard</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Niveau de Gravité</source>
        <translation>Severity Level</translation>
    </message>
    <message>
        <source>Perte</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Incertitude</source>
        <translation>Uncertainty</translation>
    </message>
    <message>
        <source>Index de Perte</source>
        <translation>Loss Index</translation>
    </message>
    <message>
        <source>Index d&apos;Effort</source>
        <translation>Effort Index</translation>
    </message>
    <message>
        <source>Globale</source>
        <translation>Global</translation>
    </message>
</context>
<context>
    <name>ZylScaleExport</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Le fichier choisi n&apos;est pas un fichier local : rien n&apos;a été exporté.</source>
        <translation>The chosen file is not a local file: nothing was exported.</translation>
    </message>
    <message>
        <source>Le tableau a été exporté avec succès</source>
        <translation>The table was exported successfully</translation>
    </message>
    <message>
        <source>L&apos;export n&apos;est pas encore disponible.</source>
        <translation>Export is not available yet.</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être exporté.</source>
        <translation>The table could not be exported.</translation>
    </message>
</context>
<context>
    <name>ZylScalePage</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Annuler l&apos;action précédente</source>
        <translation>Undo the previous action</translation>
    </message>
    <message>
        <source>Rétablir l&apos;action</source>
        <translation>Redo the action</translation>
    </message>
    <message>
        <source>Retour</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ZylVraisemblanceDropDown</name>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>Classe</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Fréquence</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Période de retour (T)</source>
        <translation>Return period (T)</translation>
    </message>
</context>
<context>
    <name>ZylScenarioSpreadSheet</name>
    <message>
        <source>Le tableau des scénarios n&apos;a pas pu être enregistré.</source>
        <translation>The scenario table could not be saved.</translation>
    </message>
    <message>
        <source>Le tableau des scénarios n&apos;a pas pu être enregistré : %1.</source>
        <translation>The scenario table could not be saved: %1.</translation>
    </message>
    <message>
        <source>En quittant la page maintenant, ses modifications seront perdues.</source>
        <translation>If you leave the page now, its changes will be lost.</translation>
    </message>
    <message>
        <source>la page du tableau des scénarios</source>
        <translation>the scenario table page</translation>
    </message>
    <message>
        <source>%1, dont les liens vers les fiches ont changé</source>
        <translation>%1, whose links to the sheets changed</translation>
    </message>
    <message>
        <source>Une autre session avait supprimé des lignes que vous avez modifiées : elles ont été enregistrées de nouveau telles que vous les avez saisies, sans leurs liens vers les fiches ni vers la cartographie : %1.</source>
        <translation>Another session had deleted rows that you changed: they were saved again as you typed them, without their links to the sheets or to the map: %1.</translation>
    </message>
    <message>
        <source>Tableau des scénarios</source>
        <translation>Scenario table</translation>
    </message>
    <message>
        <source>Dangers Génériques</source>
        <translation>Generic dangers</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Situation Dangereuse</source>
        <translation>Hazardous situation</translation>
    </message>
    <message>
        <source>Cause Contact</source>
        <translation>Contact cause</translation>
    </message>
    <message>
        <source>Evénement Redouté</source>
        <translation>Feared event</translation>
    </message>
    <message>
        <source>Cause Amorce</source>
        <translation>Initiating cause</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Traitements déjà existants dont moyens de détection ou d&apos;alerte</source>
        <translation>Existing treatments, detection and alert means included</translation>
    </message>
    <message>
        <source>Conséquences</source>
        <translation>Consequences</translation>
    </message>
    <message>
        <source>Gi</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Vi</source>
        <translation>Li</translation>
    </message>
    <message>
        <source>Ci</source>
        <translation>Ci</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Actions de Maîtrise des Risques Initiaux et identification de l&apos;autorité de décision et de leur application</source>
        <translation>Initial risk-control actions, with the authority deciding on them and on their application</translation>
    </message>
    <message>
        <source>Gr</source>
        <translation>Gr</translation>
    </message>
    <message>
        <source>Vr</source>
        <translation>Lr</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Cr</translation>
    </message>
    <message>
        <source>Gestion des Risques Résiduels</source>
        <translation>Residual-risk management</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>La ligne n&apos;a pas pu être ajoutée : la base de données a refusé l&apos;écriture.</source>
        <translation>The row could not be added: the database refused the write.</translation>
    </message>
    <message>
        <source>Les lignes n&apos;ont pas pu être supprimées : la base de données a refusé l&apos;écriture.</source>
        <translation>The rows could not be deleted: the database refused the write.</translation>
    </message>
    <message>
        <source>Le tableau vide n&apos;a pas pu être créé : la base de données a refusé l&apos;écriture.</source>
        <translation>The empty table could not be created: the database refused the write.</translation>
    </message>
    <message>
        <source>Vous ne pouvez pas glisser-déposer de données dans cette colonne</source>
        <translation>You cannot drop data into this column</translation>
    </message>
    <message>
        <source>Excel (*.xls *.xlsx)</source>
        <translation>Excel (*.xls *.xlsx)</translation>
    </message>
    <message>
        <source>Excel (*.csv)</source>
        <translation>Excel (*.csv)</translation>
    </message>
    <message>
        <source>Editer sous forme graphique</source>
        <translation>Edit graphically</translation>
    </message>
    <message>
        <source>Ouvrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Retirer le filtre</source>
        <translation>Remove the filter</translation>
    </message>
    <message>
        <source>&amp;Filtre</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Le tableau ne contient aucun scénario : il n&apos;y a pas de ligne à éditer.</source>
        <translation>The table holds no scenario: there is no row to edit.</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Associer</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Afficher les Index</source>
        <translation>Show the indexes</translation>
    </message>
    <message>
        <source>Afficher la base des Actions de Maîtrise des Risques</source>
        <translation>Show the risk-control action base</translation>
    </message>
    <message>
        <source>Afficher la base des ER/EC/EA</source>
        <translation>Show the FE/CE/IE base</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle d&apos;Impact</source>
        <translation>Show the impact scale</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Gravité</source>
        <translation>Show the gravity scale</translation>
    </message>
    <message>
        <source>Afficher le Référentiel d&apos;Acceptabilité</source>
        <translation>Show the acceptability reference</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Vraisemblance</source>
        <translation>Show the likelihood scale</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Criticité</source>
        <translation>Show the criticity scale</translation>
    </message>
    <message>
        <source>Afficher les données de Financement du Risque</source>
        <translation>Show the risk financing data</translation>
    </message>
    <message>
        <source>Afficher la Cartographie des SD</source>
        <translation>Show the hazardous-situation map</translation>
    </message>
    <message>
        <source>Afficher le diagramme de représentation des scénarios</source>
        <translation>Show the scenario diagram</translation>
    </message>
    <message>
        <source>&amp;Revenir en arrière</source>
        <translation>&amp;Go back</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Mode page unique</source>
        <translation>Single-page mode</translation>
    </message>
    <message>
        <source>Mode multi-page</source>
        <translation>Multi-page mode</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Supprimer</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Insérer</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>Fiches</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Plan de Réduction des Risques Initiaux</source>
        <translation>Initial Risk Reduction Action Plan</translation>
    </message>
    <message>
        <source>Catalogue des Paramètres de Sécurité</source>
        <translation>Safety Parameter Catalogue</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Le tableau vide n&apos;a pas été créé : les scénarios de l&apos;analyse n&apos;ont pas pu être lus.</source>
        <translation>The empty table was not created: the analysis&apos;s scenarios could not be read.</translation>
    </message>
    <message>
        <source>Créer un tableau vide</source>
        <translation>Create an empty table</translation>
    </message>
    <message>
        <source>Créer un tableau vide supprime les %1 scénarios de l&apos;analyse et leurs %2 liens vers des fiches. Cette suppression ne peut pas être annulée.

Supprimer les scénarios ?</source>
        <translation>Creating an empty table deletes the analysis&apos;s %1 scenarios and their %2 links to sheets. This deletion cannot be undone.

Delete the scenarios?</translation>
    </message>
    <message>
        <source>Quitter la page quand même</source>
        <translation>Leave the page anyway</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Le tableau des scénarios n&apos;a pas été entièrement enregistré : ces lignes ne sont plus liées à leur scénario et leurs modifications ne peuvent pas être enregistrées : %1.</source>
        <translation>The scenario table was not saved in full: these rows are no longer tied to their scenario and their changes cannot be saved: %1.</translation>
    </message>
</context>
<context>
    <name>ZylScenarioTable</name>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Coller</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Copier pour Excel</source>
        <translation>Copy for Excel</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Associer</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>Supprimer</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Editer sous forme graphique</source>
        <translation>Edit graphically</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Ajouter</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Plan d&apos;Action de Réduction des Risques Initiaux</source>
        <translation>Initial Risk Reduction Action Plan</translation>
    </message>
    <message>
        <source>Catalogue des Paramètres de Sécurité</source>
        <translation>Safety Parameter Catalogue</translation>
    </message>
</context>
<context>
    <name>ZylScenarioInsertRowsCommand</name>
    <message>
        <source>Insérer ligne(s)</source>
        <translation>Insert row(s)</translation>
    </message>
</context>
<context>
    <name>ZylScenarioDeleteEntireRows</name>
    <message>
        <source>Supprimer ligne(s)</source>
        <translation>Delete row(s)</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseConsistencyCheck</name>
    <message>
        <source>- Gr &gt; Gi</source>
        <translation>- Gr &gt; Gi</translation>
    </message>
    <message>
        <source>- Vr &gt; Vi</source>
        <translation>- Lr &gt; Li</translation>
    </message>
    <message>
        <source>- Cr &gt; Ci</source>
        <translation>- Cr &gt; Ci</translation>
    </message>
    <message>
        <source>- Cr &gt; 2</source>
        <translation>- Cr &gt; 2</translation>
    </message>
    <message>
        <source>- Ci = 1 Aucune valeur de P, E, Gr, Vr, Cr ni aucune action n&apos;est attendue</source>
        <translation>- Ci = 1 No value of P, E, Gr, Lr, Cr and no action is expected</translation>
    </message>
    <message>
        <source>- Ci &gt; 1 - Il est attendu une (des) action(s) de réduction du risque initial et une évaluation du risque résiduel</source>
        <translation>- Ci &gt; 1 - One or more initial risk-reduction actions and a rating of the residual risk are expected</translation>
    </message>
    <message>
        <source>- Cr = 1 Aucune action de gestion du risque résiduel n&apos;est attendue</source>
        <translation>- Cr = 1 No residual-risk management action is expected</translation>
    </message>
    <message>
        <source>- Cr &gt;1 Il est attendu une (des) action(s) de gestion du risque résiduel</source>
        <translation>- Cr &gt;1 One or more residual-risk management actions are expected</translation>
    </message>
    <message>
        <source>- Danger générique non renseigné</source>
        <translation>- Generic hazard not given</translation>
    </message>
    <message>
        <source>- Danger générique inconnu</source>
        <translation>- Unknown generic hazard</translation>
    </message>
    <message>
        <source>- Système non renseigné</source>
        <translation>- System not given</translation>
    </message>
    <message>
        <source>- Système inconnu</source>
        <translation>- Unknown system</translation>
    </message>
    <message>
        <source>- Gi non renseigné</source>
        <translation>- Gi not given</translation>
    </message>
    <message>
        <source>- Vi non renseigné</source>
        <translation>- Li not given</translation>
    </message>
    <message>
        <source> -- ligne </source>
        <translation> -- row </translation>
    </message>
    <message>
        <source>Les scénarios de l&apos;analyse n&apos;ont pas pu être lus.</source>
        <translation>The scenarios of the analysis could not be read.</translation>
    </message>
    <message>
        <source>Aucun scénario renseigné</source>
        <translation>No scenario entered</translation>
    </message>
    <message>
        <source>Rapport d&apos;erreurs</source>
        <translation>Error report</translation>
    </message>
    <message>
        <source>Aucune erreur</source>
        <translation>No error</translation>
    </message>
    <message>
        <source>Rapport de non-conformité</source>
        <translation>Non-conformity report</translation>
    </message>
    <message>
        <source>Aucune alerte</source>
        <translation>No warning</translation>
    </message>
    <message>
        <source>Contrôle de cohérence des scénarios</source>
        <translation>Scenario consistency check</translation>
    </message>
</context>
<context>
    <name>ZylResultSpreadSheet</name>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Mode page unique</source>
        <translation>Single-page mode</translation>
    </message>
    <message>
        <source>Mode multi-page</source>
        <translation>Multi-page mode</translation>
    </message>
    <message>
        <source>&amp;Editer</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>ZylCartoResultsSpreadsheet</name>
    <message>
        <source>La cartographie enregistrée de cette analyse (%1 lignes, %2 colonnes) dépasse la plus grande que le programme affiche (%3 lignes ou colonnes, %4 cellules au plus) : ses résultats ne sont pas affichés.</source>
        <translation>The stored map of this analysis (%1 rows, %2 columns) is larger than the largest the program shows (%3 rows or columns, %4 cells at most): its results are not shown.</translation>
    </message>
    <message>
        <source>Tableau de la Cartographie des Risques par Situations Dangereuses</source>
        <translation>Risk map by hazardous situation</translation>
    </message>
    <message>
        <source>&amp;Revenir aux résultats</source>
        <translation>&amp;Back to the results</translation>
    </message>
    <message>
        <source>&amp;Par risques initiaux</source>
        <translation>&amp;By initial risks</translation>
    </message>
    <message>
        <source>P&amp;ar risques résiduels</source>
        <translation>B&amp;y residual risks</translation>
    </message>
    <message>
        <source>Risques</source>
        <translation>Risks</translation>
    </message>
</context>
<context>
    <name>ZylStatsSpreadsheet</name>
    <message>
        <source>Statistiques complémentaires</source>
        <translation>Complementary statistics</translation>
    </message>
    <message>
        <source>&amp;Revenir à la page des résultats</source>
        <translation>&amp;Back to the results page</translation>
    </message>
    <message>
        <source>Statistiques par Dangers Génériques</source>
        <translation>Statistics per generic danger</translation>
    </message>
    <message>
        <source>Statistiques Système</source>
        <translation>System statistics</translation>
    </message>
    <message>
        <source>Risques Initiaux</source>
        <translation>Initial risks</translation>
    </message>
    <message>
        <source>Risques Résiduels</source>
        <translation>Residual risks</translation>
    </message>
    <message>
        <source>Synthèse</source>
        <translation>Summary</translation>
    </message>
    <message>
        <source>Statistiques intermédiaires</source>
        <translation>Intermediate statistics</translation>
    </message>
    <message>
        <source>Dangers Génériques</source>
        <translation>Generic dangers</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Hazard</translation>
    </message>
    <message>
        <source>Fct/Ph/Ssyst</source>
        <translation>Fct/Ph/Subsyst</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Rmoy</source>
        <translation>Ravg</translation>
    </message>
    <message>
        <source>Gmoy</source>
        <translation>Gavg</translation>
    </message>
    <message>
        <source>Vmoy</source>
        <translation>Lavg</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>Rmax</source>
        <translation>Rmax</translation>
    </message>
    <message>
        <source>Gmax</source>
        <translation>Gmax</translation>
    </message>
    <message>
        <source>Vmax</source>
        <translation>Lmax</translation>
    </message>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>Criticité</source>
        <translation>Criticity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>ZylAllocationSpreadSheet</name>
    <message>
        <source>la feuille des allocations quantitatives de sécurité</source>
        <translation>the quantitative safety allocations sheet</translation>
    </message>
    <message>
        <source>Allocations Quantitatives de Sécurité</source>
        <translation>Quantitative Safety Allocations</translation>
    </message>
    <message>
        <source>% global pour la complexité</source>
        <translation>Overall % for complexity</translation>
    </message>
    <message>
        <source>HI:</source>
        <translation>HI:</translation>
    </message>
    <message>
        <source>Classe de Gravité</source>
        <translation>Severity class</translation>
    </message>
    <message>
        <source>Intitulé</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Totaux</source>
        <translation>Totals</translation>
    </message>
    <message>
        <source>Mineure</source>
        <translation>Minor</translation>
    </message>
    <message>
        <source>Significative</source>
        <translation>Significant</translation>
    </message>
    <message>
        <source>Grave</source>
        <translation>Serious</translation>
    </message>
    <message>
        <source>Critique</source>
        <translation>Critical</translation>
    </message>
    <message>
        <source>Catastrophique</source>
        <translation>Catastrophic</translation>
    </message>
    <message>
        <source>Total pour les Fct/ph/Ssyst pris en compte</source>
        <translation>Total for the Fct/Ph/Subsyst taken into account</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
    <message>
        <source>N+ de %1 (%2)</source>
        <translation>N+ of %1 (%2)</translation>
    </message>
    <message>
        <source>p0 de %1 (%2)</source>
        <translation>p0 of %1 (%2)</translation>
    </message>
    <message>
        <source>le poids de %1</source>
        <translation>the weight of %1</translation>
    </message>
    <message>
        <source>%1, dont l&apos;autre session a supprimé le système</source>
        <translation>%1, whose system the other session deleted</translation>
    </message>
</context>
<context>
    <name>ZylFicheChooserWidget</name>
    <message>
        <source>Valider</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Les fiches n&apos;ont pas pu être associées au scénario : la base de données a refusé l&apos;écriture. Aucune fiche n&apos;a été associée.</source>
        <translation>The sheets could not be linked to the scenario: the database refused the write. No sheet was linked.</translation>
    </message>
</context>
<context>
    <name>ZylFicheSupressorWidget</name>
    <message>
        <source>Retirer du scénario le lien vers la fiche « %1 » ?</source>
        <translation>Remove the scenario&apos;s link to the sheet “%1”?</translation>
    </message>
    <message>
        <source>Le lien n&apos;a pas pu être retiré : la base de données a refusé l&apos;écriture.</source>
        <translation>The link could not be removed: the database refused the write.</translation>
    </message>
</context>
<context>
    <name>ZylCartoFicheVisualisor</name>
    <message>
        <source>Fiches Sécurité associées</source>
        <translation>Linked safety sheets</translation>
    </message>
    <message>
        <source>Fiches Risque associées</source>
        <translation>Linked risk sheets</translation>
    </message>
</context>
<context>
    <name>ZylScenariosMajeursSpreadSheet</name>
    <message>
        <source>Tableau des scénarios majeurs</source>
        <translation>Major scenarios table</translation>
    </message>
    <message>
        <source>Dangers Génériques</source>
        <translation>Generic dangers</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Situation Dangereuse</source>
        <translation>Hazardous situation</translation>
    </message>
    <message>
        <source>Cause Contact</source>
        <translation>Contact cause</translation>
    </message>
    <message>
        <source>Evénement Redouté</source>
        <translation>Feared event</translation>
    </message>
    <message>
        <source>Cause Amorce</source>
        <translation>Initiating cause</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>Traitements déjà existants dont moyens de détection ou d&apos;alerte</source>
        <translation>Existing treatments, detection and alert means included</translation>
    </message>
    <message>
        <source>Conséquences</source>
        <translation>Consequences</translation>
    </message>
    <message>
        <source>Gi</source>
        <translation>Gi</translation>
    </message>
    <message>
        <source>Vi</source>
        <translation>Li</translation>
    </message>
    <message>
        <source>Ci</source>
        <translation>Ci</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Actions de Maîtrise des Risques Initiaux et identification de l&apos;autorité de décision et de leur application</source>
        <translation>Initial risk-control actions, with the authority deciding on them and on their application</translation>
    </message>
    <message>
        <source>Gr</source>
        <translation>Gr</translation>
    </message>
    <message>
        <source>Vr</source>
        <translation>Lr</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Cr</translation>
    </message>
    <message>
        <source>Gestion des Risques Résiduels</source>
        <translation>Residual-risk management</translation>
    </message>
    <message>
        <source>Remarques</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>&amp;Revenir en arrière</source>
        <translation>&amp;Go back</translation>
    </message>
    <message>
        <source>Voir</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Afficher les Index</source>
        <translation>Show the indexes</translation>
    </message>
    <message>
        <source>Afficher la base des Actions de Maîtrise des Risques</source>
        <translation>Show the risk-control action base</translation>
    </message>
    <message>
        <source>Afficher la base des ER/EC/EA</source>
        <translation>Show the FE/CE/IE base</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle d&apos;Impact</source>
        <translation>Show the impact scale</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Gravité</source>
        <translation>Show the gravity scale</translation>
    </message>
    <message>
        <source>Afficher le Référentiel d&apos;Acceptabilité</source>
        <translation>Show the acceptability reference</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Vraisemblance</source>
        <translation>Show the likelihood scale</translation>
    </message>
    <message>
        <source>Afficher l&apos;Echelle de Criticité</source>
        <translation>Show the criticity scale</translation>
    </message>
    <message>
        <source>Afficher la Cartographie des SD</source>
        <translation>Show the hazardous-situation map</translation>
    </message>
    <message>
        <source>&amp;Tableau</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Mode page unique</source>
        <translation>Single-page mode</translation>
    </message>
    <message>
        <source>Mode multi-page</source>
        <translation>Multi-page mode</translation>
    </message>
    <message>
        <source>Fiches</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>Plan de Réduction des Risques Initiaux</source>
        <translation>Initial Risk Reduction Action Plan</translation>
    </message>
    <message>
        <source>Catalogue des Paramètres de Sécurité</source>
        <translation>Safety Parameter Catalogue</translation>
    </message>
    <message>
        <source>Affichage</source>
        <translation>View</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseDanger_1</name>
    <message>
        <source>Nombre de Situations Dangereuses identifiées et de Scénarios analysés par Dangers</source>
        <translation>Number of Hazardous Situations identified and Scenarios analysed per Hazard</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Hazard</translation>
    </message>
    <message>
        <source>NSD</source>
        <translation>NHS</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseSysteme_1</name>
    <message>
        <source>Nombre de Situations Dangereuses identifiées et de Scénarios analysés par Système</source>
        <translation>Number of Hazardous Situations identified and Scenarios analysed per System</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseDanger_2</name>
    <message>
        <source>Risques globaux par Dangers et par classes de Criticité Initiale</source>
        <translation>Global Risks per Hazard and per Initial Criticity Class</translation>
    </message>
    <message>
        <source>Danger</source>
        <translation>Hazard</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseSysteme_2</name>
    <message>
        <source>Risques globaux par système et par classes de Criticité Initiale</source>
        <translation>Global Risks per System and per Initial Criticity Class</translation>
    </message>
    <message>
        <source>Système</source>
        <translation>System</translation>
    </message>
</context>
<context>
    <name>ZylKiviatDanger</name>
    <message>
        <source>Cartographie des Risques Initiaux par Dangers</source>
        <translation>Initial Risk Mapping per Hazard</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels par Dangers</source>
        <translation>Residual Risk Mapping per Hazard</translation>
    </message>
    <message>
        <source>Rmin</source>
        <translation>Rmin</translation>
    </message>
    <message>
        <source>Rmoy</source>
        <translation>Ravg</translation>
    </message>
    <message>
        <source>Rmax</source>
        <translation>Rmax</translation>
    </message>
    <message>
        <source>Risque acceptable</source>
        <translation>Acceptable risk</translation>
    </message>
    <message>
        <source>Risque tolérable</source>
        <translation>Tolerable risk</translation>
    </message>
    <message>
        <source>Risque inacceptable</source>
        <translation>Unacceptable risk</translation>
    </message>
</context>
<context>
    <name>ZylKiviatSysteme</name>
    <message>
        <source>Cartographie des Risques Initiaux Système</source>
        <translation>Initial Risk Mapping per System</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels Système</source>
        <translation>Residual Risk Mapping per System</translation>
    </message>
</context>
<context>
    <name>ZylFarmerDanger</name>
    <message>
        <source>Cartographie des Risques Initiaux par Dangers</source>
        <translation>Initial Risk Mapping per Hazard</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels par Dangers</source>
        <translation>Residual Risk Mapping per Hazard</translation>
    </message>
</context>
<context>
    <name>ZylFarmerSysteme</name>
    <message>
        <source>Cartographie des Risques Initiaux Système</source>
        <translation>Initial Risk Mapping per System</translation>
    </message>
    <message>
        <source>Cartographie des Risques Résiduels Système</source>
        <translation>Residual Risk Mapping per System</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseDangersModel</name>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>V4</source>
        <translation>V4</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseFonctionModel</name>
    <message>
        <source>V1</source>
        <translation>V1</translation>
    </message>
    <message>
        <source>V2</source>
        <translation>V2</translation>
    </message>
    <message>
        <source>V3</source>
        <translation>V3</translation>
    </message>
    <message>
        <source>V4</source>
        <translation>V4</translation>
    </message>
    <message>
        <source>V5</source>
        <translation>V5</translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>G4</source>
        <translation>G4</translation>
    </message>
    <message>
        <source>G5</source>
        <translation>G5</translation>
    </message>
    <message>
        <source>Vraisemblance</source>
        <translation>Likelihood</translation>
    </message>
    <message>
        <source>Gravité</source>
        <translation>Severity</translation>
    </message>
</context>
<context>
    <name>ZylAnalyseFinancementModel</name>
    <message>
        <source>Coût du risque sans traitement P (X 1000)</source>
        <translation>Cost of the untreated risk P (X 1000)</translation>
    </message>
    <message>
        <source>Coût du traitement du risque E (X 1000)</source>
        <translation>Cost of the risk treatment E (X 1000)</translation>
    </message>
</context>
<context>
    <name>ZylDiagramWindow</name>
    <message>
        <source>Zoomer</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Dé-zoomer</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Tout le plan visible</source>
        <translation>Whole diagram visible</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Format image</source>
        <translation>Image format</translation>
    </message>
    <message>
        <source>Exporter au format image</source>
        <translation>Export as an image</translation>
    </message>
    <message>
        <source>Diagramme de représentation des scénarios</source>
        <translation>Scenario diagram</translation>
    </message>
    <message>
        <source>Enregistrer au format image</source>
        <translation>Save as an image</translation>
    </message>
    <message>
        <source>Image (*.png *.jpg *.svg)</source>
        <translation>Image (*.png *.jpg *.svg)</translation>
    </message>
    <message>
        <source>L&apos;impression n&apos;a pas pu être faite.</source>
        <translation>The diagram could not be printed.</translation>
    </message>
    <message>
        <source>L&apos;image n&apos;a pas pu être enregistrée dans %1.</source>
        <translation>The image could not be saved to %1.</translation>
    </message>
</context>
<context>
    <name>ZylScenariosDiagram</name>
    <message>
        <source>Tout enlever de la sélection</source>
        <translation>Clear the selection</translation>
    </message>
    <message>
        <source>Ouvrir la sélection dans une nouvelle vue</source>
        <translation>Open the selection in a new view</translation>
    </message>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selection</translation>
    </message>
</context>
<context>
    <name>ZylScenarioSelectionDiagram</name>
    <message>
        <source>Exporter</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutSpreadsheet</name>
    <message>
        <source>la page des coûts des pertes et des efforts</source>
        <translation>the costs of losses and efforts page</translation>
    </message>
    <message>
        <source>Le poids « %1 » saisi pour la fiche « %2 » sur %3 n&apos;a pas été enregistré : une autre session a supprimé cette fiche, avec ses liens vers les scénarios, depuis qu&apos;elle a été ouverte.</source>
        <translation>The weight “%1” typed for the sheet “%2” on %3 was not saved: another session deleted this sheet, with its links to the scenarios, since it was opened.</translation>
    </message>
    <message>
        <source>id</source>
        <translation>id</translation>
    </message>
    <message>
        <source>Paramètres</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Coût total</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Poids</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Coût unitaire</source>
        <translation>Unit cost</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutView</name>
    <message>
        <source>Coûts des Pertes et des Efforts</source>
        <translation>Costs of Losses and Efforts</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutReducRisqueHeader</name>
    <message>
        <source>Coûts des Pertes et des Efforts</source>
        <translation>Costs of Losses and Efforts</translation>
    </message>
    <message>
        <source>Ratio Actions/Paramètres (%)</source>
        <translation>Actions/Parameters ratio (%)</translation>
    </message>
    <message>
        <source>Réduction des Risques</source>
        <translation>Risk Reduction</translation>
    </message>
    <message>
        <source>Incertitude (%)</source>
        <translation>Uncertainty (%)</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutParamSecuHeader</name>
    <message>
        <source>Paramètres de Sécurité</source>
        <translation>Safety Parameters</translation>
    </message>
    <message>
        <source>Incertitude (%)</source>
        <translation>Uncertainty (%)</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutsGraphiques</name>
    <message>
        <source>Post-traitement 
Financement</source>
        <translation>Financing 
post-processing</translation>
    </message>
    <message>
        <source>Coût Total des Actions de Réduction des Risques</source>
        <translation>Total Cost of the Risk Reduction Actions</translation>
    </message>
    <message>
        <source>Coût Unitaire des Actions de Réduction des Risques</source>
        <translation>Unit Cost of the Risk Reduction Actions</translation>
    </message>
    <message>
        <source>Coût Total des Paramètres de Sécurité</source>
        <translation>Total Cost of the Safety Parameters</translation>
    </message>
    <message>
        <source>Coût Unitaire des Paramètres de Sécurité</source>
        <translation>Unit Cost of the Safety Parameters</translation>
    </message>
    <message>
        <source>Coût total min</source>
        <translation>Total cost min</translation>
    </message>
    <message>
        <source>Coût total</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>Coût total max</source>
        <translation>Total cost max</translation>
    </message>
    <message>
        <source>Coût unitaire min</source>
        <translation>Unit cost min</translation>
    </message>
    <message>
        <source>Coût unitaire</source>
        <translation>Unit cost</translation>
    </message>
    <message>
        <source>Coût unitaire max</source>
        <translation>Unit cost max</translation>
    </message>
</context>
<context>
    <name>ZylFinancement3</name>
    <message>
        <source>Répartition globale des valeurs de pertes et d&apos;efforts</source>
        <translation>Overall distribution of loss and effort values</translation>
    </message>
    <message>
        <source>Répartition globale des valeurs de pertes</source>
        <translation>Overall distribution of loss values</translation>
    </message>
    <message>
        <source>Répartition globale des valeurs d&apos;efforts</source>
        <translation>Overall distribution of effort values</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ZylFinancement4</name>
    <message>
        <source>Répartition des valeurs de pertes et d&apos;efforts par danger et système</source>
        <translation>Distribution of loss and effort values per hazard and system</translation>
    </message>
    <message>
        <source>Pertes par danger</source>
        <translation>Losses per hazard</translation>
    </message>
    <message>
        <source>Efforts par danger</source>
        <translation>Efforts per hazard</translation>
    </message>
    <message>
        <source>Pertes par système</source>
        <translation>Losses per system</translation>
    </message>
    <message>
        <source>Efforts par système</source>
        <translation>Efforts per system</translation>
    </message>
</context>
<context>
    <name>ZylFinancement4Legend</name>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ZylFinancement5</name>
    <message>
        <source>Répartition des dangers par valeurs de pertes et d&apos;efforts</source>
        <translation>Distribution of hazards per loss and effort values</translation>
    </message>
    <message>
        <source>Pertes par danger</source>
        <translation>Losses per hazard</translation>
    </message>
    <message>
        <source>Efforts par danger</source>
        <translation>Efforts per hazard</translation>
    </message>
</context>
<context>
    <name>ZylFinancement5Bis</name>
    <message>
        <source>Répartition des systèmes par valeurs de pertes et d&apos;efforts</source>
        <translation>Distribution of systems per loss and effort values</translation>
    </message>
    <message>
        <source>Pertes par système</source>
        <translation>Losses per system</translation>
    </message>
    <message>
        <source>Efforts par système</source>
        <translation>Efforts per system</translation>
    </message>
</context>
<context>
    <name>ZylFinancementDanger</name>
    <message>
        <source>Dangers</source>
        <translation>Hazards</translation>
    </message>
    <message>
        <source>Systèmes</source>
        <translation>Systems</translation>
    </message>
    <message>
        <source>Conséquences</source>
        <translation>Consequences</translation>
    </message>
    <message>
        <source>Impacts</source>
        <translation>Impacts</translation>
    </message>
    <message>
        <source>Effort(E) / Risques(P)</source>
        <translation>Effort(E) / Risks(P)</translation>
    </message>
    <message>
        <source>Coûts des Pertes (P) et des effort(E)</source>
        <translation>Costs of the Losses (P) and of the efforts(E)</translation>
    </message>
    <message>
        <source>Efforts (E) / Risques (R)</source>
        <translation>Efforts (E) / Risks (R)</translation>
    </message>
    <message>
        <source>Pertes</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>Efforts</source>
        <translation>Efforts</translation>
    </message>
    <message>
        <source>Données initiales</source>
        <translation>Initial data</translation>
    </message>
    <message>
        <source>Sensibilité 1</source>
        <translation>Sensitivity 1</translation>
    </message>
    <message>
        <source>Sensibilité 2</source>
        <translation>Sensitivity 2</translation>
    </message>
</context>
<context>
    <name>ZylModifyIntituleAnalyseModel</name>
    <message>
        <source>la page « Modifier une analyse »</source>
        <translation>the page “Edit an analysis”</translation>
    </message>
</context>
<context>
    <name>ZylFinancementCoutController</name>
    <message>
        <source>la page des coûts des pertes et des efforts</source>
        <translation>the costs of losses and efforts page</translation>
    </message>
    <message>
        <source>l&apos;incertitude (%) des fiches de réduction des risques</source>
        <translation>the uncertainty (%) of the risk-reduction sheets</translation>
    </message>
    <message>
        <source>le ratio Actions/Paramètres (%)</source>
        <translation>the Actions/Parameters ratio (%)</translation>
    </message>
    <message>
        <source>l&apos;incertitude (%) des fiches de paramètres de sécurité</source>
        <translation>the uncertainty (%) of the safety-parameter sheets</translation>
    </message>
</context>
<context>
    <name>ZylGraviteModel</name>
    <message>
        <source>l&apos;échelle de gravité</source>
        <translation>the severity scale</translation>
    </message>
</context>
<context>
    <name>ZylVraisemblanceModel</name>
    <message>
        <source>l&apos;échelle de vraisemblance</source>
        <translation>the likelihood scale</translation>
    </message>
</context>
<context>
    <name>ZylAccessibiliteModel</name>
    <message>
        <source>la page du référentiel d&apos;acceptabilité</source>
        <translation>the acceptability reference page</translation>
    </message>
</context>
<context>
    <name>ZylCibleImpactModel</name>
    <message>
        <source>la liste des cibles d&apos;impact</source>
        <translation>the list of impact targets</translation>
    </message>
</context>
<context>
    <name>ZylCriticiteModel</name>
    <message>
        <source>l&apos;échelle de criticité</source>
        <translation>the criticity scale</translation>
    </message>
</context>
<context>
    <name>ZylEchellePerteModel</name>
    <message>
        <source>l&apos;échelle de perte</source>
        <translation>the loss scale</translation>
    </message>
</context>
<context>
    <name>ZylEchelleEffortModel</name>
    <message>
        <source>l&apos;échelle d&apos;effort</source>
        <translation>the effort scale</translation>
    </message>
</context>
<context>
    <name>ZylIndexDangerModel</name>
    <message>
        <source>la liste des index des dangers</source>
        <translation>the danger index list</translation>
    </message>
</context>
<context>
    <name>ZylIndexSystemeModel</name>
    <message>
        <source>l&apos;index système</source>
        <translation>the system index</translation>
    </message>
</context>
<context>
    <name>ZylBddNulRefusal</name>
    <message>
        <source>Le texte de la valeur n° %1</source>
        <translation>The text of value no. %1</translation>
    </message>
    <message>
        <source>Le texte du champ « %1 »</source>
        <translation>The text of the field “%1”</translation>
    </message>
    <message>
        <source> contient un caractère nul (\0), que PostgreSQL ne peut pas enregistrer : rien n&apos;a été écrit.</source>
        <translation> holds a null character (\0), which PostgreSQL cannot store: nothing was written.</translation>
    </message>
    <message>
        <source> contient un caractère nul (\0), que ce serveur ne rendrait pas entier : rien n&apos;a été écrit.</source>
        <translation> holds a null character (\0), which this server would not give back whole: nothing was written.</translation>
    </message>
</context>
<context>
    <name>ZylBddRights</name>
    <message>
        <source>vos droits d&apos;écriture sur cette analyse vous ont été retirés</source>
        <translation>your right to write to this analysis has been withdrawn</translation>
    </message>
</context>
</TS>
