#include "core/audio/AudioManager.h"

#include <algorithm>
#include <utility>

#include "core/audio/AmbientLibrary.h"
#include "core/audio/AudioOutput.h"
#include "core/audio/MusicLibrary.h"
#include "core/audio/SoundLibrary.h"
#include "core/profile/Config.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace game {

ENG_REGISTER_COMPONENT(AudioManager, [](eng::Fields<AudioManager>& f) {
    f("masterVolume", &AudioManager::masterVolume);
    f("MusicIsLooping", &AudioManager::MusicIsLooping);
    f("AmbientIsLooping", &AudioManager::AmbientIsLooping);
});

namespace {

// The profile's switches, 1 on and 0 off; a damaged stored value counts within that range.
float SoundSwitch() { return static_cast<float>(std::clamp(static_cast<int>(Config::SFX), 0, 1)); }
float MusicSwitch() { return static_cast<float>(std::clamp(static_cast<int>(Config::BGM), 0, 1)); }

template <class Library> Library* FindOrAdd(eng::GameObject& object) {
    Library* library = object.GetComponent<Library>();
    if (!library) library = object.AddComponent<Library>();
    library->FillDictionary(); // it may not have woken yet when it comes after the manager in the scene
    return library;
}

} // namespace

void AudioManager::Awake() {
    // The singleton's set-up; a second copy is on its way out and sets up nothing.
    Singleton<AudioManager>::Awake();
    if (instance.Get() != this) return;
    // The libraries on this object (added when the scene did not place them).
    soundLibrary = FindOrAdd<SoundLibrary>(gameObject());
    musicLibrary = FindOrAdd<MusicLibrary>(gameObject());
    ambientLibrary = FindOrAdd<AmbientLibrary>(gameObject());
    // The sources are the device's channels; nothing plays on them yet.
    // Volumes, in this order.
    SetVolume(masterVolume, AudioChannel::Master);
    SetVolume(fxVolume, AudioChannel::fx);
    SetVolume(musicVolume, AudioChannel::Music);
    SetVolume(ambientVolume, AudioChannel::Ambient);
    // The music of the levels, which the start scene also uses.
    PlayMusic("Gameplay", 0.0f, 0);
}

void AudioManager::Update() {
    if (instance.Get() != this) return; // a copy on its way out must not move the clock a second time
    TakeReadyClips();
    device().Update(eng::Time::unscaledDeltaTime());
}

void AudioManager::TakeReadyClips() {
    if (SoundLibrary* sounds = soundLibrary.Get()) sounds->FillDictionary();
    if (MusicLibrary* music = musicLibrary.Get()) music->FillDictionary();
    if (AmbientLibrary* ambient = ambientLibrary.Get()) ambient->FillDictionary();
    if (waitingMusic_ && musicLibrary && musicLibrary->Ready()) {
        const WaitingMusic music = std::move(*waitingMusic_);
        waitingMusic_.reset();
        PlayMusic(music.name, music.delay, music.start);
    }
}

eng::AudioDevice& AudioManager::device() { return eng::Engine::Get().GetService<AudioOutput>().device(); }

void AudioManager::PlaySound2D(const std::string& soundName, float _volume) {
    const eng::Clip* clip = soundLibrary ? soundLibrary->GetClipFromName(soundName) : nullptr;
    if (!clip && soundLibrary && !soundLibrary->Ready()) return; // the clips are still being made: skipped
    if (!clip) {
        eng::Log::Warning("Sound \"{}\" is not in the sound library; nothing plays", soundName);
        return;
    }
    PlaySound2D(*clip, _volume);
}

void AudioManager::PlaySound2D(const eng::Clip& audioClip, float _volume) {
    device().PlayOneShot(audioClip, fxSource, _volume);
}

void AudioManager::PlaySoundButton() { PlaySound2D("Button", 1.0f); }

void AudioManager::PlaySound3D(const std::string& soundName, eng::Vector3 soundPosition) {
    (void)soundPosition;
    PlaySound2D(soundName, 1.0f);
}

