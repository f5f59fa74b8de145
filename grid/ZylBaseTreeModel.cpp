#include "ZylBaseTreeModel.h"

#include <QDomDocument>
#include <QFile>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {
const QString kRootElement = QStringLiteral("invisible_root");
const QString kNodeElement = QStringLiteral("node");
const QString kLeafElement = QStringLiteral("leaf");
const QString kTitleAttribute = QStringLiteral("title");
}

ZylBaseTreeModel::ZylBaseTreeModel(const QString& firstItemText, QObject* parent)
    : QStandardItemModel(parent)
{
    setItem(0, 0, new QStandardItem(firstItemText));
}

Qt::ItemFlags ZylBaseTreeModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags standard = QStandardItemModel::flags(index);
    if (!index.isValid())
        return standard | Qt::ItemIsDropEnabled;
    return standard | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
        | Qt::ItemIsDropEnabled | Qt::ItemIsEnabled;
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::parseFile(const QString& fileName,
                                                            QDomDocument& document)
{
    QFile file(fileName);
    if (!file.exists())
        return XmlMissing;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return XmlUnreadable;
    const QString text = QString::fromUtf8(file.readAll());
    if (text.trimmed().isEmpty())
        return XmlMissing;
    if (!document.setContent(text))
        return XmlUnreadable;
    return XmlLoaded;
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::loadTreeFromXml(const QString& fileName)
{
    clear();
    QDomDocument document;
    const XmlLoadStatus status = parseFile(fileName, document);
    if (status == XmlLoaded)
        readSiblings(document.documentElement().firstChild(), invisibleRootItem());
    return status;
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::importTreeFromXml(const QString& fileName)
{
    QDomDocument document;
    const XmlLoadStatus status = parseFile(fileName, document);
    if (status != XmlLoaded)
        return status;
    clear();
    readSiblings(document.documentElement().firstChild(), invisibleRootItem());
    return status;
}

// Elements become items titled by their "title" attribute (empty when
// absent) and text nodes name the item that holds them, so a "leaf" is named
// by its text and a "node" by its title. An element without content, such as
// the empty "leaf" written for an item without text, still gives an item.
void ZylBaseTreeModel::readSiblings(QDomNode node, QStandardItem* parent)
{
    for (; !node.isNull(); node = node.nextSibling()) {
        if (node.isText() || node.isCDATASection()) {
            parent->setText(node.nodeValue());
        } else if (node.isElement()) {
            auto* item = new QStandardItem(node.toElement().attribute(kTitleAttribute));
            readSiblings(node.firstChild(), item);
            parent->appendRow(item);
        }
    }
}

bool ZylBaseTreeModel::saveTreeToXml(const QString& fileName) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writer.writeStartDocument();
    writer.writeStartElement(kRootElement);
    const QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        writeItem(writer, root->child(row, 0));
    writer.writeEndElement();
    writer.writeEndDocument();

    if (writer.hasError())
        return false;
    return file.commit();
}

void ZylBaseTreeModel::writeItem(QXmlStreamWriter& writer, const QStandardItem* item) const
{
    if (!item)
        return;
    if (item->rowCount() == 0) {
        writer.writeTextElement(kLeafElement, item->text());
        return;
    }
    writer.writeStartElement(kNodeElement);
    writer.writeAttribute(kTitleAttribute, item->text());
    for (int row = 0; row < item->rowCount(); ++row)
        writeItem(writer, item->child(row, 0));
    writer.writeEndElement();
}
