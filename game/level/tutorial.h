// tutorial: a panel shown on the first start only. On its first frame, if "tutorial" followed
// by `tut_index` is stored as anything but 0 it switches itself off; otherwise it stores 1
// there and stays.
//
// Designer-set fields:
//   tut_index  which tutorial this is (its key "tutorial" + tut_index)
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class tutorial : public Behaviour {
public:
    int tut_index = 0;

    void Start() override;

    TABBY_COMPONENT(tutorial, FIELDS(tut_index))
};

}  // namespace tabby::game
