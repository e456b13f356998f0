// coins_handler: the coin reward panel. It pays into the stored "total_coins" (+100 for its
// reward, +500 or a doubling for its rewarded videos) and counts the balance up in the text on
// its object's child 0. The panel created last is the one kept.
//
// Designer-set fields:
//   coins_Anim   coin animation shown by Coins_anim()
//   wait         real seconds before the count-up starts
#pragma once
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tabby::game {

class coins_handler : public Behaviour {
public:
    static inline Ref<coins_handler> _instance;
    Ref<GameObject> coins_Anim;
    bool is_2xCoins = false;  // the pending rewarded video doubles
    float wait = 0;

    void Coins_anim();
    void Update_coins();
    void Watch_video_to_get_coins();
    void Watch_video_to_get_2xcoins();
    void RewardedVideoComplete();
    // Starts the count-up (a running one is replaced).
    void StartCoinsAddition();

    void Awake() override;
    void OnEnable() override;

    TABBY_COMPONENT(coins_handler, FIELDS(coins_Anim, is_2xCoins, wait),
                    METHODS(Coins_anim, Update_coins, Watch_video_to_get_coins, Watch_video_to_get_2xcoins,
                            RewardedVideoComplete))

    Routine Coins_addition();

private:
    RoutineHandle countUp_;
};

}  // namespace tabby::game
