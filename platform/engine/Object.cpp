/*
 * Gives each new object the next number from one shared counter, starting at 1.
 */
#include "platform/engine/Object.h"

namespace engine {

namespace {
int nextInstanceId = 0;
}

Object::Object(std::string name) : name_(std::move(name)), instanceId_(++nextInstanceId) {}

}  // namespace engine
