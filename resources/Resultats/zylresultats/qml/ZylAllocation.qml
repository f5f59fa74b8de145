import QtQuick 2.4
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until cost and financing is built: the allocation chart is not
// available yet, but the table button already raises the allocation sheet.
Rectangle {
    id: root
    color: "#141414"

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylInternalWindow {
        anchors.fill: parent
        anchors.margins: root.dp(20)
        titleInternalWindow: qsTr("Allocations de Sécurité")
        modelButton: [{ "idButtonDelegate": "table_allocations",
                        "imageDelegate": "qrc:/Components/images/qmlcomponents/images/icon-tableau.svg",
                        "tooltipDelegate": qsTr("Tableau des allocations quantitatives de sécurité") }]
        onClickedOnDelegate: {
            if (button === "table_allocations")
                ZylProjectController.openResultAllocations();
        }
        Rectangle {
            anchors.fill: parent
            color: ZYLSETTINGS.constants.colors.white240
            Text {
                objectName: "notAvailableText"
                anchors.centerIn: parent
                width: parent.width - root.dp(40)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.PlainText
                text: qsTr("Le graphique des allocations n'est pas encore disponible : le tableau des allocations s'ouvre par le bouton en haut à droite.")
                color: ZYLSETTINGS.constants.colors.grey50
                font.pixelSize: root.dp(ZYLSETTINGS.constants.subTitleFontSize)
            }
        }
    }
}
