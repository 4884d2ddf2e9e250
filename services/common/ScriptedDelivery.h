#pragma once
// How the test doubles hand their completions back: like the real backends, through the
// main-thread queue (they run at the start of the next frame). A test that wants to decide
// when a completion arrives sets `hold` and calls Release() when it is time.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/common/Deliver.h"

namespace services {

class ScriptedDelivery {
public:
    bool hold = false;

    void Deliver(std::string where, std::function<void()> fn) {
        if (hold) {
            held_.emplace_back(std::move(where), std::move(fn));
            return;
        }
        DeliverOnMain(life_, std::move(where), std::move(fn));
    }

    // Posts the held completions in the order they were made; returns how many.
    size_t Release() {
        auto batch = std::exchange(held_, {});
        for (auto& [where, fn] : batch) DeliverOnMain(life_, std::move(where), std::move(fn));
        return batch.size();
    }
    size_t held() const { return held_.size(); }

private:
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
    std::vector<std::pair<std::string, std::function<void()>>> held_;
};

}  // namespace services
