.pragma library

// Ctrl+Z and Ctrl+Y (or Ctrl+Shift+Z) in a field of a scale page. Typing not
// yet written is dropped first: the field shows the stored value again and no
// edit is recorded. Otherwise the model's last written edit is undone or
// redone: the field's own undo would come back as an edit of its own.
// Returns whether the key was one of these.
function undoRedo(event, field, stored, model) {
    var control = (event.modifiers & Qt.ControlModifier) !== 0;
    var shift = (event.modifiers & Qt.ShiftModifier) !== 0;
    var undo = control && !shift && event.key === Qt.Key_Z;
    var redo = control && (event.key === Qt.Key_Y || (shift && event.key === Qt.Key_Z));
    if (!undo && !redo)
        return false;
    event.accepted = true;
    if (field.text !== stored)
        field.text = stored;
    else if (model && undo)
        model.undo();
    else if (model)
        model.redo();
    return true;
}
