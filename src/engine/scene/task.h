#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/scene/ref.h"

namespace Engine {

struct TaskRun;

// A resumable function. It does nothing until a component starts it or another task awaits it; an awaited task's
// error is rethrown in the awaiting one. Tasks take their arguments by value.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ResumeCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };
    struct promise_type {
        TaskRun* run = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;

        Task get_return_object() { return Task(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ResumeCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend struct TaskRun;
    explicit Task(Frame frame) : frame_(frame) {}
    Frame frame_;
};

// For writing awaitables: parks the task until `ready`, asked once in each later frame, answers true.
void SuspendUntil(Task::Frame frame, std::function<bool()> ready);

struct NextFrame : std::suspend_always {
    void await_suspend(Task::Frame frame) const;
};

// Waits on the scaled clock.
struct Seconds {
    float duration;
    bool await_ready() const { return false; }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const {}
};

// A started task. Awaiting it waits for its end; dropping the handle lets the task run on.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<TaskRun> run) : run_(std::move(run)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Task::Frame frame) const;
    void await_resume() const {}

private:
    std::weak_ptr<TaskRun> run_;
};

// Runs the task up to its first wait. It goes on in later frames for as long as `owner` lives.
TaskHandle RunTask(const Referable& owner, Task task);
void StopTasksOf(const Referable& owner);

// The frame loop's side.
void ResumeDueTasks();
void ReleaseEndedTasks();

}  // namespace Engine
