#pragma once
// Base of the rows of a data table. A row type reads one row of a table's text: the row's
// columns separated by tabs, in the order its type defines. Rows are made by their type's
// registered factory (DataRowTypes.h) and owned by their table.

#include <string>

#include "platform/framework/event/UserData.h"

namespace framework {

class DataRowBase {
public:
    virtual ~DataRowBase() = default;

    // The row's id, unique within its table.
    virtual int Id() const = 0;
    // Reads the row from its text; false when the text does not fit the row type.
    virtual bool ParseDataRow(const std::string& dataRowString, const UserData& userData) = 0;
};

}  // namespace framework
