#pragma once
// Base of everything a scene holds, and the handles that read as empty once it is destroyed.
#include <memory>
#include <type_traits>

namespace eng {

namespace detail {
struct Life {
    bool alive = true;
};
} // namespace detail

class Object {
public:
    Object() : life_(std::make_shared<detail::Life>()) {}
    virtual ~Object() { life_->alive = false; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True until the engine has destroyed the object.
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<detail::Life>& LifeToken() const { return life_; }

protected:
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
};

// A reference that reads as empty once its target is destroyed. Cheap to copy.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Handle(const Handle<U>& other)
        : life_(other.RawLife()), ptr_(other.RawPtr()) {}

    T* Get() const { return (ptr_ && life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? static_cast<const Object*>(target)->LifeToken() : nullptr;
    }

    const std::shared_ptr<detail::Life>& RawLife() const { return life_; }
    T* RawPtr() const { return ptr_; }

private:
    std::shared_ptr<detail::Life> life_;
    T* ptr_ = nullptr;
};

} // namespace eng
