#include "ZylBaseTreeModel.h"

#include "ZylSaveFile.h"
#include "ZylXmlText.h"

#include <QFile>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {
const QString kRootElement = QStringLiteral("invisible_root");
const QString kNodeElement = QStringLiteral("node");
const QString kLeafElement = QStringLiteral("leaf");
const QString kTitleAttribute = QStringLiteral("title");
// Marks a leaf whose text is only blanks: it names the leaf, where blanks
// elsewhere are the file's indentation.
const QString kSpaceAttribute = QStringLiteral("xml:space");
const QString kPreserve = QStringLiteral("preserve");

// Blanks as XML counts them.
bool isBlank(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
}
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

bool ZylBaseTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if ((role == Qt::EditRole || role == Qt::DisplayRole) && value.type() == QVariant::String)
        return QStandardItemModel::setData(index, ZylXmlText::cleaned(value.toString()), role);
    return QStandardItemModel::setData(index, value, role);
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::readFile(const QString& fileName, QStandardItem& into)
{
    QFile file(fileName);
    if (!file.exists())
        return XmlMissing;
    if (!file.open(QIODevice::ReadOnly))
        return XmlUnreadable;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return XmlUnreadable;
    if (bytes.trimmed().isEmpty())
        return XmlMissing;
    QString document;
    if (!ZylXmlText::decoded(bytes, &document))
        return XmlUnreadable;
    return readDocument(ZylXmlText::cleanedDocument(document), into) ? XmlLoaded : XmlUnreadable;
}

// Elements become items titled by their "title" attribute (empty when
// absent) and text names the item that holds it, so a "leaf" is named by its
// text and a "node" by its title; the last text of an element wins, text
// that is only blanks between elements plays no part unless its element
// keeps its blanks (xml:space="preserve"); an element without content, such
// as the empty "leaf" written for an item without text, still gives an
// item. The document is read without recursion: an open element is one
// entry of a list, whose length is bounded.
bool ZylBaseTreeModel::readDocument(const QString& document, QStandardItem& into)
{
    QXmlStreamReader xml(document);
    QVector<QStandardItem*> open; // open[0] stands for the document element
    QVector<bool> keepsBlanks;    // one entry per open element
    QString text;
    bool blank = true;
    const auto nameHolder = [&] {
        if (open.size() > 1 && (!blank || (!text.isEmpty() && keepsBlanks.last())))
            open.last()->setText(ZylXmlText::cleaned(text));
        text.clear();
        blank = true;
    };

    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += xml.text();
            blank = blank && xml.isWhitespace() && !xml.isCDATA();
            continue;
        }
        nameHolder();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= MaxXmlDepth)
                return false;
            keepsBlanks.append(xml.attributes().value(kSpaceAttribute) == kPreserve);
            if (open.isEmpty()) {
                open.append(&into);
                continue;
            }
            auto* item = new QStandardItem(ZylXmlText::cleaned(xml.attributes().value(kTitleAttribute).toString()));
            open.last()->appendRow(item);
            open.append(item);
        } else if (token == QXmlStreamReader::EndElement) {
            open.removeLast();
            keepsBlanks.removeLast();
        }
    }
    return !xml.hasError();
}

void ZylBaseTreeModel::takeRowsFrom(QStandardItem& holder)
{
    while (holder.rowCount() > 0)
        invisibleRootItem()->appendRow(holder.takeRow(0));
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::loadTreeFromXml(const QString& fileName)
{
    clear();
    QStandardItem holder;
    const XmlLoadStatus status = readFile(fileName, holder);
    if (status == XmlLoaded)
        takeRowsFrom(holder);
    return status;
}

ZylBaseTreeModel::XmlLoadStatus ZylBaseTreeModel::importTreeFromXml(const QString& fileName)
{
    QStandardItem holder;
    const XmlLoadStatus status = readFile(fileName, holder);
    if (status != XmlLoaded)
        return status;
    clear();
    takeRowsFrom(holder);
    return status;
}

bool ZylBaseTreeModel::saveTreeToXml(const QString& fileName, QString* error) const
{
    ZylSaveFile file(fileName);
    const auto failed = [&](const QString& reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return failed(file.errorString());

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
        return failed(file.error() != QFileDevice::NoError ? file.errorString()
                                                           : tr("l'arbre contient un texte qui ne peut pas être écrit"));
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

// Texts are cleaned once more here, for those that reached the tree by a
// road that does not clean them (an item dropped from another program).
void ZylBaseTreeModel::writeItem(QXmlStreamWriter& writer, const QStandardItem* item) const
{
    if (!item)
        return;
    const QString text = ZylXmlText::cleaned(item->text());
    if (item->rowCount() == 0) {
        writeLeaf(writer, text);
        return;
    }
    writer.writeStartElement(kNodeElement);
    writer.writeAttribute(kTitleAttribute, text);
    for (int row = 0; row < item->rowCount(); ++row)
        writeItem(writer, item->child(row, 0));
    writer.writeEndElement();
}

// A reader turns a raw carriage return into a line feed, and drops a text
// of blanks alone: such a leaf says how its text is to be read.
void ZylBaseTreeModel::writeLeaf(QXmlStreamWriter& writer, const QString& text)
{
    const bool blank = !text.isEmpty() && isBlank(text);
    if (!blank && !text.contains(QLatin1Char('\r'))) {
        writer.writeTextElement(kLeafElement, text);
        return;
    }
    writer.writeStartElement(kLeafElement);
    if (blank)
        writer.writeAttribute(kSpaceAttribute, kPreserve);
    const QStringList lines = text.split(QLatin1Char('\r'));
    for (int i = 0; i < lines.size(); ++i) {
        if (i > 0)
            writer.writeEntityReference(QStringLiteral("#13"));
        if (!lines.at(i).isEmpty())
            writer.writeCharacters(lines.at(i));
    }
    writer.writeEndElement();
}