void AudioManager::PlayMusic(const std::string& musicName, float delay, int start) {
    if (musicLibrary) musicLibrary->FillDictionary();
    if (musicLibrary && !musicLibrary->Ready()) {
        waitingMusic_ = WaitingMusic{musicName, delay, start}; // the last request wins, as on the source
        return;
    }
    const eng::Clip* clip = musicLibrary ? musicLibrary->GetClipFromName(musicName) : nullptr;
    eng::AudioDevice& out = device();
    if (!clip) {
        // No such track: the source is left without a clip, so the music falls silent.
        eng::Log::Warning("Music \"{}\" is not in the music library; nothing plays", musicName);
        if (!out.MusicClipName().empty()) out.StopMusic();
        return;
    }
    if (out.MusicClipName() == clip->Name()) return; // already on the source: keep playing where it is
    out.PlayMusic(*clip, musicSource, static_cast<float>(start), MusicIsLooping, delay);
}

void AudioManager::StopMusic() {
    waitingMusic_.reset();
    device().StopMusic();
}

void AudioManager::PlayMusicFade(const std::string& musicName, float duration) {
    StartCoroutine(MusicFadeIn(musicName, duration));
}

void AudioManager::StopMusicFade(float duration) { StartCoroutine(MusicFadeOut(duration)); }

eng::Routine AudioManager::MusicFadeIn(std::string musicName, float duration) {
    RoutineRunning = true;
    eng::AudioDevice& out = device();
    const float target = out.ChannelVolume(musicSource);
    out.SetChannelVolume(musicSource, 0.0f);
    const eng::Clip* clip = musicLibrary ? musicLibrary->GetClipFromName(musicName) : nullptr;
    if (clip) out.PlayMusic(*clip, musicSource, 0.0f, MusicIsLooping, 0.0f);
    else {
        eng::Log::Warning("Music \"{}\" is not in the music library; nothing plays", musicName);
        out.StopMusic();
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += eng::Time::deltaTime();
        device().SetChannelVolume(musicSource, eng::Lerp(0.0f, target, std::min(elapsed / duration, 1.0f)));
        co_await eng::NextFrame();
    }
    device().SetChannelVolume(musicSource, target); // also when the duration was not positive
    RoutineRunning = false;
}

eng::Routine AudioManager::MusicFadeOut(float duration) {
    RoutineRunning = true;
    const float from = device().ChannelVolume(musicSource);
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += eng::Time::deltaTime();
        device().SetChannelVolume(musicSource, eng::Lerp(from, 0.0f, std::min(elapsed / duration, 1.0f)));
        co_await eng::NextFrame();
    }
    device().StopMusic();
    device().SetChannelVolume(musicSource, from);
    RoutineRunning = false;
}

void AudioManager::PlayAmbient(const std::string& ambientName, float delay) {
    if (ambientLibrary) ambientLibrary->FillDictionary();
    const eng::Clip* clip = ambientLibrary ? ambientLibrary->GetClipFromName(ambientName) : nullptr;
    StopAmbient(); // one ambient source: a new clip replaces the old
    if (!clip && ambientLibrary && !ambientLibrary->Ready()) return; // the loops are still being made: skipped
    if (!clip) {
        eng::Log::Warning("Ambient \"{}\" is not in the ambient library; nothing plays", ambientName);
        return;
    }
    ambientLoop_ = device().PlayLoop(*clip, ambientSource, 1.0f, delay);
}

void AudioManager::StopAmbient() {
    if (ambientLoop_ != 0) device().StopLoop(ambientLoop_);
    ambientLoop_ = 0;
}

void AudioManager::SetVolume(float volumePercent, AudioChannel channel) {
    switch (channel) {
    case AudioChannel::Master: masterVolume = volumePercent; break;
    case AudioChannel::Music: musicVolume = MusicSwitch() * kMusicLevel; break;
    case AudioChannel::Ambient: ambientVolume = SoundSwitch(); break;
    case AudioChannel::fx: fxVolume = SoundSwitch(); break;
    }
    ApplyVolumes();
}

void AudioManager::ApplyVolumes() {
    eng::AudioDevice& out = device();
    out.SetMasterVolume(masterVolume);
    out.SetChannelVolume(fxSource, fxVolume);
    out.SetChannelVolume(musicSource, musicVolume);
    out.SetChannelVolume(ambientSource, ambientVolume);
}

} // namespace game
