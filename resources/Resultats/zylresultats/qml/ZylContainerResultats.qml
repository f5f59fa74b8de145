import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the result charts is built.
ZylNotAvailable {
    property var resultatsType
    property string qmlSourceFile: ""
    pageTitle: qsTr("Résultats")
}
