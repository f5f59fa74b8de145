import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until cost and financing is built.
ZylNotAvailable {
    pageTitle: qsTr("Allocations de Sécurité")
}
