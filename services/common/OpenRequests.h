#pragma once
// The service requests that the game is waiting on: started (a configuration fetch, a sign-in,
// a cloud read or write) and not yet answered on the main thread. A front end that runs game
// time faster than the clock (headless play) keeps game time to real time while any is open,
// so that a time-out means as many seconds as it says.
//
// A request holds an OpenRequest token from the moment it starts; the token travels with the
// job to the worker and with the answer back to the main-thread queue, and the request closes
// when the last copy goes: after the answer ran, or when a stopping worker dropped the job.

#include <memory>

namespace services {

class OpenRequest {
public:
    OpenRequest();
    ~OpenRequest();
    OpenRequest(const OpenRequest&) = delete;
    OpenRequest& operator=(const OpenRequest&) = delete;
};

using OpenRequestToken = std::shared_ptr<const OpenRequest>;

// Opens a request; it stays open while the token (or a copy) lives. Thread-safe.
OpenRequestToken BeginRequest();

// How many requests are open now. Thread-safe.
int OpenRequestCount();

}  // namespace services
