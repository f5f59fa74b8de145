import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the scales is built.
ZylNotAvailable {
    pageTitle: qsTr("Cibles d'Impact")
}
