// AnalyticsServices: which analytics service the game's events go to. The app installs the
// LocalAnalyticsLog that ships with the game; the headless runner and tests install a
// RecordingAnalytics. Nothing is owned: the installer keeps the service alive while installed.
// With none installed, events are dropped with one warning line (the first time only).
#pragma once
#include "engine/services/analytics_service.h"

namespace tabby::game {

class AnalyticsServices {
public:
    // Installs `service` (null uninstalls). Returns the service installed before.
    static AnalyticsService* Install(AnalyticsService* service);
    // The installed service, or null.
    static AnalyticsService* Current();
};

// Installs a service for the lifetime of a scope (tests, the headless runner).
class ScopedAnalyticsService {
public:
    explicit ScopedAnalyticsService(AnalyticsService* service) : previous_(AnalyticsServices::Install(service)) {}
    ~ScopedAnalyticsService() { AnalyticsServices::Install(previous_); }
    ScopedAnalyticsService(const ScopedAnalyticsService&) = delete;
    ScopedAnalyticsService& operator=(const ScopedAnalyticsService&) = delete;

private:
    AnalyticsService* previous_;
};

}  // namespace tabby::game
