// Creates the tooltip of a control; `tooltip` is the last one made by this import.
var tooltip = null;

function show(parent, text, position) {
    var component = Qt.createComponent("qrc:/Components/qmlcomponents/qml/ZylTooltip.qml");
    if (component.status !== Component.Ready) {
        console.warn(component.errorString());
        return null;
    }
    tooltip = component.createObject(parent);
    tooltip.text = text;
    tooltip.height = 20;
    if (position === "up" || position === "top") {
        tooltip.anchors.bottom = parent.top;
        tooltip.anchors.bottomMargin = 5;
        tooltip.anchors.horizontalCenter = parent.horizontalCenter;
        tooltip.style = "down";
    } else if (position === "down" || position === "bottom") {
        tooltip.anchors.top = parent.bottom;
        tooltip.anchors.horizontalCenter = parent.horizontalCenter;
        tooltip.style = "up";
    } else if (position === "left") {
        tooltip.anchors.right = parent.left;
        tooltip.anchors.verticalCenter = parent.verticalCenter;
        tooltip.style = "right";
    } else if (position === "right") {
        tooltip.anchors.left = parent.right;
        tooltip.anchors.verticalCenter = parent.verticalCenter;
        tooltip.style = "left";
    }
    tooltip.pointerSize = 10;
    tooltip.textLeftRightMargin = 5;
    tooltip.multiLinesMode = false;
    return tooltip;
}

function close() {
    var last = tooltip;
    tooltip = null;
    if (!last)
        return;
    try {
        last.destroy();
    } catch (e) {
        // Already gone with the control that held it.
    }
}
