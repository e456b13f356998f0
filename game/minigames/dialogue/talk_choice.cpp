/*
 * Keeps the pick in prefs, where a value can outlast the run that wrote it, and uses a
 * process-wide flag so that stale values are cleared at most once per run.
 */
#include "game/minigames/dialogue/talk_choice.h"

#include "engine/prefs/prefs.h"
#include "game/core/pref_keys.h"

namespace tabby::game {

namespace {
bool g_talkChoiceClearedThisRun = false;
}

bool TalkChoice::Picked() { return Prefs::GetInt(PrefKeys::OptionSelected, 0) == 1; }

void TalkChoice::Pick(int option) {
    g_talkChoiceClearedThisRun = true;  // a pick of this run is never cleared as stale
    Prefs::SetInt(PrefKeys::OptionSelected, 1);
    Prefs::SetInt(PrefKeys::Option, option);
}

void TalkChoice::ClearOnceThisRun() {
    if (g_talkChoiceClearedThisRun) return;
    g_talkChoiceClearedThisRun = true;
    Clear();
}

// The option number stays stored; Picked() does not read it.
void TalkChoice::Clear() { Prefs::SetInt(PrefKeys::OptionSelected, 0); }

void TalkChoice::NewRun() { g_talkChoiceClearedThisRun = false; }

}  // namespace tabby::game
