// A picture held as a packed DIB: loaded from a file or taken from memory, then promoted, resized, flipped or saved.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/base/dib.h"
#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"

namespace lumox {

// An operation that returns false (memory is short, or a size is impossible) has left the picture as it was.
class StillImage {
public:
    enum class Sampling { Smooth, Nearest };

    // The first picture of a BMP, DIB, GIF, JPEG, PCX, DCX, TGA, TIFF, PCD, PCT, WPG or WMF file: 1, 4 or 8 bits a
    // pixel with a full palette, or 24. Nothing when the file is missing, damaged, too large or of another format.
    static std::optional<StillImage> Load(std::string_view path);
    // A copy of `dib`. Nothing when memory is short.
    static std::optional<StillImage> FromDib(DibView dib);
    // Takes over a block that holds a packed DIB, without copying. Nothing for an empty block.
    static std::optional<StillImage> Adopt(GlobalBlock dib);

    // Valid until the picture is promoted, resized or destroyed.
    DibView Dib() const { return m_dib; }
    Size GetSize() const { return Dib().GetSize(); }
    int BitCount() const { return Dib().BitCount(); }
    // Hands the DIB over, without copying.
    GlobalBlock TakeDib() && { return std::move(m_dib); }

    // From any depth; no work at 24 bits.
    [[nodiscard]] bool PromoteTo24();
    // No work for an equal size. A picture with a palette keeps it, and so always takes the nearest pixel: promote it
    // first for a smooth result. Any other comes out at 24 bits, and an area of one colour keeps exactly that colour.
    [[nodiscard]] bool Resize(Size size, Sampling sampling = Sampling::Smooth);
    void FlipVertical();

    // As a BMP file, whatever the extension.
    [[nodiscard]] bool Save(std::string_view path) const;

private:
    explicit StillImage(GlobalBlock dib) : m_dib(std::move(dib)) {}

    bool Replace(GlobalBlock dib);

    GlobalBlock m_dib;
};

}  // namespace lumox
