import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"

// Placeholder until this page is built.
ZylNotAvailable {
    pageTitle: qsTr("Dénombrement par Dangers Spécifiques et par Sous-systèmes")
}
