/*
 * Plays clips through SDL_mixer once Init has opened the device, and forwards playback calls to a
 * silent device before that and after Shutdown. Whether `silent` is set is the one switch for
 * this. Sounds and loops become cached chunks on mixer channels, each described by the voice with
 * the same index, while music streams from a WAV image held in memory. Volumes are kept here in
 * both modes, so they survive opening and closing. Update has to run each frame: it starts delayed
 * music and loops, and lets go of what has finished.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/audio/ChannelVolumes.h"
#include "engine/audio/MusicStart.h"
#include "engine/audio/QuietAlsa.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/audio/Wav.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace eng {
namespace {

constexpr int kOutputRate = Clip::kDefaultSampleRate;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024; // about 23 ms at 44.1 kHz: short enough for shots to feel immediate
constexpr int kInitialMixerChannels = 32;
constexpr int kMaxMixerChannels = 256; // overlapping shots grow the pool up to here, then the newest is dropped

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 becomes 64.
int MixVolume(float volume) { return static_cast<int>(std::lround(ChannelVolumes::Clamp01(volume) * MIX_MAX_VOLUME)); }

} // namespace

struct SdlAudioDevice::Impl {
    // What a mixer channel is playing, so volume changes reach sounds already under way.
    struct Voice {
        Clip clip; // keeps the clip's samples (and so its cached chunk) alive while it sounds
        std::string channel;
        float volume = 1.0f;
        // 0 for a one-shot; otherwise the id that LoopSounds compares before it relies on a
        // channel number.
        LoopId loop = 0;
    };
    // The weak pointer lets the cache notice that the last holder of the samples is gone without
    // keeping them alive itself.
    struct CachedChunk {
        std::weak_ptr<const std::vector<std::int16_t>> data;
        Mix_Chunk* chunk = nullptr;
    };
    struct PendingLoop {
        LoopId id = 0;
        Clip clip;
        std::string channel;
        float volume = 1.0f;
        float delayLeft = 0.0f;
    };

    // Set while the device is closed, null while it is open; Init and Shutdown are where it
    // changes.
    std::unique_ptr<SilentAudioDevice> silent = std::make_unique<SilentAudioDevice>();
    ChannelVolumes volumes;
    // Index i is mixer channel i, so the vector is resized along with SDL_mixer's pool.
    std::vector<Voice> voices;
    std::unordered_map<const void*, CachedChunk> chunks;

    Mix_Music* music = nullptr;
    std::vector<std::uint8_t> musicWav; // the stream reads from here while the track is loaded
    std::string musicName;
    std::string musicChannel;
    float musicDuration = 0.0f;
    float musicStart = 0.0f; // seconds into the clip the track was asked to start at
    float musicShift = 0.0f; // seconds of the clip cut from the front of the streamed image
    float musicSeek = 0.0f;  // whole seconds into the image where playback starts
    float musicDelayLeft = 0.0f;
    bool musicLoop = false;
    bool musicWaiting = false; // on the track, waiting out its delay
    bool musicStarted = false;

    std::vector<PendingLoop> pendingLoops;
    std::map<LoopId, int> loopChannels;
    LoopId nextLoopId = 1;

    bool Open() {
        QuietAlsaErrors(); // no sound card: the warning below is the one line, not the library's own dozen
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning("No audio: SDL audio could not start ({}); the game runs silent", SDL_GetError());
            return false;
        }
        if (Mix_OpenAudio(kOutputRate, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
            Log::Warning("No audio: the audio device could not open ({}); the game runs silent", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        voices.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialMixerChannels)), Voice{});
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        const char* driver = SDL_GetCurrentAudioDriver();
        Log::Info("Audio open: {} Hz, {} channels, driver {}", rate, channels, driver ? driver : "?");
        return true;
    }

    void Close() {
        // Channels are halted before their chunks are freed, and the chunks and music are freed
        // before the mixer closes.
        Mix_HaltChannel(-1);
        ReleaseMusic();
        musicName.clear();
        for (auto& [key, cached] : chunks) Mix_FreeChunk(cached.chunk);
        chunks.clear();
        voices.clear();
        pendingLoops.clear();
        loopChannels.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The clip converted to the device's format, made once per clip and reused.
    Mix_Chunk* ChunkFor(const Clip& clip) {
        const void* key = clip.Data().get();
        if (auto it = chunks.find(key); it != chunks.end()) {
            // An expired pointer locks to null and cannot equal the key, so a match proves this is
            // still the same buffer.
            if (it->second.data.lock().get() == key) return it->second.chunk;
            Mix_FreeChunk(it->second.chunk); // a dead clip's buffer address was reused by a new one
            chunks.erase(it);
        }
        std::vector<std::uint8_t> wav = Wav::Encode(clip);
        // The chunk gets its own converted samples and the 1 closes the reader, so the local image
        // may go when this returns.
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
        if (!chunk) {
            Log::Warning("Clip '{}' could not be prepared for playback: {}", clip.Name(), Mix_GetError());
            return nullptr;
        }
        chunks[key] = CachedChunk{clip.Data(), chunk};
        return chunk;
    }

    // Starts a chunk on a free mixer channel with its volume already set, so no sample plays too loud.
    int StartVoice(const Clip& clip, const std::string& channel, float volume, int loops, LoopId loop) {
        Mix_Chunk* chunk = ChunkFor(clip);
        if (!chunk) return -1;
        int free = FreeChannel();
        // Doubles the pool, 32 to 64 to 128 to 256, and only when no channel is free. The new size
        // is what SDL_mixer returns, so voices stays in step even if it grants a different number.
        if (free < 0 && static_cast<int>(voices.size()) < kMaxMixerChannels) {
            const int before = static_cast<int>(voices.size());
            const int now = Mix_AllocateChannels(std::min(before * 2, kMaxMixerChannels));
            voices.resize(static_cast<std::size_t>(now));
            free = FreeChannel();
        }
        if (free < 0) {
            Log::Debug("All {} mixer channels busy; '{}' is dropped", voices.size(), clip.Name());
            return -1;
        }
        Mix_Volume(free, MixVolume(volumes.Effective(channel, volume)));
        if (Mix_PlayChannel(free, chunk, loops) < 0) {
            Log::Warning("Clip '{}' could not play: {}", clip.Name(), Mix_GetError());
            return -1;
        }
        // Written only after the play succeeded, so a failed start leaves no voice claiming the
        // loop id.
        voices[static_cast<std::size_t>(free)] = Voice{clip, channel, volume, loop};
        return free;
    }

    int FreeChannel() const {
        for (std::size_t i = 0; i < voices.size(); ++i)
            if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
        return -1;
    }

    // Recomputes each level from the voice's own volume instead of scaling the current one, so
    // repeated changes do not add up errors and a channel turned to 0 can come back.
    void ApplyVolumes() {
        for (std::size_t i = 0; i < voices.size(); ++i) {
            const int ch = static_cast<int>(i);
            if (Mix_Playing(ch)) Mix_Volume(ch, MixVolume(volumes.Effective(voices[i].channel, voices[i].volume)));
        }
        if (music) Mix_VolumeMusic(MixVolume(volumes.Effective(musicChannel, 1.0f)));
    }

    void StartMusicNow() {
        // Cleared before anything can fail, so a track that cannot start is not tried again on
        // each Update.
        musicWaiting = false;
        if (!music) return;
        Mix_VolumeMusic(MixVolume(volumes.Effective(musicChannel, 1.0f)));
        if (Mix_FadeInMusicPos(music, musicLoop ? -1 : 0, 0, musicSeek) != 0) {
            Log::Warning("Music '{}' could not start: {}", musicName, Mix_GetError());
            return;
        }
        musicStarted = true;
    }

    // Frees the stream before the bytes it reads from. The name stays, since a finished track
    // still reports it; StopMusic and Close clear it themselves.
    void ReleaseMusic() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
            music = nullptr;
        }
        musicWav.clear();
        musicWav.shrink_to_fit();
        musicWaiting = false;
        musicStarted = false;
    }

    void StartLoop(const PendingLoop& pending) {
        const int ch = StartVoice(pending.clip, pending.channel, pending.volume, -1, pending.id);
        if (ch >= 0) loopChannels[pending.id] = ch;
    }

    // A mixer channel can be given to another sound after the loop on it has ended, so the map
    // entry alone proves nothing: the voice must still carry this id and the channel must be
    // sounding.
    bool LoopSounds(LoopId id) const {
        auto it = loopChannels.find(id);
        if (it == loopChannels.end()) return false;
        const auto ch = static_cast<std::size_t>(it->second);
        return ch < voices.size() && voices[ch].loop == id && Mix_Playing(it->second);
    }
};

SdlAudioDevice::SdlAudioDevice() : impl_(std::make_unique<Impl>()) {}

SdlAudioDevice::~SdlAudioDevice() { Shutdown(); }

bool SdlAudioDevice::Init() {
    Impl& d = *impl_;
    if (!d.silent) return true;
    if (!d.Open()) return false;
    d.silent.reset();
    return true;
}

// A second call finds the silent device and only shuts that down. The first closes SDL_mixer and
// hands the current volumes to a fresh silent device.
void SdlAudioDevice::Shutdown() {
    Impl& d = *impl_;
    if (d.silent) {
        d.silent->Shutdown();
        return;
    }
    d.Close();
    // Later calls stay safe and play nothing.
    d.silent = std::make_unique<SilentAudioDevice>(d.volumes);
}

bool SdlAudioDevice::IsOpen() const { return !impl_->silent; }

void SdlAudioDevice::Update(float dt) {
    Impl& d = *impl_;
    if (d.silent) return d.silent->Update(dt);
    // A negative or non-finite dt counts as no time passed, so delays neither grow nor turn into
    // NaN.
    const float step = std::isfinite(dt) && dt > 0.0f ? dt : 0.0f;

    if (d.musicWaiting) {
        d.musicDelayLeft -= step;
        if (d.musicDelayLeft <= 0.0f) d.StartMusicNow();
    }
    // The index moves on only past loops still waiting; after an erase the next one has slid into
    // the same place.
    for (std::size_t i = 0; i < d.pendingLoops.size();) {
        d.pendingLoops[i].delayLeft -= step;
        if (d.pendingLoops[i].delayLeft > 0.0f) {
            ++i;
            continue;
        }
        Impl::PendingLoop due = std::move(d.pendingLoops[i]);
        d.pendingLoops.erase(d.pendingLoops.begin() + static_cast<std::ptrdiff_t>(i));
        d.StartLoop(due);
    }

    // Finished voices let go of their clips; chunks of clips nobody holds any more are freed.
    for (std::size_t i = 0; i < d.voices.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) d.voices[i] = Impl::Voice{};
    // The voices were reset just above, which also dropped their clips. That order lets the chunk
    // sweep below see those samples as expired in this same frame, if nothing else holds them.
    std::erase_if(d.loopChannels, [&d](const auto& entry) { return !d.LoopSounds(entry.first); });
    for (auto it = d.chunks.begin(); it != d.chunks.end();) {
        if (it->second.data.expired()) {
            Mix_FreeChunk(it->second.chunk);
            it = d.chunks.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlAudioDevice::SetMasterVolume(float volume) {
    Impl& d = *impl_;
    // Stored here in either mode, so levels set before Init apply once the device opens.
    d.volumes.SetMaster(volume);
    if (d.silent) return d.silent->SetMasterVolume(volume);
    d.ApplyVolumes();
}

float SdlAudioDevice::MasterVolume() const { return impl_->volumes.Master(); }

void SdlAudioDevice::SetChannelVolume(const std::string& channel, float volume) {
    Impl& d = *impl_;
    d.volumes.Set(channel, volume);
    if (d.silent) return d.silent->SetChannelVolume(channel, volume);
    d.ApplyVolumes();
}

float SdlAudioDevice::ChannelVolume(const std::string& channel) const { return impl_->volumes.Get(channel); }

void SdlAudioDevice::PlayOneShot(const Clip& clip, const std::string& channel, float volume) {
    Impl& d = *impl_;
    if (d.silent) return d.silent->PlayOneShot(clip, channel, volume);
    if (clip.Empty()) return;
    d.volumes.Resolve(channel);
    d.StartVoice(clip, channel, volume, 0, 0);
}

void SdlAudioDevice::PlayMusic(const Clip& clip, const std::string& channel, float startSecond, bool loop,
                               float delaySeconds) {
    Impl& d = *impl_;
    if (d.silent) return d.silent->PlayMusic(clip, channel, startSecond, loop, delaySeconds);
    if (clip.Empty()) return StopMusic();
    d.volumes.Resolve(channel);
    // Must come before musicWav is refilled, since the old stream still reads from it.
    d.ReleaseMusic();
    d.musicName = clip.Name();
    d.musicChannel = channel;
    d.musicDuration = clip.Duration();
    d.musicLoop = loop;

    const MusicStart start = MusicStart::For(d.musicDuration, startSecond, loop, delaySeconds);
    d.musicStart = start.position;
    // Name and start are already set, so the track reports its clip with its position at the end,
    // while music stays null and nothing plays.
    if (start.finished) return;

    // SDL_mixer seeks a WAVE stream to whole seconds only, so the image itself begins at the start's fraction
    // (wrapped round for a loop, which then repeats exactly like the clip) and the seek is a whole number.
    const float whole = std::floor(start.position);
    const auto rate = static_cast<float>(clip.SampleRate());
    // Start 2.25 at 44100 Hz: whole is 2 and the fraction is 0.25 * 44100 = 11025 frames. Seeking
    // 2 s into an image that begins there lands at 0.25 + 2 = 2.25 in the clip.
    const auto shiftFrames = static_cast<std::size_t>(std::lround((start.position - whole) * rate));
    d.musicShift = static_cast<float>(shiftFrames) / rate;
    d.musicSeek = whole;
    d.musicWav = Wav::Encode(clip, shiftFrames, loop);
    d.music =
        Mix_LoadMUSType_RW(SDL_RWFromConstMem(d.musicWav.data(), static_cast<int>(d.musicWav.size())), MUS_WAV, 1);
    if (!d.music) {
        Log::Warning("Music '{}' could not be loaded: {}", clip.Name(), Mix_GetError());
        d.musicWav.clear();
        return;
    }
    d.musicDelayLeft = start.delay;
    d.musicWaiting = true;
    if (start.delay <= 0.0f) d.StartMusicNow();
}

void SdlAudioDevice::StopMusic() {
    Impl& d = *impl_;
    if (d.silent) return d.silent->StopMusic();
    d.ReleaseMusic();
    d.musicName.clear();
}

bool SdlAudioDevice::IsMusicPlaying() const {
    const Impl& d = *impl_;
    if (d.silent) return d.silent->IsMusicPlaying();
    // musicStarted stays true after a one-time track runs out, so the mixer is asked too.
    return d.musicWaiting || (d.musicStarted && Mix_PlayingMusic());
}

std::string SdlAudioDevice::MusicClipName() const {
    const Impl& d = *impl_;
    return d.silent ? d.silent->MusicClipName() : d.musicName;
}

float SdlAudioDevice::MusicPosition() const {
    const Impl& d = *impl_;
    if (d.silent) return d.silent->MusicPosition();
    if (d.musicName.empty()) return 0.0f;
    if (!d.musicStarted) return d.musicStart;
    if (!Mix_PlayingMusic()) return d.musicDuration;
    const double inImage = Mix_GetMusicPosition(d.music);
    if (inImage < 0.0) return d.musicStart;
    // Image time plus the shift is clip time. In a looping 10 s clip with shift 0.25, image time
    // 9.9 gives 10.15, which wraps to 0.15.
    const float position = static_cast<float>(inImage) + d.musicShift;
    return d.musicLoop && d.musicDuration > 0.0f ? std::fmod(position, d.musicDuration) : position;
}

LoopId SdlAudioDevice::PlayLoop(const Clip& clip, const std::string& channel, float volume, float delaySeconds) {
    Impl& d = *impl_;
    if (d.silent) return d.silent->PlayLoop(clip, channel, volume, delaySeconds);
    if (clip.Empty()) return 0;
    d.volumes.Resolve(channel);
    // The id is used up even if the loop cannot start; StopLoop and IsLoopPlaying then find
    // nothing under it.
    const Impl::PendingLoop loop{d.nextLoopId++, clip, channel, volume, MusicStart::SafeDelay(delaySeconds)};
    if (loop.delayLeft > 0.0f) {
        d.pendingLoops.push_back(loop);
    } else {
        d.StartLoop(loop);
    }
    return loop.id;
}

void SdlAudioDevice::StopLoop(LoopId id) {
    Impl& d = *impl_;
    if (d.silent) return d.silent->StopLoop(id);
    std::erase_if(d.pendingLoops, [id](const Impl::PendingLoop& p) { return p.id == id; });
    // Checked first so that a channel since given to another sound is not halted. Resetting the
    // voice drops its clip now, not at the next Update.
    if (d.LoopSounds(id)) {
        const int ch = d.loopChannels[id];
        Mix_HaltChannel(ch);
        d.voices[static_cast<std::size_t>(ch)] = Impl::Voice{};
    }
    d.loopChannels.erase(id);
}

bool SdlAudioDevice::IsLoopPlaying(LoopId id) const {
    const Impl& d = *impl_;
    if (d.silent) return d.silent->IsLoopPlaying(id);
    for (const auto& pending : d.pendingLoops)
        if (pending.id == id) return true;
    return d.LoopSounds(id);
}

} // namespace eng
