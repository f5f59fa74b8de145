import QtQuick 2.4
import QtTest 1.1
import Qt.labs.folderlistmodel 2.11
import "qrc:/Components/qmlcomponents/qml"

Item {
    id: scene
    width: 800
    height: 600

    Component {
        id: chooserComponent
        ZylFileTypeChooser {}
    }

    TestCase {
        name: "FileTypeChooser"
        when: windowShown

        function findChild(item, name) {
            if (item.objectName === name)
                return item;
            for (var i = 0; i < item.children.length; ++i) {
                var found = findChild(item.children[i], name);
                if (found)
                    return found;
            }
            return null;
        }
        // The dialog is no item: look through every object an item holds.
        function findDialog(item) {
            if (!item || item.data === undefined)
                return null;
            for (var i = 0; i < item.data.length; ++i) {
                var child = item.data[i];
                if (child.objectName === "exportFileDialog")
                    return child;
                var found = findDialog(child);
                if (found)
                    return found;
            }
            return null;
        }

        // The folder list of Qt's own dialog (offscreen there is no native
        // one): the dialog makes it in the background once shown, and a
        // thread of its own then reads the folder.
        function findFolderList(item) {
            if (!item)
                return null;
            if (item.model && item.model.folder !== undefined && item.model.nameFilters !== undefined)
                return item.model;
            var children = item.children ? item.children : [];
            for (var i = 0; i < children.length; ++i) {
                var found = findFolderList(children[i]);
                if (found)
                    return found;
            }
            return null;
        }

        // Qt's own dialog (offscreen there is no native one) makes its
        // folder list in the background, once for each time it hears it is
        // shown, and a thread of the list then reads the folder. Left half
        // made when the test ends, a list (with its thread and file watcher)
        // is never deleted, and the sanitizer build reports it at exit: the
        // dialog is closed once nothing is being made and the list is read,
        // and what the chooser leaves is deleted before the test ends.
        function test_imageFormatFiltersTheDialog() {
            var chooser = createTemporaryObject(chooserComponent, scene);
            findChild(chooser, "imageType").currentIndex = 4; // .tiff
            mouseClick(findChild(chooser, "imageButton"));
            var dialog = findDialog(chooser);
            verify(dialog !== null);
            compare(dialog.nameFilters, [".tiff(*.tiff)"]);
            compare(dialog.selectExisting, false);
            tryVerify(function() {
                var folders = findFolderList(dialog.contentItem);
                return backgroundCreations.pending() === 0 && folders !== null
                       && folders.status === FolderListModel.Ready;
            }, 30000, "the dialog's folder list is made and read");
            dialog.close();
            chooser.destroy();
            dialog = null;
            wait(0);
            gc();
            wait(0);
        }

        function test_withoutTablesOnlyPicturesAndPdf() {
            var chooser = createTemporaryObject(chooserComponent, scene, { "hasCsvExcel": false });
            compare(findChild(chooser, "excelType").enabled, false);
            compare(findChild(chooser, "excelButton").enabled, false);
            compare(findChild(chooser, "csvButton").enabled, false);
            compare(findChild(chooser, "pdfButton").enabled, true);
            compare(findChild(chooser, "imageButton").enabled, true);
        }

        // Four rows filled column by column: label, choice, button.
        function test_gridOfFourRows() {
            var chooser = createTemporaryObject(chooserComponent, scene);
            var labels = ["Image", "PDF", "Excel", "CSV"];
            var choices = ["imageType", "pdfButton", "excelType", "csvButton"];
            var previous = null;
            for (var i = 0; i < 4; ++i) {
                var label = findChild(chooser, "label" + labels[i]);
                compare(label.text, labels[i]);
                compare(label.textFormat, Text.PlainText);
                compare(label.font.pixelSize, 14);
                var choice = findChild(chooser, choices[i]);
                compare(choice.width, 150);
                compare(choice.height, 30);
                verify(choice.x > label.x + label.width - 1);
                fuzzyCompare(choice.y + choice.height / 2, label.y + label.height / 2, 1);
                if (previous)
                    verify(label.y > previous.y);
                previous = label;
            }
            var imageButton = findChild(chooser, "imageButton");
            compare(imageButton.width, 50);
            compare(imageButton.height, 30);
            compare(imageButton.y, findChild(chooser, "imageType").y);
            verify(imageButton.x >= findChild(chooser, "imageType").x + 150);
            compare(findChild(chooser, "excelButton").y, findChild(chooser, "excelType").y);
            compare(findDialog(chooser).nameFilters, [".csv ';'(*.csv)"]);
            compare(findChild(chooser, "imageType").model[5], ".ps");
        }
    }
}
