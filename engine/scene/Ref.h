#pragma once

#include <memory>

namespace engine {

class Node;

/// A counted reference that keeps a node alive. Parents hold one for each child, so game code
/// rarely needs any.
template <class T>
using Ref = std::shared_ptr<T>;

template <class T>
Ref<T> retain(T* node) {
    return node ? std::static_pointer_cast<T>(node->shared_from_this()) : nullptr;
}

/// A pointer that turns null when its node is destroyed: for a callback that can outlive its
/// target. A removed node is destroyed at the end of the frame.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* node) : reference(retain(node)) {}

    T* get() const { return reference.lock().get(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return !reference.expired(); }

private:
    std::weak_ptr<T> reference;
};

} // namespace engine
