/*
 * Keeps started coroutines in a shared list and resumes them from the frame loop once their wait
 * is over. A run's `waiting` is the innermost suspended coroutine of its chain, so a frame resumes
 * that one directly, and a sub-task that ends passes control back to its caller. ResumeDueTasks
 * must come before ReleaseEndedTasks, which frees coroutine frames and so may not run inside a
 * task.
 */
#include "engine/scene/task.h"

#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/guard.h"

namespace Engine {

// A started task with the chain of sub-tasks that it awaits.
struct TaskRun {
    TaskRun(const Referable& taskOwner, Task rootTask) : owner(taskOwner), root(std::move(rootTask)) {
        // The promise keeps this address, so a run must stay where it was built; RunTask makes it
        // on the heap.
        root.frame_.promise().run = this;
        waiting = root.frame_;
    }

    bool IsRunning() const { return !stopped && owner && !root.frame_.done(); }

    void Resume() {
        waiting.resume();
        if (root.frame_.done()) Guarded([this] { root.await_resume(); });
    }

    Ref<const Referable> owner;
    Task root;
    std::coroutine_handle<> waiting;
    std::function<bool()> ready;
    std::int64_t waitingSinceFrame = 0;
    bool stopped = false;
};

namespace {

// Frames are only released between resumptions, so that a task can stop itself or destroy its owner.
std::vector<std::shared_ptr<TaskRun>> runs;

}  // namespace

// The root has no caller. For a stopped run or a dead owner the no-op handle returns control to
// Resume, and the caller stays suspended until its release.
std::coroutine_handle<> Task::ResumeCaller::await_suspend(Frame frame) noexcept {
    const promise_type& promise = frame.promise();
    return promise.caller && promise.run->IsRunning() ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Task::await_suspend(Frame caller) {
    frame_.promise().run = caller.promise().run;
    frame_.promise().caller = caller;
    return frame_;
}

void Task::await_resume() const {
    if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
}

void SuspendUntil(Task::Frame frame, std::function<bool()> ready) {
    TaskRun& run = *frame.promise().run;
    run.waiting = frame;
    run.ready = std::move(ready);
    run.waitingSinceFrame = Time().frame;
}

void NextFrame::await_suspend(Task::Frame frame) const {
    SuspendUntil(frame, [] { return true; });
}

void Seconds::await_suspend(Task::Frame frame) const {
    SuspendUntil(frame, [due = Time().time + duration] { return Time().time >= due; });
}

bool TaskHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && run->IsRunning();
}

void TaskHandle::Stop() const {
    if (const auto run = run_.lock()) run->stopped = true;
}

void TaskHandle::await_suspend(Task::Frame frame) const {
    SuspendUntil(frame, [awaited = *this] { return !awaited.IsRunning(); });
}

TaskHandle RunTask(const Referable& owner, Task task) {
    const auto run = std::make_shared<TaskRun>(owner, std::move(task));
    runs.push_back(run);
    if (run->IsRunning()) run->Resume();
    return TaskHandle(run);
}

void StopTasksOf(const Referable& owner) {
    for (const auto& run : runs) {
        if (run->owner.Get() == &owner) run->stopped = true;
    }
}

void ResumeDueTasks() {
    // Goes by index, because a resumed task may start others and so grow `runs`.
    for (std::size_t i = 0; i < runs.size(); ++i) {
        TaskRun& run = *runs[i];
        // A task parked in frame 7 is first asked in frame 8, even if it was appended during this
        // loop.
        if (run.IsRunning() && run.waitingSinceFrame < Time().frame && run.ready()) run.Resume();
    }
}

void ReleaseEndedTasks() {
    std::erase_if(runs, [](const auto& run) { return !run->IsRunning(); });
}

}  // namespace Engine
