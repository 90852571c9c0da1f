// The image library's view of a packed 24-bit DIB, and everything that it can do to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "imaging/dib_rect.h"
#include "imaging/pixel_math.h"
#include "imaging/zoom_filter.h"
#include "platform/base/color.h"
#include "platform/base/dib.h"
#include "platform/base/geometry.h"
#include "platform/base/global_memory.h"

namespace lumox {

enum class DibResult {
    Ok = 0,
    OutOfMemory = -1,
    NoImage = -2,
    NoHolder = -3,
    BadSize = -4,  // a side outside 1..kMaxDibExtent, an empty rectangle, or an image that is not 24-bit
};

enum class TableMode { BlueOnly = 0, AllChannels = 3 };

// It owns nothing: it points at its caller's handle variable (the holder), and an operation that replaces the image
// frees the old block and stores the new handle there. Copies of a view share the holder, and so never go stale.
// Row 0 is the bottom line of the picture. After a failure the image is as it was, unless a comment says otherwise.
//
//     GlobalBlock frame;
//     CDibBuffer(frame.Holder()).Create24(320, 240);
class CDibBuffer {
public:
    CDibBuffer() = default;
    explicit CDibBuffer(HGLOBAL* holder) : m_holder(holder) {}

    DibResult Bind(HGLOBAL* holder);
    // Whether there is a holder, and an image in it.
    DibResult Check() const;
    // Whether the image is also one that the library can work on.
    DibResult ReadHeader() const;

    // Null or zero without an image.
    HGLOBAL GetHandle() const { return m_holder ? *m_holder : nullptr; }
    Size GetSize() const { return GetHandle() ? Lock().GetSize() : Size{}; }
    size_t GetStride() const { return GetHandle() ? Lock().Stride() : 0; }
    uint8_t* GetBits() const { return GetHandle() ? Lock().Bits() : nullptr; }

    // These need an image. What they hand out holds until it is freed or replaced.
    DibView Lock() const { return DibView(GlobalLock(GetHandle())); }
    std::span<Rgb3> Row(int y) const;
    Point GetLastPixel() const { return {GetSize().width - 1, GetSize().height - 1}; }
    DibRect GetRect() const { return MakeRectFromCorners({0, 0}, GetLastPixel()); }
    size_t PixelOffset(Point p) const { return p.y * GetStride() + p.x * sizeof(Rgb3); }

    void Free();
    // Frees the image and takes over `handle`, which may be null.
    DibResult Attach(HGLOBAL handle);
    // A black image. One of another size is freed first, so it is gone even when memory is short.
    DibResult Create24(int width, int height);
    // A source without an image empties this view.
    DibResult CopyFrom(CDibBuffer source);

    void FillRgb(Rgb3 color);
    void FillColor(COLORREF color) { FillRgb(Rgb3FromColorref(color)); }
    // The padding of the rows too.
    void FillBytes(uint8_t value);

    // Scaling: dib_scaling.cpp

    // A view without an image gets a black one.
    DibResult ResizeInto(ZoomFilter filter, Size size);
    DibResult ResizeLike(CDibBuffer other);
    // The rectangles are normalised first. Without a filter, one that is a single pixel wide is refused.
    DibResult CopyRectScaled(DibRect rect, CDibBuffer source, DibRect sourceRect, ZoomFilter filter);
    DibResult CopyRectScaled(int left, int top, int right, int bottom, CDibBuffer source, int sourceLeft, int sourceTop,
                             int sourceRight, int sourceBottom, ZoomFilter filter);

    // Whole-image operations: dib_operations.cpp

    void Greyscale();
    // Each pixel becomes the mean of its eight neighbours.
    DibResult Blur8();
    // The outermost pixels take the colours of those next inside.
    DibResult DuplicateBorder();
    DibResult MapThroughTable(TableMode mode, std::span<const uint8_t, 256> table);
    DibResult RotateClockwise();
    DibResult RotateCounterClockwise();
    DibResult Rotate180();
    // The height of a hemisphere, in the blue channel. At a `factor` of 1 it just fits the image.
    DibResult RadialShade(float factor);
    // This image takes the size of `b`.
    DibResult CrossFade(float shareOfA, CDibBuffer a, CDibBuffer b);
    // In these three, `other` is first stretched to the size of this image.
    DibResult KeyStamp(COLORREF key, CDibBuffer other);
    DibResult AddSaturated(CDibBuffer other);
    DibResult LumaModulate(float factor, int offset, CDibBuffer other);

    // Drawing: dib_drawing.cpp. What lies outside the image reads as black and is not drawn.

    COLORREF GetPixel(int x, int y) const;
    void PutPixel(Rgb3 color, int x, int y);
    void PutPixelColor(COLORREF color, int x, int y) { PutPixel(Rgb3FromColorref(color), x, y); }
    // Both end points are drawn.
    DibResult DrawLine(Point from, Point to, COLORREF color);
    DibResult FillRect(const DibRect& normalised, COLORREF color);

private:
    HGLOBAL* m_holder = nullptr;
};

// The pixels of row `y` of a 24-bit DIB.
inline std::span<Rgb3> PixelRow(DibView dib, int y) {
    return {reinterpret_cast<Rgb3*>(dib.Row(y)), static_cast<size_t>(dib.Width())};
}

inline std::span<Rgb3> CDibBuffer::Row(int y) const {
    return PixelRow(Lock(), y);
}

// Pixel access without checks, for a point known to lie in the image.
inline COLORREF GetLockedPixel(Point p, CDibBuffer image) {
    return ColorrefFromRgb3(image.Row(p.y)[p.x]);
}
inline void PutLockedPixel(Point p, Rgb3 color, CDibBuffer image) {
    image.Row(p.y)[p.x] = color;
}

// Nearest-pixel scaling, which keeps the first and the last column. A destination one pixel wide is left alone.
void StretchRowNearest(std::span<Rgb3> destination, std::span<const Rgb3> source);
void StretchNearest(DibView destination, DibView source);

// Makes `result` show `source` at `size`: it becomes a view of the source itself when that has the size already, and
// otherwise a stretched copy is put into its holder. A source without an image counts as black.
DibResult MatchSize(CDibBuffer& result, CDibBuffer source, Size size);

}  // namespace lumox
