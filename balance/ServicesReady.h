#pragma once
// The "services are ready" signal of the start-up, raised once per process by FirebaseInit
// (which names it FirebaseInit::E_InilializeFirebase). It lives here, below the start-up, because
// the remote configuration fetch in this folder listens to it and must not reach up into the
// start-up code to do so.

#include "engine/core/Event.h"

struct ServicesReady {
    static inline engine::Event<> E_InilializeFirebase;
};
