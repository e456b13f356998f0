/*
 * Builds an object around its transform, adds components and looks them up. Look-ups go through
 * the component list in order, some of them then walking down or up the transforms, and skip
 * components pending destruction. Activation and added components are passed on to the world; an
 * object without one only keeps its own flag and list.
 */
#include "engine/core/game_object.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace tabby {

GameObject::GameObject() {
    auto t = std::make_unique<Transform>();
    // Put in by hand because AddComponentOfType refuses transforms. This also makes it the first
    // component.
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

int GameObject::sceneHandle() const {
    // Only the root's scene_ is read, so the value held by a child does not matter.
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->scene_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!world_ || pendingBatch_) return;  // not yet live: the batch's close activates it
    Transform* p = transform_->parent();
    bool parentActive = p ? p->gameObject()->activeInHierarchy() : true;
    if (active) {
        // Under an inactive parent only the flag changes, as the object still is not active in the
        // hierarchy.
        if (parentActive) world_->PropagateActive(this, true);
    } else {
        world_->PropagateActive(this, false);
    }
}

Component* GameObject::AddComponentOfType(const TypeInfo* t, std::unique_ptr<Component> c) {
    if (!c) return nullptr;
    if (t == Transform::StaticType()) {
        LogError("an object has exactly one transform");
        // The new transform is dropped and the existing one returned, so AddComponent<Transform>()
        // still gives a usable pointer.
        return transform_;
    }
    // Owner and list entry are set before the world is told, because it may run Awake at once, and
    // Awake may ask for the object or its components.
    c->owner_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    if (world_) world_->OnComponentAdded(this, raw);
    return raw;
}

Component* GameObject::AddComponentByType(const TypeInfo* t) {
    if (!t || !t->create) {
        LogError("cannot add component of type " + (t ? t->name : std::string("<unknown>")));
        return nullptr;
    }
    return AddComponentOfType(t, std::unique_ptr<Component>(t->create()));
}

Component* GameObject::GetComponentOfType(const TypeInfo* t) const {
    for (auto& c : components_)
        if (c->GetType()->IsA(t) && !c->IsDestroyPending()) return c.get();
    return nullptr;
}

Component* GameObject::GetComponentInChildrenOfType(const TypeInfo* t, bool includeInactive) const {
    // Outside a world SetActive leaves activeInHierarchy_ at false, so the test applies only to
    // objects in a world; otherwise a free-standing tree would never be searched.
    if (!includeInactive && !activeInHierarchy_ && world_) return nullptr;
    if (auto* c = GetComponentOfType(t)) return c;
    // Depth first: the first child's whole subtree is searched before the second child.
    for (auto* ch : transform_->children())
        if (auto* c = ch->gameObject()->GetComponentInChildrenOfType(t, includeInactive)) return c;
    return nullptr;
}

void GameObject::CollectInChildren(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out) const {
    // An inactive object cuts off its whole subtree, not just its own components.
    if (!includeInactive && !activeInHierarchy_ && world_) return;
    for (auto& c : components_)
        if (c->GetType()->IsA(t) && !c->IsDestroyPending()) out.push_back(c.get());
    for (auto* ch : transform_->children()) ch->gameObject()->CollectInChildren(t, includeInactive, out);
}

Component* GameObject::GetComponentInParentOfType(const TypeInfo* t) const {
    // Starts at this object itself and pays no heed to active flags.
    for (const Transform* p = transform_; p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponentOfType(t)) return c;
    return nullptr;
}

const TypeInfo* GameObject::StaticType() {
    static const TypeInfo* t = [] {
        auto* ti = new TypeInfo();
        ti->name = "GameObject";
        // Lets an action call SetActive by name. An argument that does not convert to bool is
        // reported and the object keeps its state.
        ti->methods.push_back(MethodInfo{"SetActive", ArgKind::Bool, [](Object* o, const ActionArg& a) {
                                             bool v = false;
                                             if (detail::ArgAs(a, v))
                                                 static_cast<GameObject*>(o)->SetActive(v);
                                             else
                                                 detail::ReportBadArg("SetActive");
                                         }});
        AddType(ti);
        return ti;
    }();
    return t;
}

// Registered at start-up so FindType("GameObject") works before any object exists.
namespace {
[[maybe_unused]] const TypeInfo* const kGameObjectType = GameObject::StaticType();
}  // namespace

}  // namespace tabby
