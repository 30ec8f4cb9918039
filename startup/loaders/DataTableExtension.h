#pragma once
// The loader of the game's data tables and parsers of the engine values that data-table rows hold as comma-separated numbers in the
// current culture (engine::Culture; its decimal separator must not be ','): "r,g,b,a" with
// bytes 0-255 for a byte colour, "r,g,b,a" for a colour, "x,y,z,w" for a quaternion,
// "x,y,width,height" for a rectangle, and "x,y", "x,y,z", "x,y,z,w" for vectors. Text with
// another number of parts or a part that is no number is logged and gives the zero value.
// Stateless; main thread.
//
// LoadDataTable: a table's name "<row>_<name>" (or "<row>") names its row type, the class
// "Ridgefell.DR<row>" of the data-row types (framework::DataRowTypes), and the table's own name.
// The table is made on the component and reads its rows from the asset at the data-table asset
// priority; the read's outcome is raised with `userData` (framework/datatable/DataTableEvents.h).
// An empty name or one of more than two parts logs "Data table name is invalid."; an unknown row
// type logs "Can not get data row type with class name '...'."; neither makes a table.

#include <string>

#include "platform/framework/datatable/DataTableComponent.h"
#include "platform/framework/event/UserData.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"

namespace Ridgefell {

class DataTableExtension {
public:
    DataTableExtension() = delete;

    static void LoadDataTable(framework::DataTableComponent& dataTableComponent, const std::string& dataTableName,
                              const std::string& dataTableAssetName, framework::UserData userData);

    static engine::Color32 ParseColor32(const std::string& value);
    static engine::Color ParseColor(const std::string& value);
    static engine::Quaternion ParseQuaternion(const std::string& value);
    static engine::Rect ParseRect(const std::string& value);
    static engine::Vector2 ParseVector2(const std::string& value);
    static engine::Vector3 ParseVector3(const std::string& value);
    static engine::Vector4 ParseVector4(const std::string& value);
};

}  // namespace Ridgefell
