#include "ZylCellRecord.h"

#include "ZylExtendedItem.h"

#include <QBrush>
#include <QFont>
#include <QTableWidgetItem>

#include <climits>
#include <cstring>

namespace {

const int flagRoles[] = {ZylExtendedItem::BorderLeftRole, ZylExtendedItem::BorderRightRole,
                         ZylExtendedItem::BorderTopRole,  ZylExtendedItem::BorderBottomRole,
                         ZylExtendedItem::BorderAllRole,  ZylExtendedItem::BorderNoneRole};

const int noteRoles[] = {ZylExtendedItem::Note1Role, ZylExtendedItem::Note2Role,
                         ZylExtendedItem::Note3Role, ZylExtendedItem::Note4Role};

// ---------------------------------------------------------------- colours from outside
// Qt takes the colour model byte of a streamed colour as it comes, and the style and
// gradient fields of a streamed brush too: records from the clipboard or a
// drop could hold values outside Qt's enums. A colour of unknown model reads
// as the invalid colour; a brush Qt cannot know, or one that holds a picture,
// makes the record unreadable. Offsets below are those of the pinned stream version.

constexpr int ColourBytes = 11; // colour model, alpha, three components, padding
constexpr int GradientTypeAt = 1 + ColourBytes; // after the style and the colour
constexpr int GradientStopsAt = GradientTypeAt + 16; // type, spread, coordinates, interpolation
constexpr int StopBytes = 8 + ColourBytes; // position, colour
// How far a data stream's reader looks ahead for a brush's colours.
constexpr qint64 BrushLookAhead = 1 << 20;

// Qt's encoding of QColor(): the invalid colour model, full alpha, zero components.
const char invalidColour[ColourBytes] = {0, '\xFF', '\xFF', 0, 0, 0, 0, 0, 0, 0, 0};

bool knownModel(char model)
{
    return model >= QColor::Invalid && model <= QColor::ExtendedRgb;
}

qint32 bigEndian32(const char *p)
{
    const auto *b = reinterpret_cast<const uchar *>(p);
    return qint32((quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]));
}

bool within(qint32 value, int first, int last)
{
    return value >= first && value <= last;
}

// Offsets of a brush's colours within the bytes present; false for a style,
// gradient type, spread, coordinate or interpolation mode Qt does not know,
// and for a texture: a text colour needs no picture, and Qt would decode one
// at whatever size it declares.
bool brushColours(const char *p, qint64 available, QVector<qint64> &offsets)
{
    if (available < 1 + ColourBytes)
        return true; // cut short: the stream says so itself
    const uchar style = uchar(p[0]);
    if (style > Qt::ConicalGradientPattern)
        return false;
    offsets << 1;
    if (style < Qt::LinearGradientPattern || style > Qt::ConicalGradientPattern)
        return true;
    if (available < GradientStopsAt + 4)
        return true;
    const char *field = p + GradientTypeAt;
    if (bigEndian32(field) != style - Qt::LinearGradientPattern
        || !within(bigEndian32(field + 4), QGradient::PadSpread, QGradient::RepeatSpread)
        || !within(bigEndian32(field + 8), QGradient::LogicalMode, QGradient::ObjectMode)
        || !within(bigEndian32(field + 12), QGradient::ColorInterpolation, QGradient::ComponentInterpolation))
        return false;
    const qint64 stops = quint32(bigEndian32(p + GradientStopsAt));
    for (qint64 i = 0; i < stops; ++i) {
        const qint64 at = GradientStopsAt + 4 + i * StopBytes + 8;
        if (at + ColourBytes > available)
            break;
        offsets << at;
    }
    return true;
}

// The bytes with every colour of unknown model replaced by the invalid colour.
QByteArray withKnownColours(QByteArray bytes, const QVector<qint64> &offsets)
{
    for (qint64 at : offsets) {
        if (at + ColourBytes <= bytes.size() && !knownModel(bytes.at(int(at))))
            std::memcpy(bytes.data() + at, invalidColour, ColourBytes);
    }
    return bytes;
}

bool hasUnknownModel(const char *p, qint64 available, const QVector<qint64> &offsets)
{
    for (qint64 at : offsets) {
        if (at < available && !knownModel(p[at]))
            return true;
    }
    return false;
}

// The bytes ahead that hold a value's colours, and their offsets; false for
// a value Qt does not know.
bool colourBytes(QIODevice &, const QFont &, QByteArray &, QVector<qint64> &)
{
    return true;
}

