#pragma once
// The game scene's missions: a mission manager beside the run manager, arming the game's
// current mission set (data/missions.json, or the file --missions names) at every run start.

namespace tovrin::scenes {

void BuildMissions();

}  // namespace tovrin::scenes
