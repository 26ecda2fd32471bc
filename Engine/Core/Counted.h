#pragma once

#include <memory>
#include <utility>

namespace engine {

// An object that lives as long as something holds a reference to it. It is born with one, its maker's.
class Counted {
public:
    Counted() = default;
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    virtual ~Counted() = default;

    void retain() { ++references; }
    void release();

    // Gives the caller's reference to the pool, which the main loop drains after every step.
    void releaseLater();
    static void drainPool();

private:
    int references = 1;
};

// Holds one reference to a counted object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* shared) : object(shared) {
        if (object) object->retain();
    }
    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Ref() {
        if (object) object->release();
    }

    // Takes over a reference that the caller already holds.
    static Ref adopt(T* owned) {
        Ref ref;
        ref.object = owned;
        return ref;
    }

    T* get() const { return object; }
    T* operator->() const { return object; }
    operator T*() const { return object; }

private:
    T* object = nullptr;
};

// Two-phase construction: null when `init` fails, else an object whose one reference is the caller's.
template <class T, class Init>
T* construct(Init&& init) {
    auto object = std::make_unique<T>();
    return init(*object) ? object.release() : nullptr;
}

template <class T, class... Arguments>
T* makeOwned(Arguments&&... arguments) {
    return construct<T>([&](T& object) { return object.init(std::forward<Arguments>(arguments)...); });
}

// Hands a new object to the pool: it lasts to the end of the step unless something holds it.
template <class T>
T* pooled(T* object) {
    if (object) object->releaseLater();
    return object;
}

// The body of a `create`: make<CloudsLayer>(baseY) builds a pooled layer through init(baseY).
template <class T, class... Arguments>
T* make(Arguments&&... arguments) {
    return pooled(makeOwned<T>(std::forward<Arguments>(arguments)...));
}

// The same through another second phase: makeWith(&PauseLayer::initWithDelegate, delegate).
template <class T, class... Parameters, class... Arguments>
T* makeWith(bool (T::*init)(Parameters...), Arguments&&... arguments) {
    return pooled(
        construct<T>([&](T& object) { return (object.*init)(std::forward<Arguments>(arguments)...); }));
}

}  // namespace engine
