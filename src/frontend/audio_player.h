#pragma once
// Plays the scene's audio sources through SDL_mixer. Each frame `sync` compares every source
// with what it last saw: a new play (its generation changed) starts its clip, a looping source
// loops until it stops, and a scene whose listeners are all off (or that has none) is silent.
// Without an audio device the game runs silent after one log line. The device is opened on a
// thread of its own (finding out that there is none can take a tenth of a second), so the
// first frames do not wait for it; they are silent until it is open.
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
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
  AudioPlayer();  // starts opening the audio device; failure leaves the player silent
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;
  ~AudioPlayer();

  // Never waits for the device: until it is open, nothing is heard.
  void sync(const engine::Scene* scene);
  // Waits until opening the device has ended; true when it opened.
  bool available();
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
  void open_device();  // on the opener thread
  bool opened();       // takes over the device once the opener is done; never waits
  void take_over_device();

  std::thread opener_;
  std::atomic<bool> opener_done_{false};
  bool device_open_ = false;  // written by the opener before it is done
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
