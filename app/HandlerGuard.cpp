#include "app/HandlerGuard.h"

#include <exception>

#include "platform/Application.h"

namespace keyloom {

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Application()->HandleException(error);
    }
}

}  // namespace keyloom
