#pragma once

// Qt Widgets is built without exception support, so an exception must not
// unwind through its frames.  Handlers bound to signals and callbacks run
// through RunHandler, which hands an escaping exception to the
// application's handler: the same box the event loop would show.

#include <functional>

namespace keyloom {

void RunHandler(const std::function<void()>& handler);

template <class Form>
auto Guarded(Form* form, void (Form::*handler)()) {
    return [form, handler] { RunHandler([form, handler] { (form->*handler)(); }); };
}

}  // namespace keyloom
