import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the project files are built: the import dialogue.
ZylPopupFixedWindow {
    objectName: "readSerialisedFileDialogue"
    title: qsTr("Importer un projet")
    widthContent: 400
    heightContent: 200
    Text {
        anchors.centerIn: parent
        width: parent.width - 20
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: qsTr("Cette fonction n'est pas encore disponible.")
        color: "#323232"
        font.pixelSize: 15
    }
}
