#include "platform/Sound.h"

#include <QCoreApplication>

#include "platform/SoundPlayer.h"

namespace keyloom {
namespace {

std::function<void(int)>& Observer() {
    static std::function<void(int)> observer;
    return observer;
}

void ShutdownPlayer();

TSoundPlayer& Player() {
    static TSoundPlayer player;
    static const bool registered = [] {
        // Close the device with the application, before the program's
        // statics go; the player's own destructor covers a program without one.
        if (QCoreApplication::instance()) {
            qAddPostRoutine(ShutdownPlayer);
        }
        return true;
    }();
    (void)registered;
    return player;
}

void ShutdownPlayer() {
    Player().Shutdown();
}

}  // namespace

void PlaySoundResource(int id) {
    if (const std::function<void(int)> observer = Observer()) {
        observer(id);
    }
    Player().Play(id);
}

void SetSoundObserver(std::function<void(int)> observer) {
    Observer() = std::move(observer);
}

}  // namespace keyloom
