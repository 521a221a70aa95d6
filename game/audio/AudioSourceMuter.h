#pragma once
// Keeps a stand-alone source silent while effects are off; the setting is read only when the
// object is enabled, so a source already sounding keeps on until its next enable.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace tovrin {

class AudioSourceMuter : public engine::Component {
public:
    void OnEnable() override;

private:
    engine::Ref<engine::AudioSource> source;
};

}  // namespace tovrin
