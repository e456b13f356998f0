// Content checks of the customization components: lists that must line up (looks and prices,
// items and prices, materials and textures), names the string tables lack, prices below 0,
// calls whose fixed argument picks an entry the target does not have, and accessory cards that
// would store under one key.
#include <map>

#include "engine/content/content_checks.h"
#include "game/core/pref_keys.h"
#include "game/customization/accessory_selection.h"
#include "game/customization/cutscene_tweener.h"
#include "game/customization/glasses_selection.h"
#include "game/customization/wearable_shop.h"

namespace tabby::game {
namespace {

// A field that is not a list counts as length 0, so comparing it with a filled list reports a
// mismatch, while two absent lists agree.
int Size(ContentCheckContext& ctx, const char* list) {
    const Json j = ctx.Field(list);
    return j.is_array() ? int(j.size()) : 0;
}

// The list that sets the count goes first, since the message is worded from it: 3 looks and 2
// prices give "_tex has 3 entries but price has 2 (one per entry of _tex)".
void RequireSameLength(ContentCheckContext& ctx, const char* a, const char* b) {
    const int na = Size(ctx, a), nb = Size(ctx, b);
    if (na != nb)
        ctx.Error(std::string(a) + " has " + std::to_string(na) + " entries but " + b + " has " + std::to_string(nb) +
                  " (one per entry of " + a + ")");
}

// Reports each bad entry with its index, so one run shows them all. A price of 0 is accepted, and
// entries that are not numbers are passed over.
void RequireNoNegative(ContentCheckContext& ctx, const char* list) {
    const Json j = ctx.Field(list);
    if (!j.is_array()) return;
    for (size_t i = 0; i < j.size(); ++i)
        if (j[i].is_number() && j[i].get<double>() < 0)
            ctx.Error(std::string(list) + "[" + std::to_string(i) + "] is " + j[i].dump() + ": a price below 0");
}

void RequireNotNegative(ContentCheckContext& ctx, const char* field) {
    if (ctx.IntField(field) < 0) ctx.Error(std::string(field) + " is below 0");
}

const ContentCheckRegistration looksCheck("characterSelectionDad", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"_lock", "_gameplayMat", "_selectionMat", "select_btn", "video_btn", "not_enough_coins",
                     "purchase_successful"});
    ctx.RequireListAtLeast("_tex", 1, "the page");
    // The page reads price with the look's number, and buy_button refuses a look beyond the end of
    // that list.
    RequireSameLength(ctx, "_tex", "price");
    RequireNoNegative(ctx, "price");
    // Names are optional, so an absent or empty list passes; once names are given, there must be
    // one per look.
    if (Size(ctx, "names") > 0) RequireSameLength(ctx, "_tex", "names");
    ctx.RequireTranslated("names");
});

const ContentCheckRegistration outfitCheck("mesh_selection", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireListAtLeast("_mats", 2, "the outfit and hair");
    ctx.RequireListAtLeast("_tex", 4, "two outfits of two textures");
});

const ContentCheckRegistration dressChangeCheck("Change_Dress_runTime", [](const Component&, ContentCheckContext& ctx) {
    // Only mom is required: Redress skips an unset character, so a level may leave player empty.
    ctx.RequireRefs({"mom"});
});

const ContentCheckRegistration materialSwapCheck("change_mat", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"mesh", "_mat"});
});

const ContentCheckRegistration dressTimerCheck("change_dress", [](const Component&, ContentCheckContext& ctx) {
    // Without a filler the countdown ends at once, and without a text its numbers are not shown;
    // timer may stay unset.
    ctx.RequireRefs({"filler", "text"});
});

// Hats_list and Glasses_list both build on WearableList.
const ContentCheckRegistration wearablesCheck("WearableList", [](const Component& c, ContentCheckContext& ctx) {
    RequireNotNegative(ctx, "catID");
    // The static_cast relies on this check being handed only components that derive from the type
    // it is registered under.
    if (static_cast<const WearableList&>(c).itemCount() == 0) ctx.Error("the list has no items");
});

const ContentCheckRegistration shopCheck("WearableShop", [](const Component& c, ContentCheckContext& ctx) {
    ctx.RequireRefs({"list", "selectButton", "buyButton", "priceBar", "lockImage"});
    RequireNoNegative(ctx, "prices");
    ctx.RequireTranslated("names");
    // An unset list is already covered by RequireRefs above, so the comparison is skipped for it.
    // RequireSameLength does not fit here because the item count belongs to another component, not
    // to a field of the shop.
    if (const WearableList* list = static_cast<const WearableShop&>(c).list.get())
        if (Size(ctx, "prices") != list->itemCount())
            ctx.Error("prices has " + std::to_string(Size(ctx, "prices")) + " entries but its " + list->kindName() +
                      " has " + std::to_string(list->itemCount()) + " items (one price per item)");
});

const ContentCheckRegistration glassesChoiceCheck("Glasses_Selection", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"player"});
    ctx.RequireListAtLeast("glasses", 1, "the choice");
});

const ContentCheckRegistration glassesShowCheck("Glasses_Selector", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireListAtLeast("glasses", 1, "the stored choice");
});

