/*
 * Turns calls and the back key into things a test can read back: fields, a stored preference, log
 * lines and an analytics event. Bump leaves a trace in each of these, while Add changes the count
 * alone.
 */
#include "counter.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/service_slot.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "engine/services/analytics_service.h"

namespace tabby::test {

void Counter::Update() {
    elapsed += Time::deltaTime();
    if (Input::GetKeyDown(KeyCode::Escape)) Log("Counter: back key");
}

void Counter::Bump() {
    ++count;
    Prefs::SetInt("bumps", count);
    Log("Counter: bumped to " + std::to_string(count));
    if (auto* a = ServiceSlot<AnalyticsService>::Current()) a->LogEvent("Counter_Bumped");
}

void Counter::Add(int n) { count += n; }
void Counter::SetLabel(std::string s) { label = std::move(s); }
void Counter::ShowPanel(bool on) {
    if (panel) panel->SetActive(on);
}

}  // namespace tabby::test
