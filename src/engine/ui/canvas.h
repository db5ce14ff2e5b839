#pragma once

#include <vector>

#include "engine/scene/signal.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

// The root of a tree of interface objects. It covers the screen.
class Canvas : public Element {
public:
    // Higher ones lie on top.
    explicit Canvas(int sortOrder = 0) : sortOrder_(sortOrder) {}

    static float PixelsPerUnit();
    // The screen in units.
    static Vec2 Size();
    // The active ones from bottom to top.
    static const std::vector<Canvas*>& All();

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    int sortOrder_;
};

// Keeps its rectangle, which fills its parent, clear of notches and system bars.
class SafeArea : public Element {
protected:
    void OnActivate() override { OnFrame(); }
    void OnFrame() override;
};

// Runs an action at once and whenever the screen turns: true for landscape.
class OrientationWatcher : public Component {
public:
    explicit OrientationWatcher(std::function<void(bool landscape)> action) : action_(std::move(action)) {}

protected:
    void OnCreate() override { OnFrame(); }
    void OnActivate() override { OnFrame(); }
    void OnFrame() override;

private:
    std::function<void(bool)> action_;
    std::optional<bool> landscape_;
};

}  // namespace Engine
