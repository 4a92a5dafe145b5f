#pragma once

#include <vector>

#include "Core/Ref.h"
#include "Scene/Action.h"

namespace engine {

/// An action or a timer that a node has been asked to run.
struct Task : RefCounted {
    Node* node = nullptr;  ///< null once the task has ended
    ActionPtr action;
    const void* timerKey = nullptr;  ///< null for an action
    bool hasBegun = false;
    bool isEnlisted = false;

    /// Ends the task early. The action itself lives on until the scheduler lets go, for it may be the caller.
    void stop();
};

/// Runs the tasks of the nodes on the running scene. Events of the same moment come in the order their tasks started.
class Scheduler {
public:
    void enlist(const Ref<Task>& task);

    /// Carries out one event that is due now, and answers whether there was one.
    bool fireNext();
    /// Lets time pass up to the next event, or up to `limit` if that is sooner; answers how much. Nothing may be due.
    Duration elapseUpTo(Duration limit);

private:
    void dropIdleTasks();

    std::vector<Ref<Task>> tasks_;
};

}  // namespace engine
