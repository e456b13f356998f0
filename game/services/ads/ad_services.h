// AdServices: which advertising service the game's ad code talks to. The app installs the
// SimulatedAdService that ships with the game (or a real network's adapter); the headless
// runner and tests install their own. Nothing is owned: the installer keeps the service alive
// for as long as it is installed. With none installed, the ad code logs an error and serves no ad.
#pragma once
#include "engine/services/ad_service.h"

namespace tabby::game {

class AdServices {
public:
    // Installs `service` (null uninstalls). Returns the service installed before.
    static AdService* Install(AdService* service);
    // The installed service, or null.
    static AdService* Current();
};

// Installs a service for the lifetime of a scope (tests, the headless runner).
class ScopedAdService {
public:
    explicit ScopedAdService(AdService* service) : previous_(AdServices::Install(service)) {}
    ~ScopedAdService() { AdServices::Install(previous_); }
    ScopedAdService(const ScopedAdService&) = delete;
    ScopedAdService& operator=(const ScopedAdService&) = delete;

private:
    AdService* previous_;
};

}  // namespace tabby::game
