#pragma once

#include <functional>

#include "Scene/Action.h"

namespace engine {

/// Calls back once for every whole interval, until it is stopped. Nodes make these in `Node::schedule`.
class Timer : public Action {
public:
    /// The call-back is handed the interval in seconds.
    Timer(double interval, double firstDelay, std::function<void(float)> callback);

    /// An interval of zero means once a frame, and infinity never.
    void setInterval(double seconds);

    void begin(Node& /*node*/) override {}
    Duration untilEvent() const override;
    void elapse(Node& /*node*/, Duration span) override { waited_ += span; }
    bool fire(Node& node) override;

private:
    Duration interval_{};
    Duration firstDelay_;  ///< zero once it has passed
    Duration waited_{};
    std::function<void(float)> callback_;
};

}  // namespace engine
