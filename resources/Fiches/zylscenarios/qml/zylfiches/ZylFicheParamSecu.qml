import QtQuick 2.4
import QtQuick.Controls 1.4
import com.zyl.ficheSecuriteController 1.0
import com.zyl.nav 1.0
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal
import "qrc:/settings.js" as ZYLSETTINGS

// The form of one safety-parameter sheet, named by its management entry's key.
Rectangle {
    id: root
    objectName: "ficheParamSecu"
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
        description.text = controller.descriptionsActions;
        checks.select(controller.actionCheck);
        effetSecondaire.text = controller.effetSecondaire;
        actionMaitrise.text = controller.actionMaitrise;
        tauxRealisation.value = controller.tauxAvancementRealisation;
        dispositions.text = controller.dispositionRealisation;
        tauxReducRisques.value = controller.tauxAvancementReducRisques;
        observations.text = controller.observations;
        associatedModel.clear();
        var names = controller.associatedFiches;
        for (var i = 0; i < names.length; ++i)
            associatedModel.append({ "nameParamSecu": names[i] });
        associatedList.height = names.length * dp(30);
    }
    function openExport() {
        var component = Qt.createComponent("qrc:/Components/qmlcomponents/qml/ZylFileTypeChooser.qml");
        // A sheet is a page, not a table: pictures and PDF only.
        chooser = component.createObject(root, { "hasCsvExcel": false });
        chooser.clicked.connect(internalWindow.export_scenarios_changed);
    }
    function goBack(button) {
        if (!controller.save() && controller.loaded) {
            Modal.show(root, qsTr("Attention"), qsTr("La fiche n'a pas pu être enregistrée."));
            return;
        }
        ZylNavController.setDashboardItem(button);
    }

    anchors.fill: parent
    color: "#141414"

    ZylFicheSecuriteController {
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
        titleInternalWindow: qsTr("Catalogue des Paramètres de Sécurité")
        modelButton: [{ "idButtonDelegate": "export",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-exporter.png",
                        "tooltipDelegate": qsTr("Exporter") },
                      { "idButtonDelegate": "catalogue_para_secu",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: {
            if (button === "export")
                root.openExport();
            else
                root.goBack(button);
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
                height: root.dp(1100)

                ZylRectColorBox {
                    id: box1
                    x: root.dp(10); y: root.dp(10)
                    width: area.width / 2
                    height: root.dp(240)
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
                    anchors.left: box1.right; anchors.leftMargin: 10
                    y: box1.y
                    width: area.width / 2 - root.dp(40)
                    height: root.dp(240)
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
                        ZylButton {
                            id: associatedButton
                            objectName: "associatedButton"
                            width: parent.width; height: root.dp(30)
                            text: qsTr("Fiche associée")
                            onClicked: {
                                var below = associatedButton.mapToItem(root, 0, height);
                                associatedList.x = below.x;
                                associatedList.y = below.y;
                                associatedList.width = width;
                                associatedList.visible = !associatedList.visible;
                            }
                        }
                        ZylTextField { id: numFiche; objectName: "numFiche"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Fiche N°"); validator: IntValidator {}
                                       onTextChanged: controller.setNumFiche(isNaN(parseInt(text)) ? 0 : parseInt(text)) }
                        ZylTextField { id: refEtude; objectName: "refEtude"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Ref étude"); onTextChanged: controller.setRefEtude(text) }
                        ZylTextField { id: responsable; objectName: "responsable"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Responsable"); onTextChanged: controller.setResponsable(text) }
                        ZylTextField { id: authorite; objectName: "authorite"; width: parent.width; height: root.dp(30); placeholderText: qsTr("Autorité d'application"); onTextChanged: controller.setAuthorite(text) }
                    }
                }
                ZylRectColorBox {
                    id: box3
                    x: box1.x; anchors.top: box1.bottom; anchors.topMargin: root.dp(10)
                    width: box2.x + box2.width - box1.x
                    height: root.dp(110)
                    colorBar: "#128023"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheTextBlock {
                        id: description; objectName: "descriptionsActions"
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        label: qsTr("Description des Actions de Contrôle des Risques Résiduels:")
                        onEdited: controller.setDescriptionsActions(text)
                    }
                }
                ZylRectColorBox {
                    id: box4
                    x: box1.x; anchors.top: box3.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(70)
                    colorBar: "#FFC808"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheActionChecks {
                        id: checks; objectName: "actionChecks"
                        anchors.verticalCenter: parent.verticalCenter; x: root.dp(10)
                        labels: [qsTr("Actions de contrôle"), qsTr("Prise d'assurance"), qsTr("Actions mixtes")]
                        onCheckChanged: controller.setActionCheck(index, checked)
                    }
                }
                ZylRectColorBox {
                    id: box5
                    x: box1.x; anchors.top: box4.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(220)
                    colorBar: "#128023"
                    color: ZYLSETTINGS.constants.colors.white240
                    Column {
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        Text { text: qsTr("EFFETS SECONDAIRES DES PARAMETRES :"); font.pixelSize: root.dp(14); font.bold: true; color: ZYLSETTINGS.constants.colors.grey80; height: root.dp(20) }
                        ZylFicheTextBlock { id: effetSecondaire; objectName: "effetSecondaire"; width: parent.width; height: root.dp(95); label: qsTr("Description des effets secondaires identifiés:"); onEdited: controller.setEffetSecondaire(text) }
                        ZylFicheTextBlock { id: actionMaitrise; objectName: "actionMaitrise"; width: parent.width; height: root.dp(95); label: qsTr("Actions de maîtrise des effets secondaires:"); onEdited: controller.setActionMaitrise(text) }
                    }
                }
                ZylRectColorBox {
                    id: box6
                    x: box1.x; anchors.top: box5.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(70)
                    colorBar: "#91009B"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheRateRow {
                        id: tauxRealisation; objectName: "tauxAvancementRealisation"
                        anchors.fill: parent; anchors.margins: root.dp(10)
                        labelWidth: width / 2 - 10
                        label: qsTr("Taux de maîtrise des risques des effets secondaires (en %)")
                        onEdited: controller.setTauxAvancementRealisation(value)
                    }
                }
                ZylRectColorBox {
                    id: box7
                    x: box1.x; anchors.top: box6.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(110)
                    colorBar: "#128023"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheTextBlock {
                        id: dispositions; objectName: "dispositionRealisation"
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        label: qsTr("Dispositions de réalisation, de validation et de contrôle:")
                        onEdited: controller.setDispositionRealisation(text)
                    }
                }
                ZylRectColorBox {
                    id: box8
                    x: box1.x; anchors.top: box7.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(70)
                    colorBar: "#A95260"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheRateRow {
                        id: tauxReducRisques; objectName: "tauxAvancementReducRisques"
                        anchors.fill: parent; anchors.margins: root.dp(10)
                        label: qsTr("Taux d’avancement de la  réalisation des Actions du Paramètre de Sécurité (en %)")
                        onEdited: controller.setTauxAvancementReducRisques(value)
                    }
                }
                ZylRectColorBox {
                    id: box9
                    x: box1.x; anchors.top: box8.bottom; anchors.topMargin: root.dp(10)
                    width: box3.width; height: root.dp(110)
                    colorBar: "#9A1616"
                    color: ZYLSETTINGS.constants.colors.white240
                    ZylFicheTextBlock {
                        id: observations; objectName: "observations"
                        anchors.fill: parent; anchors.margins: root.dp(5); anchors.leftMargin: root.dp(10)
                        label: qsTr("Observations:")
                        onEdited: controller.setObservations(text)
                    }
                }
            }
        }
    }

    ListView {
        id: associatedList
        objectName: "associatedList"
        z: 10
        visible: false
        width: 0
        height: 0
        clip: true
        model: ListModel { id: associatedModel }
        highlight: Rectangle { color: ZYLSETTINGS.constants.colors.brightBlue }
        delegate: Rectangle {
            width: associatedList.width
            height: root.dp(30)
            color: "white"
            border.color: "#666"
            Text {
                anchors.fill: parent
                anchors.margins: root.dp(4)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: nameParamSecu
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                color: ZYLSETTINGS.constants.colors.grey80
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
