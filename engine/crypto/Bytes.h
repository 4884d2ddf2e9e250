#pragma once

// Byte buffers for the crypto functions. Text (std::string, UTF-8) and binary buffers are both
// accepted as input without copies; results are byte vectors.

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;

// A read-only view of bytes: from a std::string, std::string_view, a C string (without its
// terminating zero), std::vector<uint8_t>, std::array<uint8_t, N> or std::span of bytes.
class ByteView {
public:
    ByteView() = default;
    ByteView(const char* text) : ByteView(std::string_view(text)) {}

    template <std::ranges::contiguous_range Range>
        requires(!std::is_array_v<std::remove_cvref_t<Range>> &&
                 sizeof(std::ranges::range_value_t<Range>) == 1 &&
                 std::is_trivially_copyable_v<std::ranges::range_value_t<Range>>)
    ByteView(const Range& range)
        : data_(reinterpret_cast<const std::uint8_t*>(std::ranges::data(range))),
          size_(std::ranges::size(range)) {}

    const std::uint8_t* data() const noexcept { return data_; }
    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    const std::uint8_t* begin() const noexcept { return data_; }
    const std::uint8_t* end() const noexcept { return data_ + size_; }

private:
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// The bytes as a std::string, e.g. decrypted UTF-8 text.
inline std::string ToText(ByteView bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

}  // namespace engine::crypto
