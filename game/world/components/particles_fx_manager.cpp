/*
 * Shares one manager through instance_, claimed in Awake and released in OnDestroy. ShowPFX
 * switches on one entry of PFX and schedules HideAll, which clears the whole list.
 */
#include "game/world/components/particles_fx_manager.h"

#include "engine/core/find_or_create.h"
#include "engine/core/log.h"
#include "game/world/components/internal/contacts.h"

namespace tabby::game {

ParticlesFX_Manager* ParticlesFX_Manager::Instance() { return FindOrCreateInstance(instance_, "ParticlesFX_Manager"); }

void ParticlesFX_Manager::Awake() { instance_.Claim(this, InstanceLifetime::WithScene); }

void ParticlesFX_Manager::OnDestroy() { instance_.Release(this); }

void ParticlesFX_Manager::Start() { HideAll(); }

void ParticlesFX_Manager::HideAll() { SetAllActive(PFX, false); }

void ParticlesFX_Manager::ShowPFX(int index) {
    // The test is made on the signed value, because -1 cast to size_t would become a huge index.
    if (index < 0 || index >= int(PFX.size())) {
        LogError("ParticlesFX_Manager: no effect number " + std::to_string(index));
        return;
    }
    if (PFX[size_t(index)]) PFX[size_t(index)]->SetActive(true);
    // The timer is not tied to index: with effects shown at 0 s and 3 s, the first call's HideAll
    // switches both off at 5 s.
    Invoke([this] { HideAll(); }, kShowSeconds, /*realTime=*/true);
}

}  // namespace tabby::game
