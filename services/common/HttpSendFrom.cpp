// The desktop's backend of HttpSendFrom: the blocking transfer, on the worker's thread.

#include "services/common/Http.h"
#include "services/common/Worker.h"

namespace services {

void HttpSendFrom(Worker& worker, HttpRequest request, std::function<void(HttpResponse)> done) {
    if (!request.cancel) request.cancel = &worker.stopping();
    worker.Post([request = std::move(request), done = std::move(done)] { done(HttpSend(request)); });
}

}  // namespace services
