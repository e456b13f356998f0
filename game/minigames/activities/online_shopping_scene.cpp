/*
 * Runs the purchase flow around two values: item_count, the chosen item, and money, what is left.
 * select_item() sets the choice, then buy_button() checks the money and the item, disables the
 * item's buttons and charges 10. While money remains, wait1() returns to the shop; otherwise
 * StartClosing() and wait() end the level. The interactable flag of an item's button doubles as
 * the record that it was bought.
 */
#include "game/minigames/activities/online_shopping_scene.h"

#include "engine/ui/button.h"
#include "game/level/gameplay_script_handler.h"
#include "game/level/switch_objects.h"

namespace tabby::game {

namespace {
Button* ItemButton(Image* image) { return image ? image->gameObject()->GetComponent<Button>() : nullptr; }
Button* ItemChildButton(Image* image) {
    if (!image || image->transform()->childCount() == 0) return nullptr;
    return image->transform()->GetChild(0)->gameObject()->GetComponent<Button>();
}
}  // namespace

void online_shopping_scene::CheckRules(ContentRules& r) const {
    r.NotEmpty(items.size(), "items");
    r.Require(bool(item), "item");
    r.Require(bool(purchase_screen), "purchase_screen");
    r.Require(bool(purchased), "purchased");
    r.Require(bool(out_of_balance), "out_of_balance");
    r.Require(bool(shopping_screen), "shopping_screen");
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && !ItemButton(items[i].get()))
            r.Problem("items[" + std::to_string(i) + "] has no Button on its object");
}

void online_shopping_scene::Awake() { LogContentRules(*this); }

void online_shopping_scene::OnEnable() {
    closing_ = false;  // a closing wait cut short by a deactivation may run again
    SetActiveIfSet(shopping_screen, true);
}

// Refusing a bad index or an empty slot here lets buy_button() index items without a check of its
// own.
bool online_shopping_scene::Buyable(int i) const {
    if (i < 0 || i >= int(items.size()) || !items[size_t(i)]) return false;
    Button* b = ItemButton(items[size_t(i)].get());
    return !b || b->interactable;
}

void online_shopping_scene::select_item(int i) {
    if (i < 0 || i >= int(items.size()) || !items[size_t(i)]) return;
    if (item)
        if (auto* picture = item->GetComponent<Image>()) picture->sprite = items[size_t(i)]->sprite;
    SetActiveIfSet(purchase_screen, true);
    item_count = i;
}

void online_shopping_scene::back() {
    SetActiveIfSet(purchase_screen, false);
    SetActiveIfSet(purchased, false);
}

void online_shopping_scene::buy_button() {
    // Money is tested before the item, so an empty budget leads to the closing even when the
    // chosen item is already bought.
    if (money <= 0) {
        SetActiveIfSet(out_of_balance, true);
        StartClosing();
        return;
    }
    if (!Buyable(item_count)) return;
    Image* chosen = items[size_t(item_count)].get();
    if (Button* b = ItemButton(chosen)) b->interactable = false;
    if (Button* b = ItemChildButton(chosen)) b->interactable = false;
    SetActiveIfSet(purchased, true);
    // Starting from 20, the first purchase leaves 10 and the labels show 10$ and 1; the second
    // leaves 0 and starts the closing.
    money -= 10;
    if (money_count) money_count->text = std::to_string(money) + "$";
    if (items_count) items_count->text = std::to_string(money / 10);
    if (money > 0)
        StartRoutine(wait1());
    else
        StartClosing();
}

// Both the last purchase and a tap without money come through here, and closing_ keeps a second
// wait() from completing the level again.
void online_shopping_scene::StartClosing() {
    if (closing_) return;
    closing_ = true;
    StartRoutine(wait());
}

// The offer to buy more appears 1 s after the purchase and stays for 2 s before the panels close.
Routine online_shopping_scene::wait1() {
    co_await WaitSeconds(1);
    SetActiveIfSet(buy_more, true);
    co_await WaitSeconds(2);
    SetActiveIfSet(purchased, false);
    SetActiveIfSet(purchase_screen, false);
    SetActiveIfSet(buy_more, false);
}

// The first second leaves the purchased panel up after the last purchase before the out-of-balance
// panel replaces it.
Routine online_shopping_scene::wait() {
    co_await WaitSeconds(1);
    SetActiveIfSet(out_of_balance, true);
    SetActiveIfSet(purchased, false);
    co_await WaitSeconds(1);
    if (auto* c = Gameplay_Script_Handler::gsh.get()) c->level_complete_dailoug(0);
}

}  // namespace tabby::game
