// controlHub: the input values of a vehicle controller (throttle, steering, mass shift, brakes,
// restart requests, stunt and crash state), kept for the vehicles that read them. Nothing in
// the game reads or writes it today.
#pragma once
#include "engine/core/component.h"

namespace tabby::game {

class controlHub : public Behaviour {
public:
    float Vertical = 0;
    float Horizontal = 0;
    float VerticalMassShift = 0;
    float HorizontalMassShift = 0;
    bool ESPMode = false;
    bool rearBrakeOn = false;
    bool restartBike = false;
    bool fullRestartBike = false;
    bool reverse = false;
    bool inStunt = false;
    float bikeSpeed = 0;
    bool crashed = false;

    TABBY_COMPONENT(controlHub, FIELDS(Vertical, Horizontal, VerticalMassShift, HorizontalMassShift, ESPMode,
                                       rearBrakeOn, restartBike, fullRestartBike, reverse, inStunt, bikeSpeed, crashed))
};

}  // namespace tabby::game
