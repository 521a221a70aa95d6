#pragma once
// What a ground tile, a ground block and a roadside prop share: each placement of the piece
// reports the runner's entry to its row once, however often the runner's collider comes in.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
class Collider;
}

namespace tovrin {

class RowPiece : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    // Scene value: the piece's length along the run, in world units.
    float length = 0;
    // The piece's local z at the runner's last entry.
    float entryZ = 0;
    // The piece's local z when it last reported an entry; far from any real place at first.
    float recycledAtZ = -107576;

protected:
    // Tells the row that the runner came in; the row may move other pieces.
    virtual void ReportEntry() = 0;
    // A row's missing look-up is told once per piece, not at every entry.
    bool missingMoverLogged = false;
};

// Puts `previous` `k` lengths of `entered` ahead of it, in the entered piece's x and y, and
// makes `entered` the next to move. A missing previous piece (an unset scene value) is
// logged once and the move skipped; the entered piece still becomes the next.
template <class Piece>
void LeapfrogAhead(engine::Ref<Piece>& previous, Piece& entered, float k, bool& missingLogged, const char* row) {
    if (Piece* moved = previous.get()) {
        const engine::Vector3 at = entered.transform()->position();
        moved->transform()->position({at.x, at.y, at.z + entered.length * k});
    } else if (!missingLogged) {
        missingLogged = true;
        engine::Debug::LogWarning(std::string(row) + " on '" + entered.gameObject()->name() +
                                  "': no previous piece to move ahead; this entry moves nothing");
    }
    previous = &entered;
}

}  // namespace tovrin
