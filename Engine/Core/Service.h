#pragma once

#include <cassert>

namespace engine {

/// Base of the objects that all code may reach through `T::instance()`.
/// They are ordinary objects with an owner; while several exist, the newest is the instance.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& instance() {
        assert(current_ != nullptr);
        return static_cast<T&>(*current_);
    }

protected:
    Service() : previous_(current_) { current_ = this; }
    ~Service() { current_ = previous_; }

private:
    static inline Service* current_ = nullptr;
    Service* previous_;
};

}  // namespace engine