bool colourBytes(QIODevice &device, const QColor &, QByteArray &ahead, QVector<qint64> &offsets)
{
    ahead = device.peek(1);
    offsets << 0;
    return true;
}

bool colourBytes(QIODevice &device, const QBrush &, QByteArray &ahead, QVector<qint64> &offsets)
{
    ahead = device.peek(GradientStopsAt + 4);
    if (ahead.size() == GradientStopsAt + 4 && uchar(ahead.at(0)) >= Qt::LinearGradientPattern
        && uchar(ahead.at(0)) <= Qt::ConicalGradientPattern) {
        const qint64 stops = quint32(bigEndian32(ahead.constData() + GradientStopsAt));
        // Qt reserves room for the stops a gradient claims before reading any.
        if (GradientStopsAt + 4 + stops * StopBytes > device.bytesAvailable())
            return false;
        ahead = device.peek(qMin(GradientStopsAt + 4 + stops * StopBytes, BrushLookAhead));
    }
    return brushColours(ahead.constData(), ahead.size(), offsets);
}

// Qt gives some brushes back otherwise than they came: a radial gradient
// moves a focal point outside its circle inside, and again at every copy
// when its radius is negative. A brush is kept only when it writes the bytes
// it was read from; fonts and colours are taken as Qt reads them.
bool writesBack(const QBrush &brush, const QByteArray &bytes, int version)
{
    QByteArray again;
    QDataStream out(&again, QIODevice::WriteOnly);
    out.setVersion(version);
    out << brush;
    return again == bytes;
}

bool writesBack(const QFont &, const QByteArray &, int)
{
    return true;
}

bool writesBack(const QColor &, const QByteArray &, int)
{
    return true;
}

// Reads a T from a data stream at the pinned version, through the checks
// above. A brush Qt does not know, or would not write back, ends the stream
// as corrupt data.
template <typename T>
void readChecked(QDataStream &in, T &value)
{
    QIODevice *device = in.device();
    if (!device || in.status() != QDataStream::Ok) {
        in >> value;
        return;
    }
    QByteArray ahead;
    QVector<qint64> offsets;
    if (!colourBytes(*device, value, ahead, offsets)) {
        in.skipRawData(int(qMin<qint64>(device->bytesAvailable(), INT_MAX)));
        in.resetStatus();
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    const QByteArray bytes = hasUnknownModel(ahead.constData(), ahead.size(), offsets)
                                 ? withKnownColours(device->peek(device->bytesAvailable()), offsets)
                                 : device->peek(device->bytesAvailable());
    QDataStream copy(bytes);
    copy.setVersion(in.version());
    copy >> value;
    const int used = int(copy.device()->pos());
    in.skipRawData(used);
    if (copy.status() == QDataStream::Ok && !writesBack(value, bytes.left(used), in.version()))
        copy.setStatus(QDataStream::ReadCorruptData);
    if (copy.status() != QDataStream::Ok) {
        in.resetStatus();
        in.setStatus(copy.status());
    }
}

} // namespace

void ZylCellRecord::write(QDataStream &out, const QTableWidgetItem &item)
{
    out << qint32(item.data(Qt::TextAlignmentRole).toInt());
    out << qvariant_cast<QBrush>(item.data(Qt::ForegroundRole));
    out << qvariant_cast<QFont>(item.data(Qt::FontRole));
    out << item.data(Qt::EditRole).toString();
    out << item.data(Qt::DisplayRole).toString();
    out << item.data(ZylExtendedItem::BorderWidthRole).toFloat();
    for (int role : flagRoles)
        out << item.data(role).toBool();
    out << qvariant_cast<QColor>(item.data(ZylExtendedItem::BorderColorRole));
    for (int role : noteRoles)
        out << item.data(role).toString();
}

void ZylCellRecord::read(QDataStream &in, QTableWidgetItem &item)
{
    qint32 alignment = 0;
    QBrush foreground;
    QFont font;
    QString editText;
    QString displayText;
    float borderWidth = 0;
    bool flags[6] = {};
    QColor borderColor;
    QString notes[4];

    in >> alignment;
    readChecked(in, foreground);
    readChecked(in, font);
    in >> editText >> displayText >> borderWidth;
    for (bool &flag : flags)
        in >> flag;
    readChecked(in, borderColor);
    for (QString &note : notes)
        in >> note;
    // A record cut short may end inside a colour, whose model byte Qt keeps.
    if (in.status() != QDataStream::Ok)
        return; // the cell keeps what it had

    item.setData(Qt::TextAlignmentRole, int(alignment));
    item.setData(Qt::ForegroundRole, foreground);
    item.setData(Qt::FontRole, font);
    item.setData(Qt::EditRole, editText);
    item.setData(Qt::DisplayRole, displayText);
    item.setData(ZylExtendedItem::BorderWidthRole, borderWidth);
    for (int i = 0; i < 6; ++i)
        item.setData(flagRoles[i], flags[i]);
    item.setData(ZylExtendedItem::BorderColorRole, borderColor);
    for (int i = 0; i < 4; ++i)
        item.setData(noteRoles[i], notes[i]);
}

