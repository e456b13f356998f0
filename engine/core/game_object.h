// GameObject: a named node of the scene with a tag, a layer, an own active flag, a transform
// (always its first component) and an ordered list of components.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/fwd.h"
#include "engine/core/transform.h"

namespace tabby {

class GameObject : public Object {
public:
    // A free-standing, inert object; worlds make live ones (World::CreateObject).
    GameObject();
    ~GameObject() override;

    Transform* transform() const { return transform_; }
    World* world() const { return world_; }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int l) { layer_ = l; }
    // The scene the object belongs to (a root's scene; children share their root's).
    int sceneHandle() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Activating walks the subtree in order (Awake/OnEnable); deactivating runs OnDisable and
    // stops the routines of every object that leaves the hierarchy's active state.
    void SetActive(bool active);

    // Adds a component of type T (Awake/OnEnable at once when the object is active).
    template <class T>
    T* AddComponent() {
        return static_cast<T*>(AddComponentOfType(T::StaticType(), std::make_unique<T>()));
    }
    Component* AddComponentByType(const TypeInfo* t);

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(GetComponentOfType(T::StaticType()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (c->GetType()->IsA(T::StaticType()) && !c->IsDestroyPending()) out.push_back(static_cast<T*>(c.get()));
        return out;
    }
    // First T on this object or any descendant (includeInactive: also inactive descendants).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(GetComponentInChildrenOfType(T::StaticType(), includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Component*> raw;
        CollectInChildren(T::StaticType(), includeInactive, raw);
        std::vector<T*> out;
        for (auto* c : raw) out.push_back(static_cast<T*>(c));
        return out;
    }
    // First T on this object or any ancestor.
    template <class T>
    T* GetComponentInParent() const {
        return static_cast<T*>(GetComponentInParentOfType(T::StaticType()));
    }

    Component* GetComponentOfType(const TypeInfo* t) const;
    Component* GetComponentInChildrenOfType(const TypeInfo* t, bool includeInactive) const;
    Component* GetComponentInParentOfType(const TypeInfo* t) const;
    void CollectInChildren(const TypeInfo* t, bool includeInactive, std::vector<Component*>& out) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    static const TypeInfo* StaticType();
    const TypeInfo* GetType() const override { return StaticType(); }

private:
    friend class World;
    friend class Transform;
    Component* AddComponentOfType(const TypeInfo* t, std::unique_ptr<Component> c);

    World* world_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int scene_ = 0;              // scene handle of a root object
    bool pendingBatch_ = false;  // made in an open batch; activated when it closes
    size_t index_ = 0;           // place in the world's object list
};

template <class T>
T* Component::GetComponent() const {
    return gameObject()->GetComponent<T>();
}

}  // namespace tabby
