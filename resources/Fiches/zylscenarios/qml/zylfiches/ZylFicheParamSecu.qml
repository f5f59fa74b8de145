import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until the risk and safety sheets is built.
ZylNotAvailable {
    property int idFiche: -1
    pageTitle: qsTr("Fiche paramètre de sécurité")
}
