import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Export of a table model from a scale page: the shared chooser gives a file
// URL, the model saves and exports, and the page says what came of it.
QtObject {
    id: root
    property Item page: null
    property var chooser: null
    property var chooserComponent: Component { ZylFileTypeChooser {} }

    function open(model) {
        close();
        chooser = chooserComponent.createObject(page);
        chooser.objectName = "scaleExportChooser";
        chooser.clicked.connect(function(url) { root.exportTo(model, url); });
    }
    function close() {
        if (chooser)
            chooser.destroy();
        chooser = null;
    }
    // Returns what the model reported; the message follows it.
    function exportTo(model, url) {
        var ok = false;
        if (String(url).indexOf("file:") !== 0) {
            Modal.show(page, qsTr("Information"), qsTr("Le fichier choisi n'est pas un fichier local : rien n'a été exporté."));
        } else {
            ok = model.exportTo(url);
            if (ok)
                Modal.show(page, qsTr("Information"), qsTr("Le tableau a été exporté avec succès"));
            else
                Modal.show(page, qsTr("Information"), qsTr("L'export n'est pas encore disponible."));
        }
        close();
        return ok;
    }
}
