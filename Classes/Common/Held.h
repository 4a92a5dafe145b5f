#pragma once

#include "Common/Prelude.h"

namespace vantor {

/// Keeps a box or a page that reports to its opener through a `delegate` field. However the opener lets go of it (for
/// the next one, by `detach` or by being destroyed), it reports no more. It stays on screen while it has a parent.
template <class Child>
class Held {
public:
    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { detach(); }

    /// `addChild(quitAlert.hold(AlertBox::createWithCancelButton("Quit?"), this))`
    template <class Delegate>
    Ref<Child> hold(Ref<Child> next, Delegate* delegate) {
        detach();
        child = std::move(next);
        child->delegate = delegate;
        return child;
    }

    void detach() {
        if (child) std::exchange(child, nullptr)->delegate = nullptr;
    }

    Child* get() const { return child.get(); }
    Child* operator->() const { return child.get(); }
    explicit operator bool() const { return static_cast<bool>(child); }

private:
    Ref<Child> child;
};

}  // namespace vantor
