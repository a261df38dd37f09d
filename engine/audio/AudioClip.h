#pragma once
// A sound loaded from the built-in resources by path ("SFX/ButtonClick").
// Clips are shared and cached by file; a missing clip is logged once and
// comes back as null, so callers simply play nothing.
#include <memory>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

class AudioClip {
public:
    // A short sound, decoded into memory (effects).
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);
    // A long sound, streamed from its file while it plays (music).
    static std::shared_ptr<AudioClip> LoadStreamed(std::string_view resourcePath);

    // Forgets every cached clip and frees what the mixer decoded for them;
    // clips still held elsewhere keep their length and play silently.
    static void ReleaseAll();

    const std::string& path() const { return path_; }
    double length() const { return length_; }  // seconds
    bool streamed() const { return streamed_; }

    // The mixer's data; null when it was loaded without an open mixer.
    Mix_Chunk* chunk() const { return chunk_.get(); }
    Mix_Music* music() const { return music_.get(); }

    struct ChunkFree { void operator()(Mix_Chunk* chunk) const; };
    struct MusicFree { void operator()(Mix_Music* music) const; };

    AudioClip(std::string path, double length, bool streamed, std::unique_ptr<Mix_Chunk, ChunkFree> chunk,
              std::unique_ptr<Mix_Music, MusicFree> music);

private:
    void Release();

    std::string path_;
    double length_;
    bool streamed_;
    std::unique_ptr<Mix_Chunk, ChunkFree> chunk_;
    std::unique_ptr<Mix_Music, MusicFree> music_;
};

}  // namespace engine
