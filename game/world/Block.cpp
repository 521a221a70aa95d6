/*
 * Passes a block's entry up to the BlockMover found among its parents, which hands the move to
 * LeapfrogAhead.
 */
#include "game/world/Block.h"

namespace tovrin {

void Block::ReportEntry() {
    BlockMover* mover = GetComponentInParent<BlockMover>();
    if (!mover) {
        if (!missingMoverLogged) {
            missingMoverLogged = true;
            engine::Debug::LogWarning("Block '" + gameObject()->name() + "': no BlockMover above it; nothing moves");
        }
        return;
    }
    mover->MoveBlockAhead(*this);
}

void BlockMover::MoveBlockAhead(Block& entered) {
    // The block left behind and the warning flag belong to the mover, so the blocks under it share
    // them.
    LeapfrogAhead(previousBlock, entered, kBlocksAhead, missingPreviousLogged, "BlockMover");
}

}  // namespace tovrin
