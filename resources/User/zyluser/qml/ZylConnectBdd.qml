import QtQuick 2.4
import com.zyl.nav 1.0
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

Rectangle {
    id: root
    objectName: "connectBddPage"
    color: "#141414"

    // The remembered connections of the current user, read once.
    readonly property var remembered: ZylProjectController.getBddParamsConnections()

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }
    // True from the click until the server answered or gave up.
    property bool connecting: false

    // The busy sign is drawn first; the switch then holds the page until the
    // server answers or its connect timeout ends.
    // The fields as they were at the click.
    property var request: null

    function connect() {
        if (connecting)
            return;
        request = [driver.currentText, host.editText, parseInt(port.editText, 10) || 0,
                   databaseName.editText, user.editText, password.text];
        connecting = true;
        connectLater.restart();
    }
    function connectNow() {
        var r = request;
        var ok = ZylProjectController.connectBdd(r[0], r[1], r[2], r[3], r[4], r[5]);
        // The root page leaves this page after a success, and after a failure
        // that could not keep the database in use.
        if (ok || !ZylProjectController.isConnectionKept())
            return;
        connecting = false;
        var cause = ZylProjectController.connectionError();
        Modal.show(root, qsTr("Attention"), qsTr("L'application n'est pas parvenue à se connecter à cette base de données")
                   + (cause === "" ? "" : "\n" + cause) + "\n\n"
                   + qsTr("L'application travaille toujours dans %1 : rien n'a changé.").arg(ZylProjectController.connectionInUse()));
    }

    Timer {
        id: connectLater
        interval: 50
        onTriggered: root.connectNow()
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Connecter une autre base de données")
        modelButton: [{ "idButtonDelegate": "choice_analyse",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setProjectItem(button)

        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Grid {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: root.dp(30)
                columns: 2
                columnSpacing: root.dp(20)
                rowSpacing: root.dp(12)
                verticalItemAlignment: Grid.AlignVCenter

                Text { text: qsTr("Base de données"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylCombobox {
                    id: driver
                    objectName: "driverBox"
                    width: root.dp(300)
                    height: root.dp(25)
                    model: ["SQLite", "MySQL", "ODBC", "PostgreSQL"]
                }
                Text { text: qsTr("Nom d'hôte ou adresse IP"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylChoiceField {
                    id: host
                    objectName: "hostBox"
                    width: root.dp(300)
                    height: root.dp(25)
                    model: root.remembered[0]
                }
                Text { text: qsTr("Port"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylChoiceField {
                    id: port
                    objectName: "portBox"
                    width: root.dp(300)
                    height: root.dp(25)
                    model: root.remembered[1]
                }
                Text { text: qsTr("Nom de la base de données"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylChoiceField {
                    id: databaseName
                    objectName: "databaseBox"
                    width: root.dp(300)
                    height: root.dp(25)
                    model: root.remembered[2]
                }
                Text { text: qsTr("Utilisateur"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylChoiceField {
                    id: user
                    objectName: "userBox"
                    width: root.dp(300)
                    height: root.dp(25)
                    model: root.remembered[3]
                }
                Text { text: qsTr("Mot de passe"); color: ZYLSETTINGS.constants.colors.grey50; font.pixelSize: root.dp(13) }
                ZylTextField {
                    id: password
                    objectName: "passwordField"
                    width: root.dp(300)
                    height: root.dp(25)
                    echoMode: TextInput.Password
                }
            }
            Row {
                objectName: "busySign"
                anchors.right: connectButton.left
                anchors.rightMargin: root.dp(15)
                anchors.verticalCenter: connectButton.verticalCenter
                spacing: root.dp(8)
                visible: root.connecting
                Image {
                    anchors.verticalCenter: parent.verticalCenter
                    width: root.dp(18)
                    height: width
                    source: "qrc:/Components/images/qmlcomponents/images/icon-busy.png"
                    RotationAnimation on rotation {
                        from: 0
                        to: 360
                        duration: 900
                        loops: Animation.Infinite
                        running: root.connecting
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Connexion en cours...")
                    color: ZYLSETTINGS.constants.colors.grey50
                    font.pixelSize: root.dp(13)
                }
            }
            ZylButton {
                id: connectButton
                objectName: "connectButton"
                enabled: !root.connecting
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.margins: root.dp(20)
                width: 100
                height: 40
                text: qsTr("Connecter")
                onClicked: root.connect()
            }
        }
    }
}
