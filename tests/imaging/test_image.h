// Small 24-bit images for the tests of the image library and the texture mapper.
#pragma once

#include <algorithm>
#include <ostream>
#include <random>
#include <vector>

#include "imaging/dib_buffer.h"

namespace lumox {

// GoogleTest finds this by argument-dependent lookup, so it has to share a namespace with Rgb3.
// The unary plus prints the bytes as numbers, not characters.
inline void PrintTo(Rgb3 pixel, std::ostream* out) {
    *out << "bgr(" << +pixel.blue << ", " << +pixel.green << ", " << +pixel.red << ')';
}

}  // namespace lumox

namespace lumox::test {

// Both with row 0 first.
using PixelGrid = std::vector<std::vector<Rgb3>>;
using LevelGrid = std::vector<std::vector<int>>;

constexpr Rgb3 Grey(int level) {
    return Rgb3FromColorref(RGB(level, level, level));
}

// Owns one DIB block. Buffer() works on that same block, so a resize or rotation made through it
// shows in later calls of At() and Pixels(); do not keep a view or pixel reference across one.
class TestImage {
public:
    // Holds no picture, for tests of operations on an empty image.
    TestImage() = default;
    // `paint(x, y)` gives each pixel.
    template <class Paint>
    TestImage(Size size, Paint paint) : m_block(AllocDib(size)) {
        // Runs along each row in turn. Noise depends on this order to give the same picture again.
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x) At(x, y) = paint(x, y);
    }

    static TestImage Filled(Size size, Rgb3 color = {}) {
        return {size, [color](int, int) { return color; }};
    }
    // Needs at least one row, and rows of equal length, since the first gives the width. The
    // reference to `rows` is used only during construction.
    static TestImage Greys(const LevelGrid& rows) {
        return {{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())},
                [&](int x, int y) { return Grey(rows[y][x]); }};
    }
    // Every byte is random, from `low` to `high`.
    static TestImage Noise(Size size, int low = 0, int high = 255) {
        // The seed comes from the size alone, so a test repeats exactly: 64 x 48 always starts
        // from 64048.
        std::mt19937 random(size.width * 1000 + size.height);
        const auto level = [&] { return static_cast<uint8_t>(low + random() % (high - low + 1)); };
        return {size, [&](int, int) { return Rgb3{level(), level(), level()}; }};
    }

    CDibBuffer Buffer() { return CDibBuffer(m_block.Holder()); }
    DibView View() const { return m_block; }
    // Const, yet the pixel can be written, because it lives in the block and not in this object.
    Rgb3& At(int x, int y) const { return PixelRow(m_block, y)[x]; }

    PixelGrid Pixels() const {
        PixelGrid rows;
        // Ends at the width, which keeps row padding out of comparisons.
        for (int y = 0; y < View().Height(); ++y) rows.emplace_back(&At(0, y), &At(0, y) + View().Width());
        return rows;
    }
    // One channel is enough for images that stay grey.
    LevelGrid Blues() const {
        LevelGrid rows;
        for (const auto& row : Pixels())
            std::ranges::transform(row, std::back_inserter(rows.emplace_back()), &Rgb3::blue);
        return rows;
    }

private:
    GlobalBlock m_block;
};

}  // namespace lumox::test
