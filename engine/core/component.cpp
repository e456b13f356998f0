/*
 * Implements the parts of Component and Behaviour that need the full object and world types.
 * Component's accessors go through gameObject(), which falls back to one shared inert object, so
 * they work without an owner. Behaviour's calls go through the owner to its world, which keeps the
 * routines and the delayed calls.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {

namespace {
// Made on first use, never freed and shared by all ownerless components, so a change made through
// one of them shows in the others.
GameObject* InertObject() {
    static GameObject* inert = new GameObject();
    return inert;
}

TypeInfo* MakeAbstractType(const char* name, const TypeInfo* base) {
    auto* t = new TypeInfo();
    t->name = name;
    t->base = base;
    t->isComponent = true;
    AddType(t);
    return t;
}
}  // namespace

GameObject* Component::gameObject() const { return owner_ ? owner_ : InertObject(); }
Transform* Component::transform() const { return gameObject()->transform(); }
const std::string& Component::name() const { return gameObject()->name(); }
const std::string& Component::tag() const { return gameObject()->tag(); }
bool Component::CompareTag(const std::string& t) const { return gameObject()->tag() == t; }

const TypeInfo* Component::StaticType() {
    static const TypeInfo* t = MakeAbstractType("Component", nullptr);
    return t;
}

const TypeInfo* Behaviour::StaticType() {
    static const TypeInfo* t = [] {
        auto* ti = MakeAbstractType("Behaviour", Component::StaticType());
        // The field gives out the address of the flag itself, so a write through it bypasses
        // setEnabled and the world is not told.
        ti->fields.push_back(FieldInfo{"enabled", OpsOf<bool>(),
                                       [](Object* o) -> void* { return &static_cast<Behaviour*>(o)->enabled_; }});
        return ti;
    }();
    return t;
}

void Behaviour::setEnabled(bool e) {
    // Setting the same value again must not reach the world, which hears of a change only after
    // the flag holds the new value.
    if (enabled_ == e) return;
    enabled_ = e;
    if (owner_ && owner_->world()) owner_->world()->OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineHandle Behaviour::StartRoutine(Routine r) {
    World* w = owner_ ? owner_->world() : nullptr;
    // An object outside a world is refused here as well, and the caller gets a default handle.
    if (!w || !owner_->activeInHierarchy()) {
        LogError("routine not started: " + (owner_ ? owner_->name() : std::string("<none>")) + " is inactive");
        return {};
    }
    return w->routines().Start(this, owner_, std::move(r));
}

void Behaviour::StopRoutine(RoutineHandle h) {
    if (owner_ && owner_->world()) owner_->world()->routines().Stop(h);
}

void Behaviour::StopAllRoutines() {
    if (owner_ && owner_->world()) owner_->world()->routines().StopAllOf(this);
}

void Behaviour::Invoke(std::function<void()> fn, double seconds, bool realTime) {
    World* w = owner_ ? owner_->world() : nullptr;
    // Outside a world fn is dropped without a log line. An inactive object is no obstacle here,
    // unlike in StartRoutine.
    if (!w) return;
    w->delayedCalls().Add(seconds, std::move(fn), realTime ? TimeBase::Real : TimeBase::Game, Ref<Object>(this), this);
}

void Behaviour::CancelInvoke() {
    if (owner_ && owner_->world()) owner_->world()->delayedCalls().CancelOwner(this);
}

bool Behaviour::IsInvoking() const {
    return owner_ && owner_->world() && owner_->world()->delayedCalls().AnyPendingFor(this);
}

// Registered at start-up so FindType finds the base types before any component is declared.
namespace {
[[maybe_unused]] const TypeInfo* const kComponentType = Component::StaticType();
[[maybe_unused]] const TypeInfo* const kBehaviourType = Behaviour::StaticType();
}  // namespace

}  // namespace tabby
