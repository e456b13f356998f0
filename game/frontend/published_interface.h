// PublishedInterface<I>: one behaviour published under an interface I that other modules
// reach without knowing its type (the menu asks the hourly clock for its time left, the
// bonuses pay into the wallet). The reference reads as empty once the behaviour's object is
// destroyed, so a caller never reaches a removed one.
#pragma once
#include <string>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace tabby::game {

template <class I>
class PublishedInterface {
public:
    // Publishes `b` (a behaviour that implements I; null withdraws it).
    static void Publish(Behaviour* b) {
        if (b && !dynamic_cast<I*>(b)) {
            LogError(b->name() + " does not implement " + typeid(I).name() + "; not published");
            return;
        }
        slot() = Ref<Behaviour>(b);
    }
    // Withdraws `b` if it is the one published.
    static void Withdraw(const Behaviour* b) {
        if (slot().get() == b) slot() = nullptr;
    }
    // The published behaviour as I, or null when none is published or it is gone.
    static I* Current() { return dynamic_cast<I*>(slot().get()); }

private:
    static Ref<Behaviour>& slot() {
        static Ref<Behaviour> r;
        return r;
    }
};

}  // namespace tabby::game
