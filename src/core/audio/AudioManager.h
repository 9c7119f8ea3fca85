#pragma once
// Every sound of the game: one-shot effects by group name (a random take of the group), one music track at a
// time by name, and an ambient loop. Volumes follow the player's sound and music switches in the profile.
// Long-lived: made on first use (with its three libraries when the scene did not give them) and kept
// across scene loads. The synthesised clips are made on a worker thread from start-up on: an effect asked
// for before they are ready is skipped, and music asked for then starts once its track is ready.
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace game {

class SoundLibrary;
class MusicLibrary;
class AmbientLibrary;

class AudioManager : public Singleton<AudioManager> {
    ENG_COMPONENT(AudioManager)
public:
    enum class AudioChannel { Master = 0, Music = 1, Ambient = 2, fx = 3 };

    // The mixer channels the three sources play on.
    static constexpr const char* fxSource = "fx";
    static constexpr const char* musicSource = "Music";
    static constexpr const char* ambientSource = "Ambient";
    // Music sits under the effects: the switch's 1 plays it at this level.
    static constexpr float kMusicLevel = 0.4f;

    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float ambientVolume = 1.0f;
    float fxVolume = 1.0f;
    bool MusicIsLooping = true;
    bool AmbientIsLooping = true;
    bool RoutineRunning = false; // a music fade is running

    eng::Handle<SoundLibrary> soundLibrary;
    eng::Handle<MusicLibrary> musicLibrary;
    eng::Handle<AmbientLibrary> ambientLibrary;

    void Awake() override;
    // Moves the device's clock: delayed music and loops count real time, so they start while the game is paused.
    // Also takes the synthesised clips once they are ready and starts the music that waited for them.
    void Update() override;

    // Plays a random clip of the group once on the fx source at fxVolume x masterVolume x _volume.
    void PlaySound2D(const std::string& soundName, float _volume = 1.0f);
    // The same with a clip given directly.
    void PlaySound2D(const eng::Clip& audioClip, float _volume = 1.0f);
    // A clip of "Button" at full volume.
    void PlaySoundButton();
    // A clip of the group at a point of the world (heard without position: the mix is 2-D).
    void PlaySound3D(const std::string& soundName, eng::Vector3 soundPosition);

    // Puts the named track on the music source after `delay` seconds, `start` seconds into it; nothing when
    // that track is already on the source (it is not restarted).
    void PlayMusic(const std::string& musicName, float delay = 0.0f, int start = 0);
    // Stops the music and takes its clip off, so the next PlayMusic of any name starts again.
    void StopMusic();
    // Starts the named track at once and fades it in from silence over `duration` seconds of game time.
    void PlayMusicFade(const std::string& musicName, float duration);
    // Fades the music out over `duration` seconds of game time, then stops it.
    void StopMusicFade(float duration);

    // Puts the named loop on the ambient source after `delay` seconds, replacing the one playing.
    void PlayAmbient(const std::string& ambientName, float delay = 0.0f);
    void StopAmbient();

    // Master takes `volumePercent`; Music, Ambient and fx take the profile's switch (volumePercent is
    // ignored). Then every source is set to its channel volume x masterVolume.
    void SetVolume(float volumePercent, AudioChannel channel);

private:
    eng::AudioDevice& device();
    void ApplyVolumes();
    eng::Routine MusicFadeIn(std::string musicName, float duration);
    eng::Routine MusicFadeOut(float duration);

    // A PlayMusic that came before the tracks were made: played once they are.
    struct WaitingMusic {
        std::string name;
        float delay = 0.0f;
        int start = 0;
    };
    // Fills the libraries whose synthesised clips have just been made, then starts the waiting music.
    void TakeReadyClips();

    eng::LoopId ambientLoop_ = 0;
    std::optional<WaitingMusic> waitingMusic_;
};

} // namespace game
