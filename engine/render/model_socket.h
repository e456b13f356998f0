// ModelSocket: keeps its object on a node of a model (a joint or a socket of a character: a hat
// on "head_socket", glasses on "face_socket"), following the node's animation every frame. The
// object takes the node's position and rotation; its own scale stays.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/render/model_renderer.h"

namespace tabby {

class ModelSocket : public Behaviour {
public:
    Ref<ModelRenderer> target;  // empty: the nearest ModelRenderer above this object
    std::string nodeName;       // the model's node to follow

    void LateUpdate() override;

    TABBY_COMPONENT(ModelSocket, FIELDS(target, nodeName))
};

}  // namespace tabby
