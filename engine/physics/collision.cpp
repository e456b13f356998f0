/*
 * Looks up contacts and the other object's tag and name by reference, with static objects standing
 * in when there is nothing to refer to.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"

namespace tabby {

namespace {
const std::string kEmpty;
}

const ContactPoint& Collision::GetContact(int i) const {
    static const ContactPoint none;
    if (i < 0 || i >= int(contacts.size())) return none;
    return contacts[size_t(i)];
}

const std::string& Collision::tag() const { return gameObject ? gameObject->tag() : kEmpty; }
const std::string& Collision::name() const { return gameObject ? gameObject->name() : kEmpty; }

}  // namespace tabby
