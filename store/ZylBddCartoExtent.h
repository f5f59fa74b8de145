#ifndef ZYLBDDCARTOEXTENT_H
#define ZYLBDDCARTOEXTENT_H

// The size of a stored map, read without loading its cells: the number of
// rows (the last stored row + 1) and the length of row 0 (its last column + 1).
struct ZylCartoExtent
{
    int rows = 0;
    int firstRowLength = 0;
};

class ZylBddCartoExtent
{
public:
    // False, with the extent empty, when a read fails; an analysis without
    // cells has an empty extent.
    [[nodiscard]] static bool read(int idAnalyse, ZylCartoExtent &extent);

private:
    ZylBddCartoExtent() = delete;
};

#endif
