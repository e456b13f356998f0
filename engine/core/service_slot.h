// ServiceSlot<T>: the one way to install a process-wide service. Each service interface T
// (PrefStore, DeviceBackend, AdService, AnalyticsService, ...) has one slot. Nothing is owned:
// the installer keeps the service alive while it is installed, and the code that uses it asks
// for the current one and copes with its absence.
//
//   SqlitePrefStore store(path);
//   ServiceSlot<PrefStore>::Install(&store);      // start-up; Install(nullptr) uninstalls
//   AdService* ads = ServiceSlot<AdService>::Current();  // null when none is installed
//
//   MemoryPrefStore prefs;                        // a test: installed for the scope, then the
//   ServiceSlot<PrefStore>::Scope use(&prefs);    // one installed before is put back
//
// The slot may be read from any thread (the advertising service reads it from its own).
#pragma once
#include <atomic>

namespace tabby {

template <class T>
class ServiceSlot {
public:
    ServiceSlot() = delete;

    // Installs `service` (null uninstalls) and returns the one installed before.
    static T* Install(T* service) { return slot_.exchange(service, std::memory_order_acq_rel); }
    // Uninstalls `service` only if it is the one installed (a service going away withdraws
    // itself, so the slot never points at a destroyed object). True when it was installed.
    static bool Withdraw(T* service) {
        return service && slot_.compare_exchange_strong(service, nullptr, std::memory_order_acq_rel);
    }
    // The installed service, or null.
    static T* Current() { return slot_.load(std::memory_order_acquire); }

    // Installs a service for the life of a scope, then puts back the one installed before.
    class Scope {
    public:
        explicit Scope(T* service) : previous_(Install(service)) {}
        ~Scope() { Install(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* previous_;
    };

private:
    static inline std::atomic<T*> slot_{nullptr};
};

}  // namespace tabby
