// SingleInstance<T>: a shared instance that keeps the first one created. The game's persistent
// managers (sound manager, wallet, bonus clocks, quality handlers, the ad managers) hold one as
// their published static reference, under the name the game gives it:
//
//   class MyStoreHandler : public Behaviour {
//   public:
//       static inline SingleInstance<MyStoreHandler> myStoreInstance;
//       void Awake() override {
//           if (!myStoreInstance.Claim(this)) return;  // a duplicate, on its way out
//           ...
//       }
//   };
//
// Claim makes the caller the instance when none is live and keeps its object across scene
// loads. A later one is a duplicate: Claim destroys the duplicate's own object (at the end of
// the frame, as Destroy does) and returns false. The instance reads as empty once its object is
// destroyed, so the next one created takes over. Main thread only.
#pragma once
#include "engine/core/object.h"

namespace tabby {

class Component;

enum class InstanceLifetime {
    Persistent,  // the instance's object survives scene loads
    WithScene,   // the instance lives and dies with its scene
};

namespace detail {
// True when `self` may become the instance (none is live, or it is `self`); the winner's object
// is made persistent when asked. Otherwise destroys `self`'s object and returns false.
bool ClaimInstance(Component* current, Component* self, InstanceLifetime lifetime);
}  // namespace detail

template <class T>
class SingleInstance {
public:
    // See above. False for a duplicate (its object is being destroyed).
    bool Claim(T* self, InstanceLifetime lifetime = InstanceLifetime::Persistent) {
        if (!detail::ClaimInstance(ref_.get(), self, lifetime)) return false;
        ref_.reset(self);
        return true;
    }
    // Publishes `instance` without the duplicate rule (tests; adopting one found in the scene).
    SingleInstance& operator=(T* instance) {
        ref_.reset(instance);
        return *this;
    }
    // Forgets `self` if it is the instance (called as it goes away, before its object is removed).
    void Release(const T* self) {
        if (ref_.get() == self) ref_.reset();
    }
    void reset() { ref_.reset(); }

    // The instance, or null when none is live.
    T* get() const { return ref_.get(); }
    explicit operator bool() const { return ref_.get() != nullptr; }
    // Through an empty instance: one error line and an inert stand-in, as with Ref.
    T* operator->() const { return ref_.operator->(); }
    bool operator==(const T* p) const { return ref_.get() == p; }
    const Ref<T>& ref() const { return ref_; }

private:
    Ref<T> ref_;
};

}  // namespace tabby
