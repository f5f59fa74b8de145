import QtQuick 2.4
import com.zyl.nav 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Navigation/zylnavigation/qml"

// The user tiles before an analysis is open.
Rectangle {
    id: root
    objectName: "userProjectPage"
    color: "#141414"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: ""
        modelButton: [{ "idButtonDelegate": "choice_analyse",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-nav.png",
                        "tooltipDelegate": qsTr("Retour") }]
        onClickedOnDelegate: ZylNavController.setProjectItem(button)

        ZylWin8Dashboard {
            anchors.fill: parent
            state: "utilisateur"
        }
    }
}
