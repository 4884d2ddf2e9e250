/*
 * Keeps a process-wide atomic count of live OpenRequest objects; copying a token creates no new
 * object, so each request counts once.
 */
#include "services/common/OpenRequests.h"

#include <atomic>

namespace services {

namespace {
std::atomic<int> g_open{0};
}

OpenRequest::OpenRequest() { g_open.fetch_add(1); }
OpenRequest::~OpenRequest() { g_open.fetch_sub(1); }

OpenRequestToken BeginRequest() { return std::make_shared<const OpenRequest>(); }

int OpenRequestCount() { return g_open.load(); }

}  // namespace services
