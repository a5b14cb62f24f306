#pragma once

// ALSA writes its errors straight to standard error; probing a machine
// without a sound card gives a screenful at every start.  While a guard
// lives, libasound's error handler says nothing.  Where libasound is not
// installed the guard does nothing.

namespace keyloom {

class TQuietAlsa {
  public:
    TQuietAlsa();
    ~TQuietAlsa();
    TQuietAlsa(const TQuietAlsa&) = delete;
    TQuietAlsa& operator=(const TQuietAlsa&) = delete;

  private:
    void* library_ = nullptr;
};

}  // namespace keyloom
