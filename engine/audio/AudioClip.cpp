/*
 * Resolves resource paths to shared clips. Load and LoadStreamed both go through LoadCached, which
 * finds the file, looks in one process-wide cache and decodes on a miss. What a clip holds depends
 * on the mixer at that moment: decoded data and a length while it is open, the length alone while
 * it is not. The cache therefore has to be emptied when the mixer opens, and before it closes;
 * AudioDevice does both through ReleaseAll.
 */
#include "engine/audio/AudioClip.h"

#include <SDL_mixer.h>

#include <map>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFiles.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct ClipCache {
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;  // by kind and file
    std::set<std::string, std::less<>> reportedMissing;                     // by kind and resource path
};

// Built on the first call. Statics are destroyed in reverse order of construction, which
// AudioDevice's constructor relies on.
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// SDL_mixer converts a chunk to the output format on loading, so the mixer's own spec gives the
// byte rate: 44100 Hz, 16-bit stereo is 176400 bytes a second.
double ChunkLength(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&frequency, &format, &channels)) return 0;
    const double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? chunk.alen / bytesPerSecond : 0;
}

std::shared_ptr<AudioClip> Decode(std::string_view resourcePath, const std::filesystem::path& file, bool streamed) {
    const std::string name = file.string();
    std::unique_ptr<Mix_Chunk, AudioClip::ChunkFree> chunk;
    std::unique_ptr<Mix_Music, AudioClip::MusicFree> music;
    std::optional<double> length;
    if (AudioDevice::Instance().MixerOpen()) {
        if (streamed) {
            music.reset(Mix_LoadMUS(name.c_str()));
            if (music) {
                const double reported = Mix_MusicDuration(music.get());
                // The mixer reports a negative duration on error; the file itself is then the
                // second source.
                length = reported > 0 ? std::optional(reported) : audio_files::ReadLength(file);
            }
        } else {
            chunk.reset(Mix_LoadWAV(name.c_str()));
            if (chunk) length = ChunkLength(*chunk);
        }
        if (!chunk && !music) {
            Log::Warning("audio: cannot decode \"" + name + "\": " + Mix_GetError());
            return nullptr;
        }
    } else {
        length = audio_files::ReadLength(file);
        if (!length) {
            Log::Warning("audio: cannot read the length of \"" + name + "\"");
            return nullptr;
        }
    }
    // A streamed track that opens but has no readable length is still kept, with length 0.
    return std::make_shared<AudioClip>(std::string(resourcePath), length.value_or(0.0), streamed, std::move(chunk),
                                       std::move(music));
}

std::shared_ptr<AudioClip> LoadCached(std::string_view resourcePath, bool streamed) {
    ClipCache& cache = Cache();
    const std::string kind = streamed ? "music:" : "sound:";
    const std::optional<std::filesystem::path> file = audio_files::Resolve(resourcePath);
    if (!file) {
        // Resolve has already logged an unsafe path, so only a merely missing one is reported
        // here; insert returns true in second just the first time.
        if (audio_files::IsSafePath(resourcePath) && cache.reportedMissing.insert(kind + std::string(resourcePath)).second)
            Log::Warning("audio: no clip \"" + std::string(resourcePath) + "\"");
        return nullptr;
    }
    // Keyed by the resolved file, so two spellings that lead to one file share a clip, while the
    // kind prefix keeps its sound and music forms apart.
    const std::string key = kind + file->string();
    if (auto found = cache.clips.find(key); found != cache.clips.end()) return found->second;
    std::shared_ptr<AudioClip> clip = Decode(resourcePath, *file, streamed);
    // A file that would not decode is remembered too: it is reported once.
    cache.clips.emplace(key, clip);
    return clip;
}

}  // namespace

void AudioClip::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
void AudioClip::MusicFree::operator()(Mix_Music* music) const { Mix_FreeMusic(music); }

AudioClip::AudioClip(std::string path, double length, bool streamed, std::unique_ptr<Mix_Chunk, ChunkFree> chunk,
                     std::unique_ptr<Mix_Music, MusicFree> music)
    : path_(std::move(path)), length_(length), streamed_(streamed), chunk_(std::move(chunk)), music_(std::move(music)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) { return LoadCached(resourcePath, false); }

std::shared_ptr<AudioClip> AudioClip::LoadStreamed(std::string_view resourcePath) {
    return LoadCached(resourcePath, true);
}

void AudioClip::ReleaseAll() {
    ClipCache& cache = Cache();
    // Freeing acts on the shared object itself, so other holders see chunk() and music() turn
    // null.
    for (auto& [key, clip] : cache.clips)
        if (clip) clip->Release();
    cache.clips.clear();
    cache.reportedMissing.clear();
}

void AudioClip::Release() {
    chunk_.reset();
    music_.reset();
}

}  // namespace engine
