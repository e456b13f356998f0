// change_dress: a visible ten-step countdown (a changing-room timer). Each time its object
// becomes active it shows `timer`, then once per second of game time lowers the filler's fill by
// 0.1 and shows the count (10, 9, ... 1), stopping when the fill is empty. The count and fill
// are not reset: a second activation on an empty filler stops at once.
//
// Designer-set fields: timer (object), filler (image with a fill amount), text.
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tabby::game {

class change_dress : public Behaviour {
public:
    Ref<GameObject> timer;
    Ref<Image> filler;
    Ref<Text> text;
    int count = 10;  // the next number shown

    void OnEnable() override;

    TABBY_COMPONENT(change_dress, FIELDS(timer, filler, text, count))

private:
    Routine CountDown();
};

}  // namespace tabby::game
