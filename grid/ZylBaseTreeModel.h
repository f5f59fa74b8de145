#pragma once

#include <QStandardItemModel>

class QStandardItem;
class QXmlStreamWriter;

// Item model of the reference-base trees: one column of texts, stored in the
// tree XML format (an "invisible_root" document element holding "node"
// elements with a "title" for items with children and "leaf" elements for
// the others).
class ZylBaseTreeModel : public QStandardItemModel
{
    Q_OBJECT
public:
    enum XmlLoadStatus {
        XmlLoaded,     // the file was parsed and its items read
        XmlMissing,    // no file, or a file with nothing in it
        XmlUnreadable  // a file that cannot be opened or parsed
    };
    Q_ENUM(XmlLoadStatus)

    // Deepest nesting of elements a tree file may hold, the document element
    // included: far beyond any base, and a file past it is refused before
    // anything that walks the tree recursively meets it.
    static const int MaxXmlDepth = 256;

    explicit ZylBaseTreeModel(const QString& firstItemText, QObject* parent = nullptr);

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Texts lose the characters the tree file cannot hold as they are entered.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Clears the model, then reads the file; an unreadable file leaves it empty.
    XmlLoadStatus loadTreeFromXml(const QString& fileName);
    // Reads the file in place of the tree only when it holds a tree; the
    // tree is kept as it is otherwise.
    XmlLoadStatus importTreeFromXml(const QString& fileName);
    // Writes through a temporary file that replaces the old one only once
    // the whole tree is written; false when nothing could be written, with
    // the reason in error.
    bool saveTreeToXml(const QString& fileName, QString* error = nullptr) const;

private:
    static XmlLoadStatus readFile(const QString& fileName, QStandardItem& into);
    static bool readDocument(const QString& document, QStandardItem& into);
    void takeRowsFrom(QStandardItem& holder);
    void writeItem(QXmlStreamWriter& writer, const QStandardItem* item) const;
    static void writeLeaf(QXmlStreamWriter& writer, const QString& text);
};
