#pragma once
// Roadside props in a row of ten: entering one moves the prop left behind nine prop lengths
// ahead of it. Props go on moving after the run ends.
#include "engine/core/Object.h"
#include "game/world/RowPiece.h"

namespace tovrin {

class SidePropMover;

class SideProp : public RowPiece {
public:
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Found among its own object and its parents on the first frame.
    engine::Ref<SidePropMover> propMover;

protected:
    void ReportEntry() override;
};

// On the common parent of a row of props.
class SidePropMover : public engine::Component {
public:
    static constexpr float kPropsAhead = 9;

    void RemapReferences(const engine::CloneMap& map) override { map.MapAll(previousProp); }

    void RecyclePreviousProp(SideProp& entered);

    // Scene value: the prop behind the first prop the runner enters.
    engine::Ref<SideProp> previousProp;

private:
    bool missingPreviousLogged = false;
};

}  // namespace tovrin
