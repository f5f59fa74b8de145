import QtQuick 2.4

// How the scenarios of one loss level and one effort level spread over the systems.
ZylFinancement5 {
    isDanger: false
    title: qsTr("Répartition des systèmes par valeurs de pertes et d'efforts")
    caption1: qsTr("Pertes par système")
    caption2: qsTr("Efforts par système")
}
