#pragma once

#include <stdexcept>
#include <string>

namespace engine::json {

// The one error the JSON layer raises: malformed text (the message names the line, the column
// and the byte offset) or a value of the wrong type for a field (the message names the member
// path, for example "cards[2].level"). Game code does not catch it; the engine logs it and the
// current call ends.
class JsonError : public std::runtime_error {
public:
    // reason: what went wrong; path: the member path it went wrong at, empty for the root value.
    explicit JsonError(std::string reason, std::string path = {});

    const std::string& reason() const noexcept { return reason_; }
    const std::string& path() const noexcept { return path_; }

    // The same error one level further out: inside member `name` or element `index`.
    JsonError InMember(const std::string& name) const;
    JsonError InElement(std::size_t index) const;

private:
    std::string reason_;
    std::string path_;
};

}  // namespace engine::json
