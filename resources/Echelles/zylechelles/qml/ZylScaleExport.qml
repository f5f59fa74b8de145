import QtQuick 2.4
import "qrc:/Components/qmlcomponents/qml"
import "qrc:/Components/qmlcomponents/qml/js/ZylModalInstanciator.js" as Modal

// Export of a table from a page: the shared chooser gives a file URL, the
// backing object (a table model, or any object with exportTo(url) and the
// signal exportFinished(written, path)) exports, and the page says what came
// of it once the file is written or has failed: a page rendering ends after
// exportTo has returned.
QtObject {
    id: root
    property Item page: null
    property var chooser: null
    // The backing object whose export is running, until it has finished.
    property var pending: null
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
    function forget() {
        if (pending)
            pending.exportFinished.disconnect(root.finished);
        pending = null;
    }
    function finished(written, path) {
        forget();
        if (written)
            Modal.show(page, qsTr("Information"), qsTr("Le tableau a été exporté avec succès"));
        else
            Modal.show(page, qsTr("Attention"), qsTr("Le tableau n'a pas pu être exporté."));
    }
    // Returns whether the export started; the message follows its end.
    function exportTo(model, url) {
        close();
        if (String(url).indexOf("file:") !== 0) {
            Modal.show(page, qsTr("Attention"), qsTr("Le fichier choisi n'est pas un fichier local : rien n'a été exporté."));
            return false;
        }
        forget();
        pending = model;
        model.exportFinished.connect(root.finished);
        var ok = model.exportTo(url);
        if (!ok && pending === model) {
            forget();
            Modal.show(page, qsTr("Attention"), qsTr("Le tableau n'a pas pu être exporté."));
        }
        return ok;
    }
}
