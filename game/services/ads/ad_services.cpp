/*
 * Holds one process-wide service pointer in an atomic, so installing and reading it take no lock.
 */
#include "game/services/ads/ad_services.h"

#include <atomic>

namespace tabby::game {

namespace {
std::atomic<AdService*> installed{nullptr};
}

AdService* AdServices::Install(AdService* service) { return installed.exchange(service); }

AdService* AdServices::Current() { return installed.load(); }

}  // namespace tabby::game
