#pragma once
// Reading a fuzzer's bytes as typed fields, and stopping on a broken property.
// Past the end every field reads as zero, so any input is a whole case.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace zentrel::fuzz {

class FuzzInput {
public:
    FuzzInput(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    template <typename T>
    T take() {
        T value{};
        const std::size_t n = m_pos < m_size ? std::min(sizeof value, m_size - m_pos) : 0;
        if (n > 0) std::memcpy(&value, m_data + m_pos, n);
        m_pos += sizeof value;
        return value;
    }
    bool takeBool() { return (take<uint8_t>() & 1) != 0; }

private:
    const uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A broken property: say which, and stop as a crash does, so the fuzzer keeps the input.
[[noreturn]] inline void fail(std::string_view what) {
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void check(bool holds, std::string_view what) {
    if (!holds) fail(what);
}

}  // namespace zentrel::fuzz
