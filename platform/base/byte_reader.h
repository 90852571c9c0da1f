// The one way in which parsers look at a file's bytes.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace lumox {

// Reads little-endian fields and never passes the end: a read that does not fit gives zeros (or nothing) and fails
// the reader for good, so a parser can read a whole record and ask `Ok` once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    size_t Position() const { return m_position; }
    size_t Remaining() const { return m_bytes.size() - m_position; }
    bool AtEnd() const { return Remaining() == 0; }

    uint8_t U8() { return Unsigned<uint8_t>(); }
    uint16_t U16() { return Unsigned<uint16_t>(); }
    uint32_t U32() { return Unsigned<uint32_t>(); }
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32() { return std::bit_cast<float>(U32()); }

    std::span<const uint8_t> Bytes(size_t count) {
        if (count > Remaining()) {
            m_ok = false;
            m_position = m_bytes.size();
            return {};
        }
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }
    std::string_view Text(size_t count) {
        const auto bytes = Bytes(count);
        return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
    }
    void Skip(size_t count) { Bytes(count); }

private:
    template <class T>
    T Unsigned() {
        const auto bytes = Bytes(sizeof(T));
        if (bytes.empty()) return 0;
        T value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) value |= static_cast<T>(T{bytes[i]} << 8 * i);
        return value;
    }

    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

}  // namespace lumox
