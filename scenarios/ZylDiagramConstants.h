#pragma once

// The node unit of the scenario diagrams: the half-height of a regular hexagon
// of side 300 (300·√3/2), and the horizontal step between their columns (20
// units). Computed once, before main runs.
extern const double zylDiagramRadius;
extern const double zylDiagramColumnStep;
