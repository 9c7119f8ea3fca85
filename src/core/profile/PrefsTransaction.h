#pragma once
// One change of the profile: everything written while a scope is alive is saved together when the
// outermost scope ends, so a kill at any moment leaves all of it or none of it. Setters inside still
// update the values that reads see, and post their bus events, at once. A nested scope joins the outer
// one. A scope never spans a wait (a co_await): other frames' writes would join the change.
#include "core/profile/Config.h"
#include "engine/prefs/PreferenceStore.h"

namespace game {

class PrefsTransaction {
public:
    PrefsTransaction() { Config::Store().BeginTransaction(); }
    ~PrefsTransaction() { Config::Store().EndTransaction(); }
    PrefsTransaction(const PrefsTransaction&) = delete;
    PrefsTransaction& operator=(const PrefsTransaction&) = delete;
};

} // namespace game
