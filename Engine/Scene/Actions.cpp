/*
 * Builds the actions for waiting, calling back, sequences, parallel parts and endless repetition.
 * The composite ones own their children, answer untilEvent from whichever child is next, and pass
 * time and events on to it. The simple ones are a Step with a rest and a function. Beginning a
 * later step or another round is an event of its own, reached through fire and not within the
 * event before it.
 */
#include "Scene/Actions.h"

#include <algorithm>

#include "Scene/Node.h"

namespace engine {
namespace {

constexpr Duration kFrame = toDuration(frames(1));

/// Rests for a time and then takes a step. If the step answers false, it is tried again a frame later.
class Step : public Action {
public:
    Step(Duration rest, std::function<bool(Node&)> step) : rest_(rest), step_(std::move(step)) {}

    void begin(Node& /*node*/) override { left_ = rest_; }
    Duration untilEvent() const override { return left_; }
    void elapse(Node& /*node*/, Duration span) override { left_ -= span; }

    bool fire(Node& node) override {
        // Set before the step runs, so the action's own state is not written once a call-back has
        // started. The value counts when the step answers false.
        left_ = kFrame;
        return step_(node);
    }

private:
    Duration rest_;
    Duration left_{};
    std::function<bool(Node&)> step_;
};

// Two steps of one event each take three calls of fire: end the first, begin the second, end the
// second. The list must not be empty, which sequence() sees to.
class Sequence : public Action {
public:
    explicit Sequence(Actions steps) : steps_(std::move(steps)) {}

    void begin(Node& node) override {
        current_ = 0;
        hasBegunCurrent_ = true;
        steps_.front()->begin(node);
    }

    Duration untilEvent() const override {
        return hasBegunCurrent_ ? steps_[current_]->untilEvent() : Duration::zero();
    }

    void elapse(Node& node, Duration span) override { steps_[current_]->elapse(node, span); }

    // Beginning a step is an event of its own, so a call-back that stops the sequence is truly the last thing it does.
    bool fire(Node& node) override {
        if (!std::exchange(hasBegunCurrent_, true)) {
            steps_[current_]->begin(node);
            return false;
        }
        if (!steps_[current_]->fire(node)) return false;
        hasBegunCurrent_ = false;
        // After the last step current_ is past the end, and hasBegunCurrent_ being false keeps
        // abort from using it.
        return ++current_ == steps_.size();
    }

    void abort(Node& node) override {
        if (hasBegunCurrent_) steps_[current_]->abort(node);
    }

private:
    Actions steps_;
    std::size_t current_ = 0;
    bool hasBegunCurrent_ = false;
};

// With parts of 1 and 3 seconds the next event is 1 second away; after it the other part has 2
// left. Unfinished parts all get the full span, which overruns none of them because the soonest
// sets the limit.
class Together : public Action {
public:
    explicit Together(Actions parts) : parts_(std::move(parts)) {}

    void begin(Node& node) override {
        unfinished_.clear();
        for (const auto& part : parts_) {
            part->begin(node);
            unfinished_.push_back(part.get());
        }
    }

    Duration untilEvent() const override { return soonest()->untilEvent(); }

    void elapse(Node& node, Duration span) override {
        for (Action* part : unfinished_) part->elapse(node, span);
    }

    bool fire(Node& node) override {
        Action* part = soonest();
        // Events due at the same moment fire one per call, in list order, as min returns the first
        // of equals.
        if (part->fire(node)) std::erase(unfinished_, part);
        return unfinished_.empty();
    }

    void abort(Node& node) override {
        for (Action* part : unfinished_) part->abort(node);
    }

private:
    Action* soonest() const { return std::ranges::min(unfinished_, {}, &Action::untilEvent); }

    Actions parts_;
    // Points into parts_, which owns the actions and keeps them between rounds; begin fills this
    // list afresh.
    std::vector<Action*> unfinished_;
};

// While pause_ is set the inner action has finished its round, so it gets neither time nor abort.
// The end of the pause is the event that begins the next round.
class RepeatForever : public Action {
public:
    explicit RepeatForever(ActionPtr action) : action_(std::move(action)) {}

    void begin(Node& node) override {
        hasTakenTime_ = false;
        pause_.reset();
        action_->begin(node);
    }

    Duration untilEvent() const override { return pause_ ? *pause_ : action_->untilEvent(); }

    void elapse(Node& node, Duration span) override {
        hasTakenTime_ = true;
        if (pause_) {
            *pause_ -= span;
        } else {
            action_->elapse(node, span);
        }
    }

    bool fire(Node& node) override {
        if (pause_) {
            begin(node);
        } else if (action_->fire(node)) {
            // A round that takes no time would never let the clock move on, so it comes once a frame.
            pause_ = hasTakenTime_ ? Duration::zero() : kFrame;
        }
        return false;
    }

    void abort(Node& node) override {
        if (!pause_) action_->abort(node);
    }

private:
    ActionPtr action_;
    bool hasTakenTime_ = false;
    std::optional<Duration> pause_;  ///< set between two rounds
};

}  // namespace

ActionPtr delay(double seconds) {
    return std::make_unique<Step>(toDuration(seconds), [](Node&) { return true; });
}

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Step>(Duration::zero(), [callback = std::move(callback)](Node&) {
        callback();
        return true;
    });
}

ActionPtr removeSelf() {
    return std::make_unique<Step>(Duration::zero(), [](Node& node) {
        node.removeFromParent();
        return true;
    });
}

// Tried at once, then once a frame for as long as the condition is false.
ActionPtr waitUntil(std::function<bool()> condition) {
    return std::make_unique<Step>(Duration::zero(), [condition = std::move(condition)](Node&) { return condition(); });
}

// Sequence::begin takes the front step, so an empty list becomes a delay of no time, which still
// ends through fire.
ActionPtr sequence(Actions steps) {
    return steps.empty() ? delay(0) : std::make_unique<Sequence>(std::move(steps));
}

// Together needs at least one part to find the soonest, so an empty list is replaced here too.
ActionPtr together(Actions parts) {
    return parts.empty() ? delay(0) : std::make_unique<Together>(std::move(parts));
}

ActionPtr repeatForever(ActionPtr action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

}  // namespace engine
