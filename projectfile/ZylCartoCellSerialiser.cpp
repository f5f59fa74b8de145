/*
 * Compares map cells and streams them as a bare run of values without tags or a field count, so
 * reading relies wholly on the writing order. A field added to the class needs a place in the
 * comparison, the write and the read, and a new MinimumBytes.
 */
#include "ZylCartoCellSerialiser.h"

bool ZylCartoCellSerialiser::operator==(const ZylCartoCellSerialiser &other) const
{
    // borderWidth is compared exactly, so a NaN width makes a cell unequal even to itself.
    return row == other.row
           && column == other.column
           && text == other.text
           && font == other.font
           && textColor == other.textColor
           && align == other.align
           && borderLeft == other.borderLeft
           && borderRight == other.borderRight
           && borderTop == other.borderTop
           && borderBottom == other.borderBottom
           && borderAll == other.borderAll
           && borderWidth == other.borderWidth
           && sousSysteme == other.sousSysteme
           && itemRisque == other.itemRisque
           && situationRisque == other.situationRisque
           && remarque == other.remarque;
}

QDataStream &operator<<(QDataStream &out, const ZylCartoCellSerialiser &record)
{
    out << record.row;
    out << record.column;
    out << record.text;
    out << record.font;
    out << record.textColor;
    out << record.align;
    out << record.borderLeft;
    out << record.borderRight;
    out << record.borderTop;
    out << record.borderBottom;
    out << record.borderAll;
    // A double takes 8 bytes at the stream's default precision. With three qint16 (6), five bools
    // (5) and seven string lengths (28) that makes the 47 of MinimumBytes.
    out << record.borderWidth;
    out << record.sousSysteme;
    out << record.itemRisque;
    out << record.situationRisque;
    out << record.remarque;
    return out;
}

// Member by member, in the writing order, one statement each.
QDataStream &operator>>(QDataStream &in, ZylCartoCellSerialiser &record)
{
    in >> record.row;
    in >> record.column;
    in >> record.text;
    in >> record.font;
    in >> record.textColor;
    in >> record.align;
    in >> record.borderLeft;
    in >> record.borderRight;
    in >> record.borderTop;
    in >> record.borderBottom;
    in >> record.borderAll;
    in >> record.borderWidth;
    in >> record.sousSysteme;
    in >> record.itemRisque;
    in >> record.situationRisque;
    in >> record.remarque;
    return in;
}
