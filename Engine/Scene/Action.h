#pragma once

#include <memory>

#include "Core/Time.h"

namespace engine {

class Node;

/// Something that happens to a node over time; `Actions.h` has the ones to choose from.
///
/// An action is a series of events with quiet stretches between them. The scheduler never lets time pass beyond the
/// next event of any action, so each event happens at its exact moment and in its true order, however frames fall.
class Action {
public:
    virtual ~Action() = default;

    /// Starts from the node's present state; a repeated action begins many times.
    virtual void begin(Node& node) = 0;
    virtual Duration untilEvent() const = 0;
    /// Lets time pass, at most `untilEvent()`. It may change the node's looks, but calls nobody back.
    virtual void elapse(Node& node, Duration span) = 0;
    /// Carries out the one event that is due, and answers whether that was the last.
    virtual bool fire(Node& node) = 0;
    /// The action is stopped before its end.
    virtual void abort(Node& /*node*/) {}
};

using ActionPtr = std::unique_ptr<Action>;

/// An action that changes the node smoothly for a fixed time.
class Tween : public Action {
public:
    explicit Tween(double seconds) : length_(toDuration(seconds)) {}

    /// Progress follows time to the power of `rate`.
    void setEaseIn(float rate) { rate_ = rate; }

    void begin(Node& node) final;
    Duration untilEvent() const final { return length_ - elapsed_; }
    void elapse(Node& node, Duration span) final;
    bool fire(Node& node) final;

private:
    virtual void prepare(Node& /*node*/) {}
    /// `progress` runs from 0 to 1, and is 1 only once, at the very end.
    virtual void apply(Node& node, float progress) = 0;

    Duration length_;
    Duration elapsed_{};
    float rate_ = 1;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace engine
