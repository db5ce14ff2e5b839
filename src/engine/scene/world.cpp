/*
 * Drives the life of one scene through the frame: a requested scene is loaded first, then
 * components start, receive their callbacks and are destroyed. An added component passes from
 * `admitted_` through `arrivals_` to `running_`, which is sorted by frame order. Destroyed ones
 * stay in memory until ReleaseDead, which runs after the callbacks, so loops over `running_` never
 * meet a freed pointer.
 */
#include "engine/scene/world.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/events.h"
#include "engine/scene/guard.h"

namespace Engine {
namespace {

World* current = nullptr;

// A scene may do nothing but load another; the frame then shows the last of them.
constexpr int MostLoadsPerFrame = 4;

}  // namespace

World::World(std::vector<SceneDefinition> scenes) : scenes_(std::move(scenes)) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
    root_ = new Object("");
    Time() = {};
}

World::~World() {
    // Runs while `current` is still set, so that code called by the teardown can use Get.
    UnloadScene();
    current = nullptr;
}

World& World::Get() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

bool World::HasScene(std::string_view name) const {
    return std::any_of(scenes_.begin(), scenes_.end(), [&](const auto& scene) { return scene.name == name; });
}

void World::LoadScene(std::string_view name) {
    const auto scene = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.name == name; });
    if (scene == scenes_.end()) return Log(fmt::format("There is no scene named '{}'", name));
    // A later request in the same frame replaces this one.
    requestedScene_ = static_cast<int>(scene - scenes_.begin());
}

void World::Step(float seconds) {
    BeginFrame(seconds);
    Update();
}

void World::BeginFrame(float seconds) {
    Time().Advance(seconds);
    for (int loads = 0; requestedScene_ && loads < MostLoadsPerFrame; ++loads) {
        // The request is emptied before the load, so one made by the build itself survives for the
        // next round. After four loads a further request waits for the next frame.
        ReplaceScene(*std::exchange(requestedScene_, std::nullopt));
    }
}

void World::Update() {
    StartNewComponents();
    CallStarted(&Component::OnFrame);
    ResumeDueTasks();
    // Components added by OnFrame or by a task get OnStart here, before their first OnLateFrame;
    // their first OnFrame comes a frame later.
    StartNewComponents();
    CallStarted(&Component::OnLateFrame);
    DestroyDoomed();
    ReleaseDead();
}

void World::SetPaused(bool paused) {
    for (Component* component : root_->ComponentsOfTree()) {
        if (component->activated_) Guarded([&] { component->OnPause(paused); });
    }
}

void World::Admit(Component& component) {
    admitted_.push_back(&component);
    if (buildDepth_ == 0) CreateAdmitted();
}

void World::CreateAdmitted() {
    const std::vector<Component*> batch = std::exchange(admitted_, {});
    // Joins the arrivals before Create runs: if A of the batch A, B adds C in its OnCreate, the
    // arrivals read A, B, C.
    arrivals_.insert(arrivals_.end(), batch.begin(), batch.end());
    for (Component* component : batch) component->Create();
    // A second pass, so that the whole batch is created before its first activation.
    for (Component* component : batch) component->SyncActivation();
}

void World::ReplaceScene(int index) {
    UnloadScene();
    sceneIndex_ = index;
    root_ = new Object(scenes_[index].name);
    const BuildScope scope;
    Guarded([&] { scenes_[index].build(*root_); });
}

void World::UnloadScene() {
    root_->DestroyNow();
    ClearEventReceivers();
    doomed_.clear();
    ReleaseDead();
}

void World::StartNewComponents() {
    // An OnStart may add further components, which start in this same pass.
    do {
        for (Component* component : std::exchange(arrivals_, {})) {
            const auto before = [](int order, const Component* other) { return order < other->FrameOrder(); };
            // Equal orders keep their order of arrival: an arrival of order 0 goes third into 0,
            // 0, 5.
            running_.insert(std::upper_bound(running_.begin(), running_.end(), component->FrameOrder(), before),
                            component);
        }
        for (Component* component : running_) {
            // An inactive component keeps `started_` false and starts in the first pass that finds
            // it active. The flag is set before the call, so OnStart is not repeated.
            if (component->activated_ && !std::exchange(component->started_, true)) {
                Guarded([&] { component->OnStart(); });
            }
        }
    } while (!arrivals_.empty());
}

void World::CallStarted(void (Component::*callback)()) {
    for (Component* component : running_) {
        if (component->activated_ && component->started_) Guarded([&] { (component->*callback)(); });
    }
}

void World::DestroyDoomed() {
    // Destroying an object may doom more, hence the repetition. An object that is already gone,
    // such as one listed twice, reads as empty and is skipped.
    while (!doomed_.empty()) {
        for (const Ref<Object>& object : std::exchange(doomed_, {})) {
            if (object) object->DestroyNow();
        }
    }
}

void World::ReleaseDead() {
    ReleaseEndedTasks();
    if (deadObjects_.empty() && deadComponents_.empty()) return;
    // The lists must drop their pointers before the memory goes, since IsAlive reads the
    // component.
    for (auto* list : {&admitted_, &arrivals_, &running_}) {
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    }
    deadComponents_.clear();
    deadObjects_.clear();
}

BuildScope::BuildScope() {
    ++current->buildDepth_;
}

BuildScope::~BuildScope() {
    // The depth is already 0 during this call, so components added by an OnCreate are created at
    // once.
    if (--current->buildDepth_ == 0) current->CreateAdmitted();
}

}  // namespace Engine
