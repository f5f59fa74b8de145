/*
 * Computes the radius (about 259.8) first, since the step multiplies it.
 */
#include "ZylDiagramConstants.h"

#include <cmath>

const double zylDiagramRadius = 300.0 * std::sqrt(3.0) / 2.0;
const double zylDiagramColumnStep = 20.0 * zylDiagramRadius;
