#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/task.h"

namespace Engine {

class Object;

// A behaviour attached to a scene object. An error thrown in a callback is logged and the frame goes on.
class Component : public Referable {
public:
    virtual ~Component() = default;

    // Known from OnCreate on, and to whoever added the component; not in the constructor.
    Object& Owner() const { return *owner_; }

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an object that is active in its hierarchy.
    bool IsActive() const;

    // Runs the task up to its first wait. It goes on, active or not, until it ends or this component is destroyed.
    TaskHandle StartTask(Task task) { return RunTask(*this, std::move(task)); }
    void StopAllTasks() { StopTasksOf(*this); }

    // Takes the component off its object and destroys it at once.
    void Remove();

protected:
    // Once, active or not, when the scene or template that holds it is complete; in the order of adding.
    virtual void OnCreate() {}
    // Whenever it becomes active; the first time after every OnCreate of its scene or template.
    virtual void OnActivate() {}
    // Once, before its first OnFrame.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    // After every OnFrame and after the frame's tasks.
    virtual void OnLateFrame() {}
    // Whenever it stops being active, and so also before an active component is destroyed.
    virtual void OnDeactivate() {}
    // The app went to the background (true) or came back.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnDestroy() {}
    // A child of the object came, went, changed its place or changed its own active flag.
    virtual void OnChildrenChanged() {}
    // A component of the object came, went, or was enabled or disabled.
    virtual void OnComponentsChanged() {}

    // OnStart, OnFrame and OnLateFrame go round in rising order, and in the order of creation among equals.
    virtual int FrameOrder() const { return 0; }

private:
    friend class Object;
    friend class World;

    void Create();
    void SyncActivation();
    void Dispose();

    Object* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool activated_ = false;
    bool started_ = false;
    bool disposing_ = false;
};

}  // namespace Engine