QByteArray ZylCellRecord::toByteArray(const QTableWidgetItem &item)
{
    QByteArray record;
    QDataStream out(&record, QIODevice::WriteOnly);
    out.setVersion(StreamVersion);
    write(out, item);
    return record;
}

void ZylCellRecord::fromByteArray(const QByteArray &record, QTableWidgetItem &item)
{
    QDataStream in(record);
    in.setVersion(StreamVersion);
    read(in, item);
}

// ---------------------------------------------------------------- streamless form
// Mirrors the data-stream encodings at the pinned version: big-endian integers,
// doubles for floats, strings as a byte length (0xFFFFFFFF when null) and
// UTF-16BE. Fonts, brushes and colours keep Qt's own encoding, cached because
// the cells of a grid share a few of them.

namespace {

void putU32(QByteArray &out, quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void putDouble(QByteArray &out, double value)
{
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    putU32(out, quint32(bits >> 32));
    putU32(out, quint32(bits));
}

void putString(QByteArray &out, const QString &text)
{
    if (text.isNull()) {
        putU32(out, 0xFFFFFFFF);
        return;
    }
    const int length = text.size();
    putU32(out, quint32(length) * 2);
    const int start = out.size();
    out.resize(start + length * 2);
    char *data = out.data() + start;
    const ushort *units = text.utf16();
    for (int i = 0; i < length; ++i) {
        data[2 * i] = char(units[i] >> 8);
        data[2 * i + 1] = char(units[i]);
    }
}

template <typename T>
QByteArray encoded(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(ZylCellRecord::StreamVersion);
    out << value;
    return bytes;
}

template <typename T>
struct Encoding {
    T value;
    QByteArray bytes;
    bool valid = false;
};

template <typename T>
bool sameValue(const T &a, const T &b)
{
    return a == b;
}

// Equal fonts may still differ in what they write; a shared copy never does.
bool sameValue(const QFont &a, const QFont &b)
{
    return a.isCopyOf(b);
}

template <typename T>
void putCached(QByteArray &out, const T &value, Encoding<T> &cache)
{
    if (!cache.valid || !sameValue(value, cache.value)) {
        cache.value = value;
        cache.bytes = encoded(value);
        cache.valid = true;
    }
    out.append(cache.bytes);
}

bool getU32(const char *&p, const char *end, quint32 &value)
{
    if (end - p < 4)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(p);
    value = (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
    p += 4;
    return true;
}

bool getDouble(const char *&p, const char *end, double &value)
{
    quint32 high = 0;
    quint32 low = 0;
    if (!getU32(p, end, high) || !getU32(p, end, low))
        return false;
    const quint64 bits = (quint64(high) << 32) | low;
    std::memcpy(&value, &bits, sizeof value);
    return true;
}

bool getBool(const char *&p, const char *end, bool &value)
{
    if (p >= end)
        return false;
    value = *p != 0;
    ++p;
    return true;
}

bool getString(const char *&p, const char *end, QString &text)
{
    quint32 bytes = 0;
    if (!getU32(p, end, bytes))
        return false;
    if (bytes == 0xFFFFFFFF) {
        text = QString();
        return true;
    }
    if ((bytes & 1) || quint32(end - p) < bytes)
        return false;
    if (bytes == 0) {
        text = QStringLiteral("");
        return true;
    }
    const int length = int(bytes / 2);
    text.resize(length);
    QChar *data = text.data();
    const auto *b = reinterpret_cast<const uchar *>(p);
    for (int i = 0; i < length; ++i)
        data[i] = QChar(ushort((b[2 * i] << 8) | b[2 * i + 1]));
    p += bytes;
    return true;
}

// Reuses the last decoded value when the same bytes come again.
template <typename T>
bool getCached(const char *&p, const char *end, Encoding<T> &cache, T &value)
{
    const int available = int(end - p);
    if (cache.valid && available >= cache.bytes.size()
        && std::memcmp(p, cache.bytes.constData(), size_t(cache.bytes.size())) == 0) {
        value = cache.value;
        p += cache.bytes.size();
        return true;
    }
    const QByteArray raw = QByteArray::fromRawData(p, available);
    QDataStream in(raw);
    in.setVersion(ZylCellRecord::StreamVersion);
    T decoded;
    readChecked(in, decoded);
    if (in.status() != QDataStream::Ok)
        return false;
    const int used = int(in.device()->pos());
    cache.value = decoded;
    cache.bytes = QByteArray(p, used);
    cache.valid = true;
    value = decoded;
    p += used;
    return true;
}

// Steps over a value without handing it out: the bytes seen last are
// compared, not decoded again.
template <typename T>
bool skipCached(const char *&p, const char *end, Encoding<T> &cache)
{
    if (cache.valid && end - p >= cache.bytes.size()
        && std::memcmp(p, cache.bytes.constData(), size_t(cache.bytes.size())) == 0) {
        p += cache.bytes.size();
        return true;
    }
    T value;
    return getCached(p, end, cache, value);
}

} // namespace

void ZylCellRecord::append(QByteArray &out, const QTableWidgetItem &item)
{
    static Encoding<QBrush> brushCache;
    static Encoding<QFont> fontCache;
    static Encoding<QColor> colorCache;

    putU32(out, quint32(qint32(item.data(Qt::TextAlignmentRole).toInt())));
    putCached(out, qvariant_cast<QBrush>(item.data(Qt::ForegroundRole)), brushCache);
    putCached(out, qvariant_cast<QFont>(item.data(Qt::FontRole)), fontCache);
    putString(out, item.data(Qt::EditRole).toString());
    putString(out, item.data(Qt::DisplayRole).toString());
    putDouble(out, double(item.data(ZylExtendedItem::BorderWidthRole).toFloat()));
    for (int role : flagRoles)
        out.append(item.data(role).toBool() ? '\1' : '\0');
    putCached(out, qvariant_cast<QColor>(item.data(ZylExtendedItem::BorderColorRole)), colorCache);
    for (int role : noteRoles)
        putString(out, item.data(role).toString());
}

bool ZylCellRecord::parse(const char *begin, const char *end, QTableWidgetItem &item)
{
    static Encoding<QBrush> brushCache;
    static Encoding<QFont> fontCache;
    static Encoding<QColor> colorCache;

    const char *p = begin;
    quint32 alignment = 0;
    QBrush foreground;
    QFont font;
    QString editText;
    QString displayText;
    double borderWidth = 0;
    bool flags[6] = {};
    QColor borderColor;
    QString notes[4];

    bool ok = getU32(p, end, alignment) && getCached(p, end, brushCache, foreground)
              && getCached(p, end, fontCache, font) && getString(p, end, editText)
              && getString(p, end, displayText) && getDouble(p, end, borderWidth);
    for (bool &flag : flags)
        ok = ok && getBool(p, end, flag);
    ok = ok && getCached(p, end, colorCache, borderColor);
    for (QString &note : notes)
        ok = ok && getString(p, end, note);
    if (!ok)
        return false;

    item.setData(Qt::TextAlignmentRole, int(qint32(alignment)));
    item.setData(Qt::ForegroundRole, foreground);
    item.setData(Qt::FontRole, font);
    item.setData(Qt::EditRole, editText);
    item.setData(Qt::DisplayRole, displayText);
    item.setData(ZylExtendedItem::BorderWidthRole, float(borderWidth));
    for (int i = 0; i < 6; ++i)
        item.setData(flagRoles[i], flags[i]);
    item.setData(ZylExtendedItem::BorderColorRole, borderColor);
    for (int i = 0; i < 4; ++i)
        item.setData(noteRoles[i], notes[i]);
    return true;
}

bool ZylCellRecord::parseDisplayText(const char *begin, const char *end, QString &text)
{
    static Encoding<QBrush> brushCache;
    static Encoding<QFont> fontCache;

    const char *p = begin;
    quint32 alignment = 0;
    quint32 editBytes = 0;
    if (!(getU32(p, end, alignment) && skipCached(p, end, brushCache) && skipCached(p, end, fontCache)
          && getU32(p, end, editBytes)))
        return false;
    // The edit text is stepped over, not read.
    if (editBytes != 0xFFFFFFFF) {
        if ((editBytes & 1) || quint32(end - p) < editBytes)
            return false;
        p += editBytes;
    }
    return getString(p, end, text);
}
