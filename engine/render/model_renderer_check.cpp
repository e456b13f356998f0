// The content checker's look at model renderers: the file must load without problems and hold
// the node, the slot materials and the clips the scene asks of it.
#include <algorithm>

#include "engine/content/content_checks.h"
#include "engine/core/game_object.h"
#include "engine/model/model_library.h"
#include "engine/render/model_renderer.h"

namespace tabby {

namespace {

void CheckModelRenderer(const Component& c, ContentCheckContext& ctx) {
    const auto& r = static_cast<const ModelRenderer&>(c);
    if (r.model.empty()) return ctx.Error("model: no model file is named");
    const ModelLibrary::Entry& e = ModelLibrary::Get(r.model);
    if (!e.model) return ctx.Error("model " + r.model + ": " + e.error);
    for (const std::string& p : e.problems) ctx.Error("model " + r.model + ": " + p);
    const ModelData& d = *e.model;
    if (!r.node.empty() && d.FindNode(r.node) < 0) ctx.Error("model " + r.model + " has no node '" + r.node + "'");
    for (size_t i = 0; i < r.slots.size(); ++i)
        if (d.FindMaterial(r.slots[i]) < 0)
            ctx.Error("model " + r.model + " has no material '" + r.slots[i] + "' (slots[" + std::to_string(i) + "])");
    if (r.materials.size() > r.slots.size())
        ctx.Error("materials has " + std::to_string(r.materials.size()) + " entries but slots names only " +
                  std::to_string(r.slots.size()) + " model materials to replace");
    if (d.clips.empty()) return;  // a model without clips is drawn as placed
    const Animator* a = r.animator ? r.animator.get() : c.gameObject()->GetComponentInParent<Animator>();
    if (!a) return;
    for (const AnimatorMotion& m : a->motions)
        if (!d.FindClip(m.clip))
            ctx.Error("model " + r.model + " has no clip '" + m.clip + "' for the animator state '" + m.state + "'");
}

const ContentCheckRegistration kCheck("ModelRenderer", CheckModelRenderer, ContentCheckKind::Files);

}  // namespace

}  // namespace tabby
