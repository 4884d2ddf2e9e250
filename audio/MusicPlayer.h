#pragma once
// The music of the whole run: the menu's air on the menu scenes, the march in a mission. It
// lives across scene changes so that the music never cuts: when a scene change starts it fades
// the playing loop out, and once the next scene is open it starts that scene's loop and fades
// it in. A scene with the same loop (a mission restarted) dips and comes back.
//
// The fades run on real time, so a paused game (time scale 0) still fades. The player's music
// switch acts on the mixer's Music group, under the fade, and needs nothing from here.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Audio.h"

class MusicPlayer : public engine::Component {
public:
    static MusicPlayer* instance;

    float fadeOutSeconds = 0.4f;
    float fadeInSeconds = 0.8f;
    engine::Ref<engine::ui::AudioSource> source;

    // The one player of the run, made and kept across scenes on first use.
    static MusicPlayer* Ensure();
    // The loop a scene plays (a SoundBank name); empty for a scene without music.
    static std::string TrackFor(const std::string& sceneName);

    // The fade's level, 0 (silent) .. 1 (full).
    float level() const { return level_; }
    const std::string& track() const { return track_; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnStartLoadScene();
    float level_ = 0;
    std::string track_;
    bool leaving_ = false;  // a scene change is on its way
    std::string sceneAtLeave_;
};
