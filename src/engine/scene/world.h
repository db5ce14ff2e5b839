#pragma once

#include <optional>

#include "engine/scene/object.h"

namespace Engine {

// One scene of the build: its name and the function that fills it. Its place in the list is its build index.
struct SceneDefinition {
    std::string name;
    std::function<void(Object& root)> build;
};

// The loaded scene and the order of a frame's callbacks. There is one at a time, owned by the application or a test.
class World {
public:
    // Starts with an empty, nameless scene of build index 0, and with the clock at zero.
    explicit World(std::vector<SceneDefinition> scenes = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Get();

    Object& Root() const { return *root_; }
    const std::string& SceneName() const { return root_->name; }
    int SceneIndex() const { return sceneIndex_; }
    int SceneCount() const { return static_cast<int>(scenes_.size()); }
    bool HasScene(std::string_view name) const;

    // The scene replaces the current one at the start of the next frame. An unknown name is logged and ignored.
    void LoadScene(std::string_view name);

    // The first such component on an active object; null when there is none.
    template <class T>
    T* FindActive() const {
        for (T* component : root_->FindAll<T>()) {
            if (component->Owner().IsActiveInHierarchy()) return component;
        }
        return nullptr;
    }

    // One whole frame of `seconds`: BeginFrame, then Update.
    void Step(float seconds);
    // Advances the clock and loads a scene that was asked for.
    void BeginFrame(float seconds);
    // OnStart, OnFrame, tasks, OnLateFrame, then the destruction asked for in this frame.
    void Update();
    void SetPaused(bool paused);

private:
    friend class Object;
    friend class BuildScope;

    void Admit(Component& component);
    void CreateAdmitted();
    void ReplaceScene(int index);
    void UnloadScene();
    void StartNewComponents();
    void CallStarted(void (Component::*callback)());
    void DestroyDoomed();
    void ReleaseDead();

    std::vector<SceneDefinition> scenes_;
    std::optional<int> requestedScene_;
    int sceneIndex_ = 0;
    int buildDepth_ = 0;
    Object* root_;                      // Owned, until it joins the dead.
    std::vector<Component*> admitted_;  // Added, not yet created.
    std::vector<Component*> arrivals_;  // Created, not yet in `running_`.
    std::vector<Component*> running_;   // In frame order.
    std::vector<Ref<Object>> doomed_;
    std::vector<std::unique_ptr<Object>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
};

// Components added while one of these lives are created when the outermost ends, with their fields set by then.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace Engine
