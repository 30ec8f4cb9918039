#pragma once
// Base of every engine object that the scenes own: a name, an instance id and the destroyed
// mark behind the engine's null test (see Handle.h).

#include <memory>
#include <string>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    // Unique for the run, never reused; ids grow in creation order.
    int GetInstanceID() const { return instanceId_; }
    bool IsDestroyed() const { return destroyed_; }

protected:
    explicit Object(std::string name = {});
    void MarkDestroyed() { destroyed_ = true; }

private:
    friend void DestroyImmediate(Object& object);
    // Runs the destruction itself: callbacks, detaching from the owner, the destroyed mark.
    virtual void DestroyNow() = 0;

    std::string name_;
    int instanceId_;
    bool destroyed_ = false;
};

}  // namespace engine
