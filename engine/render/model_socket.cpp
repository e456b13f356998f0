/*
 * Each LateUpdate() asks the model for the node's object-space matrix, takes it to world space and
 * copies position and rotation.
 */
#include "engine/render/model_socket.h"

#include "engine/core/game_object.h"

namespace tabby {

void ModelSocket::LateUpdate() {
    ModelRenderer* m = target ? target.get() : nullptr;
    if (!m && transform()->parent()) m = transform()->parent()->gameObject()->GetComponentInParent<ModelRenderer>();
    Mat4 local;
    if (!m || !m->NodeMatrix(nodeName, local)) return;
    Mat4 world = m->transform()->localToWorldMatrix() * local;
    transform()->setPosition(Vec3(world[3]));
    // Normalising the axes strips scale, since quat_cast expects a pure rotation.
    Vec3 x = glm::normalize(Vec3(world[0])), y = glm::normalize(Vec3(world[1])), z = glm::normalize(Vec3(world[2]));
    transform()->setRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

}  // namespace tabby
