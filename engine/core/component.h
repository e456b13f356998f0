// Component: a piece of an object. Behaviour adds the enabled flag and the lifecycle calls
// (see world.h for the order in which the world makes them).
#pragma once
#include <functional>

#include "engine/core/component_pool.h"
#include "engine/core/fwd.h"
#include "engine/core/reflect.h"
#include "engine/core/routine.h"

namespace tabby {

class Collider;
struct Collision;

class Component : public Object {
public:
    // The owner; a component made outside any world (a stand-in) reports an inert object.
    GameObject* gameObject() const;
    Transform* transform() const;
    const std::string& tag() const;
    // A component is named after its object.
    const std::string& name() const override;
    bool CompareTag(const std::string& t) const;

    template <class T>
    T* GetComponent() const;

    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }

protected:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    // Enabling runs OnEnable (and later Start); disabling runs OnDisable. Routines keep running.
    void setEnabled(bool e);
    // Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    bool awoken() const { return awoken_; }

    // Lifecycle calls; the world calls them in the documented order.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // Per-frame hook after LateUpdate for components that refresh labels.
    virtual void UIPass() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Contacts (delivered after each fixed step) and pointer events.
    virtual void OnTriggerEnter(Collider* other) {}
    virtual void OnTriggerStay(Collider* other) {}
    virtual void OnTriggerExit(Collider* other) {}
    virtual void OnCollisionEnter(const Collision& c) {}
    virtual void OnCollisionStay(const Collision& c) {}
    virtual void OnCollisionExit(const Collision& c) {}
    virtual void OnPointerDown(const PointerEventData& e) {}
    virtual void OnPointerUp(const PointerEventData& e) {}
    virtual void OnPointerEnter(const PointerEventData& e) {}
    virtual void OnPointerExit(const PointerEventData& e) {}
    virtual void OnPointerClick(const PointerEventData& e) {}
    virtual void OnDrag(const PointerEventData& e) {}
    virtual void OnMouseDown() {}

    // Routines owned by this behaviour (see routine.h). Starting one on an inactive object is
    // refused with an error line, as nothing would ever resume it.
    RoutineHandle StartRoutine(Routine r);
    void StopRoutine(RoutineHandle h);
    void StopAllRoutines();
    // Calls fn after `seconds` of game time (or real time), tied to this behaviour: cancelled
    // when it is destroyed, but, unlike a routine, not when its object is deactivated.
    void Invoke(std::function<void()> fn, double seconds, bool realTime = false);
    void CancelInvoke();
    bool IsInvoking() const;

    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }

private:
    friend class World;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveEnabled_ = false;  // OnEnable ran and OnDisable has not
    bool startQueued_ = false;
    int tickSlot_[4] = {-1, -1, -1, -1};
};

template <class C, class Root>
uint32_t ComputeTickMask() {
    uint32_t m = 0;
    if constexpr (std::is_base_of_v<Behaviour, C>) {
        if constexpr (!std::is_same_v<decltype(&C::Update), void (Behaviour::*)()>) m |= kTickUpdate;
        if constexpr (!std::is_same_v<decltype(&C::LateUpdate), void (Behaviour::*)()>) m |= kTickLateUpdate;
        if constexpr (!std::is_same_v<decltype(&C::FixedUpdate), void (Behaviour::*)()>) m |= kTickFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&C::UIPass), void (Behaviour::*)()>) m |= kTickUIPass;
    }
    return m;
}

}  // namespace tabby
