#pragma once
// The user data that an asynchronous request carries to its completion event: nothing, an
// object known by its address (the requester itself), or a text. Handlers compare it with
// their own to tell their events from other requesters'.

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace framework {

class UserData {
public:
    UserData() = default;
    explicit UserData(std::string text) : value_(std::move(text)) {}
    static UserData Of(const void* object) {
        UserData data;
        data.value_ = object;
        return data;
    }

    bool Is(const void* object) const {
        const auto* held = std::get_if<const void*>(&value_);
        return held && *held == object;
    }
    bool Is(std::string_view text) const {
        const auto* held = std::get_if<std::string>(&value_);
        return held && *held == text;
    }
    // A literal would otherwise be taken for an object's address.
    bool Is(const char* text) const { return Is(std::string_view(text)); }
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const UserData&) const = default;

private:
    std::variant<std::monostate, const void*, std::string> value_;
};

}  // namespace framework
