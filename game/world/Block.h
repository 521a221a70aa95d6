#pragma once
// Ground blocks in a row of five: entering one moves the block left behind four block
// lengths ahead of it. Blocks go on moving after the run ends.
#include "game/world/RowPiece.h"

namespace tovrin {

class Block : public RowPiece {
protected:
    void ReportEntry() override;
};

// On the common parent of a row of blocks.
class BlockMover : public engine::Component {
public:
    static constexpr float kBlocksAhead = 4;

    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(previousBlock); }

    void MoveBlockAhead(Block& entered);

    // Scene value: the block behind the first block the runner enters.
    engine::Ref<Block> previousBlock;

private:
    bool missingPreviousLogged = false;
};

}  // namespace tovrin
