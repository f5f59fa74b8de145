import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.ficheRisquesController 1.0
import com.zyl.nav 1.0
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal
import "qrc:/settings.js" as ZYLSETTINGS

// The form of one risk-reduction action sheet, named by its management entry's key.
Rectangle {
    id: root
    objectName: "ficheReducRisque"
    property int idFiche: -1
    property var chooser: null

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    // Copies the loaded sheet into the fields.
    function load() {
        programme.text = controller.programme;
        sousSysteme.text = controller.sousSysteme;
        element.text = controller.element;
        dateButton.text = controller.date;
        numFiche.text = controller.numFiche;
        refEtude.text = controller.refEtude;
        responsable.text = controller.responsable;
        authorite.text = controller.authorite;
        description.text = controller.descriptionReducRisques;
        checks.select(controller.actionCheck);
        tauxCov.value = controller.tauxCov;
        effetSecondaire.text = controller.effetSecondaire;
        actionMaitrise.text = controller.actionMaitrise;
        tauxMaitrise.value = controller.tauxMaitrise;
        dispositions.text = controller.dispositions;
        tauxRealised.value = controller.tauxActionsRealised;
        causeNonAppli.text = controller.causeNonAppli;
        decisions.text = controller.decisions;
    }
    function openExport() {
        var component = Qt.createComponent("qrc:/Components/qmlcomponents/qml/ZylFileTypeChooser.qml");
        // A sheet is a page, not a table: pictures and PDF only.
        chooser = component.createObject(root, { "hasCsvExcel": false });
        chooser.clicked.connect(internalWindow.export_scenarios_changed);
    }
    function goBack() {
        if (!controller.save() && controller.loaded) {
            Modal.show(root, qsTr("Attention"), qsTr("La fiche n'a pas pu être enregistrée."));
            return;
        }
        ZylNavController.setDashboardItem("plan_actions");
    }

    anchors.fill: parent
    color: "#141414"

    ZylFicheRisquesController {
        id: controller
        pk: root.idFiche
        onPkChanged: root.load()
        // The file is written after exportTo returns: a failure is told then.
        onExportFinished: {
            if (!written)
                Modal.show(root, qsTr("Attention"), qsTr("La fiche n'a pas pu être exportée."));
        }
    }
    Component.onCompleted: if (controller.loaded) load()

    ZylInternalWindow {
        id: internalWindow
        signal export_scenarios_changed(string type)
        anchors.fill: parent
        titleInternalWindow: qsTr("Plan d'Actions de Réduction des Risques")
        modelButton: [{ "idButtonDelegate": "export_scenarios",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png",
                        "tooltipDelegate": qsTr("Exporter") },
                      { "idButtonDelegate": "tab_scenario",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: {
            if (button === "export_scenarios")
                root.openExport();
            else
                root.goBack();
        }
        onExport_scenarios_changed: {
            if (root.chooser)
                root.chooser.destroy();
            root.chooser = null;
            if (!controller.exportTo(type))
                Modal.show(root, qsTr("Attention"), qsTr("La fiche n'a pas pu être exportée."));
        }

        ZylSideBarScrollView {
            id: scroll
            anchors.fill: parent
            horizontalScrollBarPolicy: Qt.ScrollBarAlwaysOff

            Item {
                id: area
                width: scroll.viewport.width
                height: root.dp(1170)

                ZylRectColorBox {
                    id: box1
                    x: root.dp(10); y: root.dp(10)
                    width: area.width / 2
                    height: root.dp(200)
                    colorBar: "#43B51F"
                    color: ZYLSETTINGS.constants.colors.white240
                    Column {
                        anchors.fill: parent
                        anchors.margins: root.dp(10)
                        spacing: root.dp(8)
                        ZylTextField { id: programme; objectName: "programme"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Programme"); onTextChanged: controller.setProgramme(text) }
                        ZylTextField { id: sousSysteme; objectName: "sousSysteme"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Sous-système"); onTextChanged: controller.setSousSysteme(text) }
                        ZylTextField { id: element; objectName: "element"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Elément"); onTextChanged: controller.setElement(text) }
                    }
                }
                ZylRectColorBox {
                    id: box2
                    anchors.left: box1.right; anchors.leftMargin: root.dp(10)
                    y: box1.y
                    width: area.width / 2 - root.dp(40)
                    height: root.dp(200)
                    colorBar: "#F58D00"
                    color: ZYLSETTINGS.constants.colors.white240
                    Column {
                        anchors.fill: parent
                        anchors.margins: root.dp(10)
                        spacing: root.dp(6)
                        ZylFicheDateButton {
                            id: dateButton
                            objectName: "dateButton"
                            width: parent.width; height: root.dp(30)
                            calendar: calendar; page: root
                            onDateTextChanged: controller.setDate(text)
                        }
                        ZylTextField { id: numFiche; objectName: "numFiche"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Fiche N°"); validator: IntValidator {}
                                       onTextChanged: controller.setNumFiche(isNaN(parseInt(text)) ? 0 : parseInt(text)) }
                        ZylTextField { id: refEtude; objectName: "refEtude"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Ref étude"); onTextChanged: controller.setRefEtude(text) }
                        ZylTextField { id: responsable; objectName: "responsable"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Responsable de l'étude"); onTextChanged: controller.setResponsable(text) }
                        ZylTextField { id: authorite; objectName: "authorite"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Autorité d'application"); onTextChanged: controller.setAuthorite(text) }
                    }
                }
                ZylRectColorBox {
                    id: box3
                    x: box1.x; anchors.top: box1.bottom; anchors.topMargin: root.dp(10)
                    width: box2.x + box2.width - box1.x
                    height: root.dp(110)
                    colorBar: "#3C5B9B"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheTextBlock {
                        id: description; objectName: "descriptionReducRisques"
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        label: qsTr("Description des Actions de Réduction des Risques Initiaux")
                        onEdited: controller.setDescriptionReducRisques(text)
                    }
                }
                ZylRectColorBox {
                    id: box4
                    x: box1.x; anchors.top: box3.bottom; anchors.topMargin: root.dp(10)
                    width: box1.width
                    height: root.dp(70)
                    colorBar: "#FFC808"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheActionChecks {
                        id: checks; objectName: "actionChecks"
                        anchors.verticalCenter: parent.verticalCenter; x: root.dp(10)
                        labels: [qsTr("Action de Prévention"), qsTr("Actions de Protection"), qsTr("Actions mixtes")]
                        onCheckChanged: controller.setActionCheck(index, checked)
                    }
                }
                ZylRectColorBox {
                    id: box5
                    x: box2.x; y: box4.y
                    width: box2.width
                    height: root.dp(70)
                    colorBar: "#91009B"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheRateRow {
                        id: tauxCov; objectName: "tauxCov"
                        anchors.fill: parent; anchors.margins: root.dp(10)
                        label: qsTr("Taux de couverture estimé des actions décrites par rapport aux actions nécessaires pour réduire le Risque Initial (en %)")
                        onEdited: controller.setTauxCov(value)
                    }
                }
                ZylRectColorBox {
                    id: box6
                    x: box1.x; anchors.top: box4.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width
                    height: root.dp(220)
                    colorBar: "#128023"
                    color: ZYLSETTINGS.constants.colors.white240
                    Column {
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        Text { text: qsTr("Effets Secondaires des Actions:"); font.pixelSize: root.dp(14); font.bold: true; color: ZYLSETTINGS.constants.colors.grey80; height: root.dp(20) }
                        ZylFicheTextBlock { id: effetSecondaire; objectName: "effetSecondaire"; width: parent.width; height: root.dp(95); label: qsTr("Description des Effets Secondaires identifiés:"); onEdited: controller.setEffetSecondaire(text) }
                        ZylFicheTextBlock { id: actionMaitrise; objectName: "actionMaitrise"; width: parent.width; height: root.dp(95); label: qsTr("Action de Maîtrise des Effets Secondaires:"); onEdited: controller.setActionMaitrise(text) }
                    }
                }
                ZylRectColorBox {
                    id: box7
                    x: box1.x; anchors.top: box6.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(70)
                    colorBar: "#666666"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheRateRow {
                        id: tauxMaitrise; objectName: "tauxMaitrise"
                        anchors.fill: parent; anchors.margins: root.dp(10)
                        label: qsTr("Taux de Maîtrise des Risques des Effets Secondaires (en %)")
                        onEdited: controller.setTauxMaitrise(value)
                    }
                }
                ZylRectColorBox {
                    id: box8
                    x: box1.x; anchors.top: box7.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(110)
                    colorBar: "#F0A30A"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheTextBlock {
                        id: dispositions; objectName: "dispositions"
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        label: qsTr("Disposition de réalisation, de validation et de contrôle des risques")
                        onEdited: controller.setDispositions(text)
                    }
                }
                ZylRectColorBox {
                    id: box9
                    x: box1.x; anchors.top: box8.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(70)
                    colorBar: "#A95260"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheRateRow {
                        id: tauxRealised; objectName: "tauxActionsRealised"
                        anchors.fill: parent; anchors.margins: root.dp(10)
                        label: qsTr("Taux estimé des actions consolidées déjà réalisées par rapport aux actions décrites (en %)")
                        onEdited: controller.setTauxActionsRealised(value)
                    }
                }
                ZylRectColorBox {
                    id: box10
                    x: box1.x; anchors.top: box9.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(220)
                    colorBar: "#9A1616"
                    color: ZYLSETTINGS.constants.colors.white240
                    Column {
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        Text { text: qsTr("Observations:"); font.pixelSize: root.dp(14); font.bold: true; color: ZYLSETTINGS.constants.colors.grey80; height: root.dp(20) }
                        ZylFicheTextBlock { id: causeNonAppli; objectName: "causeNonAppli"; width: parent.width; height: root.dp(95); label: qsTr("Causes de non-application des Actions de Réduction des Risques:"); onEdited: controller.setCauseNonAppli(text) }
                        ZylFicheTextBlock { id: decisions; objectName: "decisions"; width: parent.width; height: root.dp(95); label: qsTr("Décisions prises et actions proposées:"); onEdited: controller.setDecisions(text) }
                    }
                }
            }
        }
    }

    ZylCalendar {
        id: calendar
        objectName: "calendar"
        visible: false
        z: 10
    }
}
