#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace Vantor {

/// Removes a one-shot sound object when its clip is over.
class AudioObjectDestroy final : public Component {
    void OnFirstFrame() override {
        GetObject().DestroyAfter(Handle<AudioSource>(GetObject().Get<AudioSource>())->ClipLength());
    }
};

/// An object that plays the clip once and goes.
inline Template SoundObject(const Clip& clip) {
    return [clip](Object& object) {
        object.name = "Sound " + clip.name;
        object.Add<AudioSource>(clip).playOnShow = true;
        object.Add<AudioObjectDestroy>();
    };
}

} // namespace Vantor
