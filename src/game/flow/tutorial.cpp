/*
 * Walks the player through tutorial steps in order, sharing one index between the manager and the
 * preferences. A panel's continue button asks the manager for a step, which hides the previous
 * one, waits, shows the new one and stores the advanced index.
 */
#include "core/numbers.h"
#include "game/flow/cues.h"
#include "game/flow/display.h"
#include "game/flow/game_manager.h"
#include "game/flow/progress_keys.h"
#include "game/flow/reports.h"

namespace Vantor {

Routine GameManager::TutorailCall(int tutorialNO) {
    const auto hasNextStep = [this] { return CurrentTutNo >= 0 && CurrentTutNo < std::ssize(tutorialDatas); };
    if (tutorialNO != CurrentTutNo || !hasNextStep()) co_return;

    if (CurrentTutNo > 0) {
        const TutorialData& previous = tutorialDatas[CurrentTutNo - 1];
        HideAll({previous.tutorialPanel, previous.continueBtn});
        co_await GameSeconds(1);
        // The index can move while the routine waits, so its range is tested again before it is
        // used to read a step.
        if (!hasNextStep()) co_return;
    }

    TutorialData& step = tutorialDatas[CurrentTutNo];
    const Handle<TutorialPanel> panel = step.tutorialPanel->Get<TutorialPanel>();
    step.continueBtn = panel->continueBtn;
    ShowAll({step.tutorialPanel, step.continueBtn});
    panel->Discription->text = step.TutDiscription;

    // The index advances once the step is on screen, so a repeated call with the same number is
    // then ignored.
    GetApp().prefs.SetInt(ProgressKey::Tutorial, ++CurrentTutNo);
    GetApp().prefs.Save();
}

void TutorialPanel::ContinueCall(int no) {
    PlayClickWithoutVibration(GetApp());
    if (auto* game = GameManager::Instance(GetApp())) Start(game->TutorailCall(no));
}

void TutorialPanel::completeCall() {
    App& app = GetApp();
    PlayClickWithoutVibration(app);
    app.prefs.SetInt(ProgressKey::Tutorial, SaturatingAdd(app.prefs.GetInt(ProgressKey::Tutorial), 1));
    app.prefs.Save();
    ReportBallCountUnderstood(app);
    GetObject().Hide();
}

} // namespace Vantor
