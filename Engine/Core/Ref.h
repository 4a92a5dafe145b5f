#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Base of every object that is held through a `Ref`. The count is not atomic: such objects stay on the main thread.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    /// Whether more than one `Ref` holds the object.
    bool isShared() const { return references_ > 1; }

private:
    template <class T>
    friend class Ref;

    void retain() const noexcept { ++references_; }
    void release() const noexcept;

    // Starts with the maker's reference, so that a constructor may hand `this` around.
    mutable int references_ = 1;
};

/// The one smart pointer. The count lives in the object, so a plain pointer can be made a `Ref` again at any time.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* object) noexcept : object_(object) {
        if (object_) counted().retain();
    }
    Ref(const Ref& other) noexcept : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) noexcept requires std::convertible_to<Derived*, T*> : Ref(other.get()) {}

    ~Ref() {
        if (object_) counted().release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    bool operator==(const Ref& other) const = default;
    bool operator==(const T* object) const noexcept { return object_ == object; }

private:
    template <class U, class... Arguments>
    friend Ref<U> make(Arguments&&...);

    const RefCounted& counted() const noexcept { return *object_; }

    T* object_ = nullptr;
};

template <class T, class... Arguments>
Ref<T> make(Arguments&&... arguments) {
    Ref<T> made;
    made.object_ = new T(std::forward<Arguments>(arguments)...);
    return made;
}

}  // namespace engine
