#pragma once
// The equality-comparer interface of a value type: equality and a 32-bit hash.

#include <cstdint>

namespace Ridgefell {

template <typename T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const T& a, const T& b) const = 0;
    virtual std::int32_t GetHashCode(const T& value) const = 0;
};

}  // namespace Ridgefell
