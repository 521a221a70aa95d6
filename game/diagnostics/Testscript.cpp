/*
 * Lays out a row of pieces along z, moves it towards +z each frame, adds pieces at the far end and
 * removes them at the near end. The list is kept in row order, nearest first, and both the placing
 * of a new piece and the removal depend on that order.
 */
#include "game/diagnostics/Testscript.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

namespace tovrin {
namespace {

struct TestscriptTuning {
    float xCurvature = 35;
    float yCurvature = 0;
    int startPieces = 6;
    float pieceLength = 16;  // each piece starts this far behind the one before
    float speed = 10;        // units per second towards +z
    float dropBeyondZ = 16;
    double spawnsPerFixedSecond = 0.6;
    int templatesUsed = 7;
};
constexpr TestscriptTuning kTuning{};

}  // namespace

void Testscript::Start() {
    engine::Shader::SetGlobalFloat("_XCurvature", kTuning.xCurvature);
    engine::Shader::SetGlobalFloat("_YCurvature", kTuning.yCurvature);
    for (int i = 0; i < kTuning.startPieces; ++i) {
        engine::GameObject* original = RandomTemplate();
        if (!original) return;
        // The row runs away from the origin: six pieces at z 0, -16, -32 and so on to -80.
        const engine::Vector3 at(0, 0, -kTuning.pieceLength * static_cast<float>(i));
        spawned.push_back(engine::Instantiate(original, at, engine::Quaternion::identity()));
    }
}

void Testscript::Update() {
    const float step = kTuning.speed * engine::Time::deltaTime();
    for (const auto& piece : spawned) {
        if (engine::GameObject* g = piece.get()) {
            engine::Vector3 p = g->transform()->position();
            p.z += step;
            g->transform()->position(p);
        }
    }
    // Rounding makes the first piece due at fixed time 0, the second from about 0.83 s, the third
    // from 2.5 s, then one about every 1.67 s. The count goes up even when no piece could be
    // placed, so a due time is used once.
    if (std::lround(engine::Time::fixedTime() * kTuning.spawnsPerFixedSecond) == spawnCount) {
        SpawnPiece();
        ++spawnCount;
    }
    if (!spawned.empty()) {
        engine::GameObject* front = spawned.front().get();
        // One entry at most leaves per frame. An entry whose object is already gone is erased too,
        // or it would block the front of the list and the pieces behind it would stay.
        if (!front || front->transform()->position().z > kTuning.dropBeyondZ) {
            spawned.erase(spawned.begin());
            if (front) engine::Destroy(front);
        }
    }
}

void Testscript::SpawnPiece() {
    engine::GameObject* original = RandomTemplate();
    if (!original) return;
    engine::Vector3 at(0, 0, 0);
    if (!spawned.empty()) {
        // Measured from the last piece's present place, so the row has no gap: a last piece at -70
        // puts the new one at -86. With no last piece it goes to the origin.
        if (const engine::GameObject* last = spawned.back().get()) at.z = last->transform()->position().z - kTuning.pieceLength;
    }
    spawned.push_back(engine::Instantiate(original, at, engine::Quaternion::identity()));
}

engine::GameObject* Testscript::RandomTemplate() {
    // With 10 templates 7 can be picked, with 3 all of them; 0 returns early, so the range below
    // is never empty.
    const int usable = std::min<int>(kTuning.templatesUsed, static_cast<int>(templates.size()));
    if (usable <= 0) {
        if (noTemplatesLog.First()) engine::Debug::WarnFor(*this, "has no templates; places no pieces");
        return nullptr;
    }
    return templates[static_cast<std::size_t>(engine::Random::Range(0, usable))].get();
}

}  // namespace tovrin