const ContentCheckRegistration cardCheck("accessory_selection", [](const Component& c, ContentCheckContext& ctx) {
    ctx.RequireRefs({"watch_video"});
    RequireNotNegative(ctx, "accessory_cat");
    RequireNotNegative(ctx, "accessory_num");
    // The two cases follow the branches of Select_button. Hair uses entries 0 and 1 of _mat but
    // only entry 0 of _tex, so lengths of 2 and 1 are right; other accessories pair the lists
    // index by index and need equal lengths.
    if (static_cast<const accessory_selection&>(c).isHair) {
        ctx.RequireListAtLeast("_mat", 2, "a hair colour (the hair, the tint)");
        ctx.RequireListAtLeast("_tex", 1, "a hair colour");
    } else {
        ctx.RequireListAtLeast("_mat", 1, "the accessory");
        RequireSameLength(ctx, "_mat", "_tex");
    }
    // HideLockedDecorations starts at child 1, so a child 0 must come before the three it hides,
    // which makes 4.
    if (c.gameObject()->transform()->childCount() < 4)
        ctx.Error("the card needs at least 4 children (children 1, 2 and 3 are its padlock, price and Buy button)");
});

// Two cards whose category and number, written one after the other, give the same key would
// share one stored unlock (category 1 number 13 and category 11 number 3).
const PackCheckRegistration cardKeysCheck(
    "accessory_selection",
    [](const Component& c) {
        // Reduces a card to its [category, number] pair. A clash shows only when cards are
        // compared, so the second function works on the collected pairs.
        auto& card = static_cast<const accessory_selection&>(c);
        return Json::array({card.accessory_cat, card.accessory_num});
    },
    [](const std::vector<PackNote>& notes, ContentReport& report) {
        // Maps a key to the first card that produced it. The stored pointers stay valid because
        // notes is not changed during the loop.
        std::map<std::string, const PackNote*> seen;
        for (const PackNote& n : notes) {
            // Built by the same function the card stores under, so a change to the key format
            // reaches this check too.
            const std::string key = PrefKeys::UnlockAccessory(n.value[0].get<int>(), n.value[1].get<int>());
            // emplace leaves an existing entry alone, so a second and a third card with one key
            // are both reported against the first.
            auto [it, fresh] = seen.emplace(key, &n);
            if (fresh) continue;
            const PackNote& first = *it->second;
            // Tells a repeated card, such as 2/5 twice, from different numbers that run together:
            // 1/13 and 11/3 both give "unlock_accessory113".
            const bool same = first.value == n.value;
            report.Add(
                n.file, n.place,
                "stores its unlock under \"" + key + "\", as " + first.file + " " + first.place + " does (" +
                    (same ? "the same category and number"
                          : "category " + n.value[0].dump() + " number " + n.value[1].dump() + " against category " +
                                first.value[0].dump() + " number " + first.value[1].dump()) +
                    "): buying one would own both");
        }
    });

const ContentCheckRegistration dogCameraCheck("customization::CutsceneTweener", [](const Component& c,
                                                                                   ContentCheckContext& ctx) {
    ctx.RequireRefs({"cameraObject"});
    const auto& spots = static_cast<const customization::CutsceneTweener&>(c).CameraTransform;
    if (spots.empty()) ctx.Error("CameraTransform has no spots (one per dog)");
    for (size_t i = 0; i < spots.size(); ++i) {
        // MoveToSpot returns early for a spot with no destination, so the index would move on
        // while the camera did not.
        if (!spots[i].endingTransform) ctx.Error("CameraTransform[" + std::to_string(i) + "] has no endingTransform");
        // A duration of exactly 0 is accepted.
        if (spots[i].tweenDuration < 0)
            ctx.Error("CameraTransform[" + std::to_string(i) + "].tweenDuration is below 0");
    }
});

const ContentCheckRegistration dogShowCheck("SelectedDogShow", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireListAtLeast("dogs", 1, "the chosen dog");
});

const ContentCheckRegistration itemShowCheck("Show_item", [](const Component&, ContentCheckContext& ctx) {
    ctx.RequireRefs({"item_toshow"});
});

// Fixed arguments of configured calls that pick what the target does not have: a pair of glasses
// outside a Glasses_Selection's list, a dog or a price below 0.
void CheckCall(const Action& a, const std::string& where, ContentCheckContext& ctx) {
    Object* target = a.target.get();
    const int* arg = std::get_if<int>(&a.arg);
    // Only a call with a target and a stored int can be judged; get_if gives null when the
    // argument holds another type.
    if (!target || !arg) return;
    const std::string call =
        where + ": " + ContentTypeName(target->GetType()) + "." + a.method + "(" + std::to_string(*arg) + ")";
    // The cast confirms the target's type, as the method name alone does not prove it. With 3
    // pairs of glasses, 0 to 2 pass while -1 and 3 are reported.
    if (a.method == "Click_band")
        if (auto* g = dynamic_cast<Glasses_Selection*>(target); g && (*arg < 0 || *arg >= int(g->glasses.size())))
            ctx.Error(call + " picks glasses the choice does not have (it has " + std::to_string(g->glasses.size()) +
                      ")");
    // Matched by method name alone, whatever the target's type; only the lower bound is checked.
    if (*arg < 0 && (a.method == "dog_sel" || a.method == "Buy_item"))
        ctx.Error(call + ": " + (a.method == "dog_sel" ? "a dog below 0" : "a price below 0"));
}

// Finds the call lists through the component's type information, so a component needs no check of
// its own for its configured calls to be examined.
const ContentCheckRegistration callArgumentsCheck("Behaviour", [](const Component& c, ContentCheckContext& ctx) {
    c.GetType()->ForEachField([&](const FieldInfo& f) {
        // Comparing ops establishes that the field is an ActionList, which the cast below depends
        // on.
        if (f.ops != OpsOf<ActionList>()) return;
        // The const_cast serves only to locate the field; the list is then read through a const
        // pointer.
        const auto* list = static_cast<const ActionList*>(f.at(const_cast<Component*>(&c)));
        for (size_t i = 0; i < list->calls.size(); ++i)
            CheckCall(list->calls[i], f.name + "[" + std::to_string(i) + "]", ctx);
    });
});

}  // namespace
}  // namespace tabby::game
