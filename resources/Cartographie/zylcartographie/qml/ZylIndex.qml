import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the hazardous-situation map is built.
ZylNotAvailable {
    pageTitle: qsTr("Index")
}
