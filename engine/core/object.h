// Object: the base of game objects and components. Every object owns a life token that Refs
// share; the token is cleared when the object is removed at the end of the frame it was
// destroyed in, so a Ref reads as empty from then on and never dangles.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace tabby {

struct TypeInfo;
class Object;

// Shared between an object and every Ref to it; `target` is null once the object is gone.
struct LifeToken {
    Object* target = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    uint64_t GetInstanceID() const { return id_; }
    // True from Destroy until the object is removed at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

    virtual const TypeInfo* GetType() const = 0;
    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

protected:
    friend class World;
    std::string name_;
    bool destroyPending_ = false;
    // Ends the object's life for every Ref (called just before it is freed).
    void ReleaseLife() { token_->target = nullptr; }

private:
    uint64_t id_;
    std::shared_ptr<LifeToken> token_;
};

// Reports a use of an empty Ref (one error line naming the type) and hands back a harmless
// stand-in object of that type, so a call through a dead reference is a logged no-op. Abstract
// types have no stand-in (the arrow gives null after the error line): test those with `if (ref)`.
void ReportEmptyRef(const char* typeName);

template <class T>
T* NullStandIn();

// A reference to an object or component that reads as empty once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        reset(o.get());
    }

    void reset(T* p = nullptr) {
        if (p) {
            token_ = static_cast<const Object*>(p)->lifeToken();
            ptr_ = p;
        } else {
            token_.reset();
            ptr_ = nullptr;
        }
    }
    // The target, or null when empty or destroyed.
    T* get() const { return (token_ && token_->target) ? ptr_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    // Access through an empty Ref logs an error and reaches an inert stand-in (no crash).
    T* operator->() const {
        if (T* p = get()) return p;
        return NullStandIn<T>();
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    std::shared_ptr<LifeToken> token_;
    T* ptr_ = nullptr;
};

// Stand-ins are made on first use and live for the whole run; they belong to no world.
template <class T>
T* NullStandIn() {
    ReportEmptyRef(typeid(T).name());
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        static T* standIn = new T();
        return standIn;
    } else {
        return nullptr;
    }
}

}  // namespace tabby
