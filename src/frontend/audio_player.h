#pragma once
// Plays the scene's audio sources through SDL_mixer. Each frame `sync` compares every source
// with what it last saw: a new play (its generation changed) starts its clip, a looping source
// loops until it stops, and a scene whose listeners are all off (or that has none) is silent.
// Without an audio device the game runs silent after one log line.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "frontend/sdl_handles.h"
#include "frontend/string_key.h"
#include "platform/ref.h"

namespace engine {
class Scene;
class AudioSource;
}  // namespace engine

namespace frontend {

class AudioPlayer {
 public:
  AudioPlayer();  // opens the audio device; failure leaves the player silent
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer();

  void sync(const engine::Scene* scene);
  bool available() const { return open_; }
  // Sources being followed (tests and tools).
  std::size_t tracked() const { return tracks_.size(); }

 private:
  struct Track {
    engine::Ref<engine::AudioSource> source;
    unsigned generation = 0;
    int channel = -1;
    std::uint64_t token = 0;  // names this start of the sound on its channel
    bool loop = false;
    bool seen = false;
  };
  struct Clip {
    std::vector<std::int16_t> samples;
    ChunkPtr chunk;
  };

  Mix_Chunk* chunk_for(const std::string& clip);
  void start(Track& track, const engine::AudioSource& source);
  void halt(Track& track);
  void follow(const engine::AudioSource& source, bool audible);

  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  std::unordered_map<const engine::AudioSource*, Track> tracks_;
  std::unordered_map<std::string, Clip, StringHash, std::equal_to<>> clips_;
  // The token of the start each channel was last given to: a finished channel may since have
  // been given to another sound, which halting an old track must not cut.
  std::vector<std::uint64_t> owner_of_channel_;
  std::uint64_t next_token_ = 1;
};

}  // namespace frontend
