#pragma once

// The sound cues' player: one SDL audio device, opened on the first cue and
// fed from a queue, and the clips decoded once into the device's format.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

namespace keyloom {

struct TSdlAudio;

class TSoundPlayer {
  public:
    TSoundPlayer() = default;
    ~TSoundPlayer();
    TSoundPlayer(const TSoundPlayer&) = delete;
    TSoundPlayer& operator=(const TSoundPlayer&) = delete;

    // Plays ":/sounds/<id>.wav" in the background, cutting off the clip still
    // playing. Without a sound device it does nothing, and tries no more.
    void Play(int id);

    // Closes the device; a later Play opens it again.
    void Shutdown();

    // Frees what SDL keeps for the calling thread; for a thread SDL did not
    // start, before it ends.
    void LeaveThread();

    bool HasDevice() const { return state_ == TState::Ready; }
    const SDL_AudioSpec& DeviceSpec() const { return spec_; }
    std::uint32_t QueuedBytes() const;

  private:
    enum class TState { Untried, Ready, Unavailable };

    bool EnsureDevice();
    const std::vector<Uint8>& Clip(int id);

    TState state_ = TState::Untried;
    const TSdlAudio* sdl_ = nullptr;
    SDL_AudioDeviceID device_ = 0;
    SDL_AudioSpec spec_{};
    std::map<int, std::vector<Uint8>> clips_;
};

// Decodes a WAV file's bytes and converts the samples to the given format;
// empty when the bytes are not a clip SDL can read.
std::vector<Uint8> DecodeClip(const std::vector<Uint8>& wav, const SDL_AudioSpec& target);

}  // namespace keyloom
