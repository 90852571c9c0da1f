// Builds a file's bytes field by field, little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lumox {

// Appends values to one growing byte vector, low byte first. Wider integers are split into
// narrower ones until `U8` stores them, while signed and float values pass on their bit pattern
// unchanged. `Take` ends the sequence by moving the vector out.
class ByteWriter {
public:
    void U8(uint8_t value) { m_bytes.push_back(value); }
    void U16(uint16_t value) {
        U8(static_cast<uint8_t>(value));
        U8(static_cast<uint8_t>(value >> 8));
    }
    // Low half first: 0x01020304 is stored as 04 03 02 01.
    void U32(uint32_t value) {
        U16(static_cast<uint16_t>(value));
        U16(static_cast<uint16_t>(value >> 16));
    }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }

    void Bytes(std::span<const uint8_t> bytes) { m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end()); }
    void Text(std::string_view text) {
        for (const char c : text) U8(static_cast<uint8_t>(c));
    }
    // Adds `count` bytes to what is there; it is not a target size.
    void Fill(size_t count, uint8_t value = 0) { m_bytes.resize(m_bytes.size() + count, value); }

    void Reserve(size_t totalBytes) { m_bytes.reserve(totalBytes); }
    // Callable on an rvalue only, so a named writer must be given up with `std::move`.
    std::vector<uint8_t> Take() && { return std::move(m_bytes); }

private:
    std::vector<uint8_t> m_bytes;
};

}  // namespace lumox
