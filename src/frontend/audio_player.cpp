#include "frontend/audio_player.h"

#include <SDL_thread.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "frontend/sound_synth.h"
#include "platform/audio_listener.h"
#include "platform/audio_source.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace frontend {
namespace {

constexpr int kChannels = 32;

bool listening(const engine::Scene& scene) {
  for (const auto& object : scene.objects()) {
    if (!object->activeInHierarchy()) continue;
    for (const auto& component : object->components()) {
      if (component->enabled && dynamic_cast<const engine::AudioListener*>(component.get())) return true;
    }
  }
  return false;
}

// Sound back-ends (ALSA above all) print their own complaints on stderr while a device is
// looked for; that is the player's terminal, so it is kept and logged as one line instead.
class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    file_ = std::tmpfile();
    saved_ = file_ ? ::dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) ::dup2(::fileno(file_), STDERR_FILENO);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;
  ~StderrCapture() { finish(); }

  // Puts stderr back and returns what was written meanwhile.
  std::string finish() {
    std::string text;
    if (saved_ < 0) return text;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
    std::rewind(file_);
    char buffer[1024];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file_)) > 0 && text.size() < 16384) text.append(buffer, got);
    std::fclose(file_);
    file_ = nullptr;
    return text;
  }

 private:
  std::FILE* file_ = nullptr;
  int saved_ = -1;
};

void log_backend_output(const std::string& text) {
  if (text.empty()) return;
  const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  std::string first = text.substr(0, text.find('\n'));
  engine::log_info("audio: the sound back-end printed {} line(s) while looking for a device, first: {}",
                   std::max<std::size_t>(lines, 1), first.substr(0, 200));
}

int volume_of(const engine::AudioSource& source) {
  return static_cast<int>(std::lround(std::clamp(source.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

// Started in the body, once every member the opener writes has been made. SDL frees the
// per-thread error text only on threads it made itself, so the opener frees it on leaving.
AudioPlayer::AudioPlayer() {
  opener_ = std::thread([this] {
    open_device();
    SDL_TLSCleanup();
  });
}

void AudioPlayer::open_device() {
  // While the device is looked for, what the back-end prints on the process's stderr is
  // kept for the log.
  StderrCapture capture;
  const bool subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  const std::string subsystem_error = subsystem ? std::string() : SDL_GetError();
  const bool device = subsystem && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
  const std::string device_error = subsystem && !device ? Mix_GetError() : std::string();
  log_backend_output(capture.finish());
  if (!subsystem) {
    engine::log_warn("audio: no audio device ({}); the game runs silent", subsystem_error);
  } else if (!device) {
    engine::log_warn("audio: no audio device ({}); the game runs silent", device_error);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    Mix_AllocateChannels(kChannels);
    device_open_ = true;
  }
  opener_done_.store(true, std::memory_order_release);
}

void AudioPlayer::take_over_device() {
  opener_.join();
  open_ = device_open_;
  if (open_) owner_of_channel_.assign(kChannels, 0);
}

bool AudioPlayer::opened() {
  if (opener_.joinable() && opener_done_.load(std::memory_order_acquire)) take_over_device();
  return open_;
}

bool AudioPlayer::available() {
  if (opener_.joinable()) take_over_device();
  return open_;
}

AudioPlayer::~AudioPlayer() {
  if (!available()) return;
  Mix_HaltChannel(-1);
  clips_.clear();  // chunks before the device closes
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioPlayer::chunk_for(const std::string& clip) {
  if (auto it = clips_.find(clip); it != clips_.end()) return it->second.chunk.get();
  const std::vector<float> mono = SoundSynth::synthesize(SoundSynth::kind_of(clip), rate_);
  Clip made;
  made.samples.reserve(mono.size() * static_cast<std::size_t>(channels_));
  for (const float v : mono) {
    const auto s = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32000.0f));
    for (int c = 0; c < channels_; ++c) made.samples.push_back(s);
  }
  // QuickLoad keeps a pointer to the samples, which live as long as the chunk in this map.
  made.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(made.samples.data()),
                                     static_cast<Uint32>(made.samples.size() * sizeof(std::int16_t))));
  Mix_Chunk* raw = made.chunk.get();
  clips_.emplace(clip, std::move(made));
  return raw;
}

void AudioPlayer::start(Track& track, const engine::AudioSource& source) {
  halt(track);
  Mix_Chunk* chunk = chunk_for(source.clip);
  if (!chunk) return;
  const int channel = Mix_PlayChannel(-1, chunk, source.loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return;  // every channel busy: this sound is skipped
  Mix_Volume(channel, volume_of(source));
  track.channel = channel;
  track.token = next_token_++;
  track.loop = source.loop;
  owner_of_channel_[static_cast<std::size_t>(channel)] = track.token;
}

void AudioPlayer::halt(Track& track) {
  const int channel = track.channel;
  track.channel = -1;
  if (channel < 0 || owner_of_channel_[static_cast<std::size_t>(channel)] != track.token) return;
  Mix_HaltChannel(channel);
  owner_of_channel_[static_cast<std::size_t>(channel)] = 0;
}

void AudioPlayer::follow(const engine::AudioSource& source, bool audible) {
  Track& track = tracks_[&source];
  if (track.source.get() != &source) {
    // New, or a new source where a destroyed one lived: it has not been heard yet.
    halt(track);
    track = Track{engine::Ref<engine::AudioSource>(const_cast<engine::AudioSource*>(&source))};
  }
  track.seen = true;
  const bool playing = source.isPlaying() && source.enabled;
  const bool restarted = source.generation() != track.generation;
  track.generation = source.generation();
  if (!audible || !playing) {
    // A loop stops with its source; a one-shot is left to finish as it was heard.
    if (source.loop || !audible) halt(track);
    return;
  }
  if (restarted || (source.loop && track.channel < 0)) {
    start(track, source);  // also brings back a loop that was silenced
  } else if (track.channel >= 0) {
    Mix_Volume(track.channel, volume_of(source));
  }
}

void AudioPlayer::sync(const engine::Scene* scene) {
  if (!opened()) return;
  for (auto& [key, track] : tracks_) track.seen = false;
  if (scene) {
    const bool audible = listening(*scene);
    for (const auto& object : scene->objects()) {
      if (!object->activeInHierarchy()) continue;
      for (const auto& component : object->components()) {
        if (const auto* source = dynamic_cast<const engine::AudioSource*>(component.get())) follow(*source, audible);
      }
    }
  }
  // Sources that are gone, inactive or in an unloaded scene: their loops stop.
  for (auto it = tracks_.begin(); it != tracks_.end();) {
    if (it->second.seen) {
      ++it;
      continue;
    }
    // A one-shot of something just destroyed (an item thrown away) is still heard out.
    if (it->second.loop) halt(it->second);
    it = tracks_.erase(it);
  }
}

}  // namespace frontend
