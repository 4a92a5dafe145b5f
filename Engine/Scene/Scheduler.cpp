/*
 * Keeps the started tasks and works in two alternating steps: fireNext carries out one due event,
 * and once nothing is due, elapseUpTo moves time on to the next. A task that has ended, or whose
 * node is not running, stays in the list until a fireNext that finds nothing due drops it. Since
 * elapseUpTo counts the wait of every listed task, it belongs after a fireNext that returned
 * false.
 */
#include "Scene/Scheduler.h"

#include <algorithm>

#include "Scene/Node.h"

namespace engine {
namespace {

bool isActive(const Task& task) {
    return task.node && task.node->isRunning();
}

bool isDue(const Ref<Task>& task) {
    return isActive(*task) && (!task->hasBegun || task->action->untilEvent() == Duration::zero());
}

}  // namespace

void Task::stop() {
    if (node && hasBegun) action->abort(*node);
    node = nullptr;
}

void Scheduler::enlist(const Ref<Task>& task) {
    if (!std::exchange(task->isEnlisted, true)) tasks_.push_back(task);
}

bool Scheduler::fireNext() {
    const auto due = std::ranges::find_if(tasks_, isDue);
    if (due == tasks_.end()) {
        dropIdleTasks();
        return false;
    }

    // These hold the task and node through the call, which may enlist more tasks and so move the
    // vector's elements.
    const Ref<Task> task = *due;
    const Ref<Node> node = task->node;
    if (!std::exchange(task->hasBegun, true)) {
        task->action->begin(*node);
    } else if (task->action->fire(*node)) {
        task->node = nullptr;
    }
    return true;
}

Duration Scheduler::elapseUpTo(Duration limit) {
    Duration span = limit;
    for (const auto& task : tasks_) span = std::min(span, task->action->untilEvent());

    // By index, and only so far: what a tween shows may bring new nodes, with tasks of their own, onto the scene.
    for (std::size_t index = 0, count = tasks_.size(); index < count; ++index) {  // NOLINT(modernize-loop-convert)
        const Task& task = *tasks_[index];
        if (isActive(task)) task.action->elapse(*task.node, span);
    }
    return span;
}

void Scheduler::dropIdleTasks() {
    std::erase_if(tasks_, [](const Ref<Task>& task) {
        // Clearing the flag lets a dropped task be enlisted again.
        task->isEnlisted = isActive(*task);
        return !task->isEnlisted;
    });
}

}  // namespace engine
