#ifndef DIAGRAMFIXTURE_H
#define DIAGRAMFIXTURE_H

#include "ZylDiagramItems.h"

#include <string>
#include <vector>

// A scenario row as the diagrams read it: situation, feared event,
// consequence and Ci, the other columns empty.
struct DiagramRow
{
    std::string situation;
    std::string event;
    std::string consequence;
    std::string ci;
};

// The column-wise text table of a scenario page holding these rows (24 elements).
inline ZylTextTable diagramTable(const std::vector<DiagramRow> &rows, size_t elements = 24)
{
    ZylTextTable table(elements, std::vector<std::string>(rows.size()));
    for (size_t j = 0; j < rows.size(); ++j) {
        const auto put = [&](size_t element, const std::string &text) {
            if (element < elements)
                table[element][j] = text;
        };
        put(ZylDiagramItems::SituationElement, rows[j].situation);
        put(ZylDiagramItems::EventElement, rows[j].event);
        put(ZylDiagramItems::ConsequenceElement, rows[j].consequence);
        put(ZylDiagramItems::ClassElement, rows[j].ci);
    }
    return table;
}

#endif
