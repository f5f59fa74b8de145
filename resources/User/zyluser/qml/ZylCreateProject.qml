import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

Rectangle {
    id: root
    objectName: "createProjectPage"
    color: ZYLSETTINGS.constants.colors.grey50

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    function create() {
        ZylProjectController.addProject(titleField.text, detailsArea.text);
    }
    function askCreate() {
        if (titleField.text === "") {
            var modal = Modal.show(root, qsTr("Information"), qsTr("Le champ 'Titre' est vide. Voulez-vous continuer ?"));
            modal.okClicked.connect(root.create);
        } else {
            create();
        }
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Créer un nouveau projet")
        modelButton: [{ "idButtonDelegate": "choice_analyse",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setProjectItem(button)

        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Column {
                anchors.fill: parent
                anchors.margins: root.dp(20)
                anchors.bottomMargin: root.dp(80)
                spacing: root.dp(10)
                Text {
                    text: qsTr("Titre")
                    font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                    color: ZYLSETTINGS.constants.colors.grey50
                }
                ZylTextField {
                    id: titleField
                    objectName: "titleField"
                    width: parent.width
                    height: root.dp(30)
                    focus: true
                }
                Text {
                    text: qsTr("Détails")
                    font.pixelSize: root.dp(ZYLSETTINGS.constants.normalFontSize)
                    color: ZYLSETTINGS.constants.colors.grey50
                }
                ZylTextArea {
                    id: detailsArea
                    objectName: "detailsArea"
                    width: parent.width
                    height: parent.height - y
                }
            }
            ZylButton {
                objectName: "createButton"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: root.dp(20)
                width: 100
                height: 40
                text: qsTr("Créer")
                onClicked: root.askCreate()
            }
        }
    }
}
