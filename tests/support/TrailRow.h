#pragma once
// A data-row type of the tests: a trail of the park, one row "<id>\t<name>", registered as
// "Ridgefell.DRTrail" (the class name the data-table loader builds from "Trail").

#include <string>

#include "platform/framework/datatable/DataRowBase.h"

namespace Ridgefell {

class DRTrail : public framework::DataRowBase {
public:
    int Id() const override { return id; }
    bool ParseDataRow(const std::string& dataRowString, const framework::UserData&) override {
        const auto tab = dataRowString.find('\t');
        if (tab == std::string::npos) return false;
        id = std::stoi(dataRowString.substr(0, tab));
        name = dataRowString.substr(tab + 1);
        return true;
    }

    int id = 0;
    std::string name;
};

}  // namespace Ridgefell
