import QtQuick 2.4
import com.zyl.project 1.0
import "qrc:/settings.js" as ZYLSETTINGS
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// The language applies at the next start: the program says so and closes
// once the user agrees; the same language again changes nothing.
ZylPopupFixedWindow {
    id: root
    objectName: "languagePopup"
    title: qsTr("Choisir le language")
    widthContent: 400
    heightContent: 250

    function dp(value) {
        return ZYLSETTINGS.dp(value, typeof contentScaleFactor === "undefined" ? undefined : contentScaleFactor);
    }

    ZylCombobox {
        id: language
        objectName: "languageBox"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.dp(30)
        width: root.dp(200)
        height: root.dp(40)
        model: [qsTr("Français"), qsTr("Anglais")]
        currentIndex: typeof current_language === "undefined" ? 0 : current_language
    }
    ZylButton {
        objectName: "validateButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 10
        width: root.dp(100)
        height: root.dp(40)
        text: qsTr("Valider")
        onClicked: root.choose(language.currentIndex)
    }

    function choose(chosen) {
        var current = typeof current_language === "undefined" ? 0 : current_language;
        if (chosen === current) {
            root.destroy();
            return;
        }
        var question = Modal.show(root, qsTr("Choisir le language"),
                                  qsTr("Le programme va se fermer : la langue choisie s'appliquera au prochain démarrage. Fermer maintenant ?"));
        question.objectName = "languageQuestion";
        // A choice that could not be written is said by the controller; the
        // window and this pop-up then stay, for another try.
        question.okClicked.connect(function() { ZylProjectController.change_language(chosen); });
    }
}
