#pragma once

namespace Ridgefell {

// A plain manager that is installed and removed explicitly.
class IManager {
public:
    virtual ~IManager() = default;
    virtual void Init() = 0;
    virtual void Remove() = 0;
};

}  // namespace Ridgefell
