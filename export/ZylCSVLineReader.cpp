/*
 * Reads the whole device into memory on the first read, decoded with the locale's codec, and then
 * hands out one line at a time. readFields takes the next line from readLine and cuts it with
 * splitFields, which needs no reader state.
 */
#include "ZylCSVLineReader.h"

#include <QIODevice>
#include <QTextCodec>

ZylCSVLineReader::ZylCSVLineReader(QIODevice *device)
    : m_device(device), m_codec(QTextCodec::codecForLocale())
{
}

bool ZylCSVLineReader::fillBuffer()
{
    if (!m_buffer.isNull())
        return true;
    // Without a readable device the buffer stays null, so that a later call tries again.
    if (!m_device || !m_device->isReadable())
        return false;
    m_buffer = m_codec->toUnicode(m_device->readAll());
    // A null buffer means not read yet, so an empty device must leave an empty but non-null
    // string.
    if (m_buffer.isNull())
        m_buffer = QLatin1String("");
    return true;
}

// False before the first read, even for an empty device.
bool ZylCSVLineReader::atEnd() const
{
    return !m_buffer.isNull() && (m_position < 0 || m_position >= m_buffer.size());
}

QString ZylCSVLineReader::readLine()
{
    if (!fillBuffer() || atEnd())
        return QString();
    // A doubled quote flips the state twice, so it does not end the quoted part.
    bool quoted = false;
    int i = m_position;
    for (; i < m_buffer.size(); ++i) {
        const QChar c = m_buffer.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char('\n') && !quoted)
            break;
    }
    const QString line = m_buffer.mid(m_position, i - m_position);
    // -1 marks that the last line had no line feed and the text is used up.
    m_position = i < m_buffer.size() ? i + 1 : -1;
    return line;
}

QStringList ZylCSVLineReader::readFields()
{
    return splitFields(readLine());
}

QStringList ZylCSVLineReader::splitFields(const QString &line)
{
    if (line.isEmpty())
        return {QString()};
    QStringList fields;
    int pos = 0;
    const int size = line.size();
    while (pos < size) {
        QString field;
        // For "a;b";c this branch yields a;b, and c follows as a plain field.
        if (line.at(pos) == QLatin1Char('"')) {
            ++pos;
            while (pos < size) {
                if (line.at(pos) == QLatin1Char('"')) {
                    if (pos + 1 < size && line.at(pos + 1) == QLatin1Char('"')) {
                        field += QLatin1Char('"');
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                field += line.at(pos++);
            }
            // Anything between the closing quote and the separator belongs to the field.
            while (pos < size && line.at(pos) != QLatin1Char(';'))
                field += line.at(pos++);
        } else {
            const int end = line.indexOf(QLatin1Char(';'), pos);
            const int stop = end < 0 ? size : end;
            field = line.mid(pos, stop - pos);
            pos = stop;
        }
        // A separator at the very end adds no empty field: a;b; gives two fields, while a;;b gives
        // three.
        if (pos < size)
            ++pos; // the separator
        fields << field;
    }
    return fields;
}
