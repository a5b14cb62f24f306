#include "platform/sound/SoundPlayer.h"

#include <QFile>
#include <QGuiApplication>
#include <cstring>

#include "platform/Application.h"
#include "platform/sound/QuietAlsa.h"
#include "platform/sound/SdlAudio.h"

namespace keyloom {
namespace {

std::vector<Uint8> ReadResource(int id) {
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(id));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    return std::vector<Uint8>(bytes.begin(), bytes.end());
}

}  // namespace

std::vector<Uint8> DecodeClip(const std::vector<Uint8>& wav, const SDL_AudioSpec& target) {
    const TSdlAudio* sdl = SdlAudio();
    if (wav.empty() || sdl == nullptr) {
        return {};
    }
    SDL_AudioSpec source{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* stream = sdl->RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    if (!sdl->LoadWAV_RW(stream, 1, &source, &samples, &length)) {
        return {};
    }
    SDL_AudioCVT cvt;
    const int needed = sdl->BuildAudioCVT(&cvt, source.format, source.channels, source.freq,
                                          target.format, target.channels, target.freq);
    std::vector<Uint8> clip;
    if (needed == 0) {
        clip.assign(samples, samples + length);
    } else if (needed > 0) {
        clip.resize(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        std::memcpy(clip.data(), samples, length);
        cvt.buf = clip.data();
        cvt.len = static_cast<int>(length);
        if (sdl->ConvertAudio(&cvt) == 0) {
            clip.resize(static_cast<std::size_t>(cvt.len_cvt));
        } else {
            clip.clear();
        }
    }
    sdl->FreeWAV(samples);
    return clip;
}

TSoundPlayer::~TSoundPlayer() {
    Shutdown();
}

void TSoundPlayer::Play(int id) {
    if (!EnsureDevice()) {
        return;
    }
    const std::vector<Uint8>& clip = Clip(id);
    sdl_->LockAudioDevice(device_);
    sdl_->ClearQueuedAudio(device_);
    if (!clip.empty()) {
        sdl_->QueueAudio(device_, clip.data(), static_cast<Uint32>(clip.size()));
    }
    sdl_->UnlockAudioDevice(device_);
}

void TSoundPlayer::Shutdown() {
    if (state_ == TState::Ready) {
        sdl_->CloseAudioDevice(device_);
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    }
    device_ = 0;
    state_ = TState::Untried;
    clips_.clear();
}

void TSoundPlayer::LeaveThread() {
    if (sdl_ != nullptr) {
        sdl_->TLSCleanup();
    }
}

std::uint32_t TSoundPlayer::QueuedBytes() const {
    return state_ == TState::Ready ? sdl_->GetQueuedAudioSize(device_) : 0;
}

bool TSoundPlayer::EnsureDevice() {
    if (state_ != TState::Untried) {
        return state_ == TState::Ready;
    }
    // Whatever goes wrong from here, the cues stay silent for this run.
    state_ = TState::Unavailable;
    sdl_ = SdlAudio();
    if (sdl_ == nullptr) {
        return false;
    }
    sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QByteArray name =
        (Application() ? Application()->Title() : QGuiApplication::applicationDisplayName())
            .toUtf8();
    if (!name.isEmpty()) {
        sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, name.constData());
    }
    // SDL probes ALSA's devices; on a machine without a card that is
    // errors on standard error, for a failure the program reports anyway
    // by staying silent.
    const TQuietAlsa quiet;
    if (sdl_->Init(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    SDL_AudioSpec desired{};
    desired.freq = 44100;
    desired.format = AUDIO_S16SYS;
    desired.channels = 2;
    desired.samples = 1024;
    device_ =
        sdl_->OpenAudioDevice(nullptr, 0, &desired, &spec_,
                              SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (device_ == 0) {
        sdl_->QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    sdl_->PauseAudioDevice(device_, 0);
    state_ = TState::Ready;
    return true;
}

const std::vector<Uint8>& TSoundPlayer::Clip(int id) {
    auto found = clips_.find(id);
    if (found == clips_.end()) {
        // A clip that cannot be read is remembered as empty, and not read again.
        found = clips_.emplace(id, DecodeClip(ReadResource(id), spec_)).first;
    }
    return found->second;
}

}  // namespace keyloom
