#pragma once
// Editor-facing marker of a field shown through a property with getter and setter. Nothing
// reads it at run time.

#include <string>
#include <utility>

class GetSetAttribute {
public:
    explicit GetSetAttribute(std::string name) : name(std::move(name)) {}

    const std::string name;
    bool dirty = false;
};
