/*
 * Keeps one process-wide pointer in an atomic, so each swap hands back exactly the pointer it
 * replaced.
 */
#include "game/services/analytics/analytics_services.h"

#include <atomic>

namespace tabby::game {

namespace {
std::atomic<AnalyticsService*> installed{nullptr};
}

AnalyticsService* AnalyticsServices::Install(AnalyticsService* service) { return installed.exchange(service); }

AnalyticsService* AnalyticsServices::Current() { return installed.load(); }

}  // namespace tabby::game
