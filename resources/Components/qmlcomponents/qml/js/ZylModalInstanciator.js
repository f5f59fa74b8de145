// Creates the modal messages of a page. Each importer has its own copy of
// `modal`, so close() reaches the last message created through that import.
var modal = null;

function show(parent, title, content, width) {
    var component = Qt.createComponent("qrc:/Components/qmlcomponents/qml/ZylModal.qml");
    if (component.status !== Component.Ready) {
        console.warn(component.errorString());
        return null;
    }
    modal = component.createObject(parent);
    if (width !== undefined)
        modal.width = width;
    modal.title = title;
    modal.content = content;
    var created = modal;
    created.closed.connect(function() {
        if (modal === created)
            modal = null;
    });
    return modal;
}

function close() {
    var last = modal;
    modal = null;
    if (!last)
        return;
    try {
        last.destroy();
    } catch (e) {
        // Already gone with the page that held it.
    }
}
