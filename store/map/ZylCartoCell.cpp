/*
 * Builds an empty cell whose defaults come from the header's initialisers.
 */
#include "ZylCartoCell.h"

ZylCartoCell::ZylCartoCell() = default;
