// The school activities are tested inside the gameplay scene of the level fixture: level 1 is
// started (objective OK, controls back) and the activity is built under its level object, so
// its results reach the controller as in the game. Objects are made with Make(); buttons are
// pressed through their own bound calls. The pack's string tables are loaded, in English.
#pragma once
#include <string>
#include <vector>

#include "../../level/level_fixture.h"
#include "engine/content/content_pack.h"
#include "engine/core/localization.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace tabby::game::testing {

class QuizTest : public LevelTest {
protected:
    QuizTest() {
        Random::InitState(11);
        LoadPackStrings();
        wallet = MakeWallet(1000);
        LoadAndStart();
        level = LevelObject(1);
    }

    ~QuizTest() override { Localization::Reset(); }

    static void LoadPackStrings() {
        ContentPack pack;
        ContentReport report;
        std::vector<StringTable> tables;
        pack.Open(std::string(TABBY_SOURCE_DIR) + "/content", report);
        pack.LoadStringTables(tables, report);
        ASSERT_TRUE(report.ok()) << report.ToString();
        Localization::SetTables(std::move(tables));
        Localization::SetLanguage(0);
    }

    // A new object under `parent` (the level object when none).
    GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
        auto* go = world.CreateObject(name, (parent ? parent : level)->transform());
        go->SetActive(active);
        return go;
    }
    Text* Label(const std::string& name, GameObject* parent = nullptr) {
        return Make(name, parent)->AddComponent<Text>();
    }
    // A button with a label on its first child.
    Button* MakeButton(const std::string& name, GameObject* parent = nullptr) {
        auto* b = Make(name, parent);
        b->AddComponent<RectTransform>();
        b->AddComponent<Image>();
        Label("Label", b);
        return b->AddComponent<Button>();
    }
    bool Shown(const Ref<GameObject>& o) const { return o && o->activeSelf(); }
    bool CompleteShown() const { return Controller()->level_complete->activeSelf(); }
    bool FailShown() const { return Controller()->level_fail->activeSelf(); }
    int Balance() const { return Prefs::GetInt(PrefKeys::TotalCoinsEarned); }

    MyStoreHandler* wallet = nullptr;
    GameObject* level = nullptr;
};

}  // namespace tabby::game::testing
