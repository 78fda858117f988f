#pragma once

#include "engine/ui/graphics.h"

namespace Vantor {

/// One step of the first level's lesson.
struct TutorialData {
    Handle<Object> tutorialPanel; ///< Carries a `TutorialPanel`.
    std::string TutDiscription;
    Handle<Object> continueBtn; ///< Taken from the panel when the step is shown.
    std::string saveKey;
};

class TutorialPanel final : public Component {
public:
    Handle<Text> Discription;
    Handle<Object> continueBtn;
    Handle<Object> nextTutorial;

    /// Moves on to step `no`. The routine is this panel's own, so it stops when the panel is hidden.
    void ContinueCall(int no);

    /// Ends the lesson.
    void completeCall();
};

} // namespace Vantor
