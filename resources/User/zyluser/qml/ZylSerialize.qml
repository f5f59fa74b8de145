import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the project files are built: the export page.
ZylNotAvailable {
    objectName: "serializePage"
    pageTitle: qsTr("Exporter un projet")
}
