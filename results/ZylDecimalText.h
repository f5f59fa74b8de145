#pragma once

#include <QString>

// Numbers with three decimals, as the result tables and charts write them.
namespace ZylDecimalText {

// QString::number(value, 'f', 3). The whole values a scale gives (levels and
// their products, 0 to 25) come from a table: formatting is the costly part
// of a table or chart of many categories.
QString fixed3(double value);

} // namespace ZylDecimalText
