/*
 * Starts a coroutine whose loop is driven by the filler's fill, not by count; without a filler no
 * number is shown.
 */
#include "game/customization/change_dress.h"

namespace tabby::game {

void change_dress::OnEnable() {
    if (timer) timer->SetActive(true);
    StartRoutine(CountDown());
}

Routine change_dress::CountDown() {
    while (filler && filler->fillAmount != 0) {
        filler->SetFillAmount(filler->fillAmount - 0.1f);
        if (text) text->text = std::to_string(count);
        --count;
        co_await WaitSeconds(1);
    }
}

}  // namespace tabby::game
