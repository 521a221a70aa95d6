#pragma once
// The in-run button that wins the level at once; the escape run shows it when its distance
// has been reached, and the end of the run hides it again.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/core/GameManagerListeners.h"

namespace tovrin {

class GameManager;

class CompleteLevelButton : public engine::Component, public IRunEndedListener {
public:
    // Takes the run manager on "GameController" and listens for the run's end.
    void Start() override;

    void onClick();
    void OnRunEnded() override;

    // State.
    engine::Ref<GameManager> mGameManager;

private:
    engine::LogOnce missingLog;
};

}  // namespace tovrin
