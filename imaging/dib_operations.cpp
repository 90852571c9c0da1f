// CDibBuffer's operations on whole images.
#include <algorithm>
#include <cmath>

#include "imaging/dib_buffer.h"

namespace lumox {
namespace {

// Calls `visit(pixel, position)` for every pixel.
template <class Visit>
DibResult ForEachPixel(CDibBuffer image, Visit visit) {
    if (const DibResult state = image.ReadHeader(); state != DibResult::Ok) return state;
    const Size size = image.GetSize();
    for (int y = 0; y < size.height; ++y) {
        const std::span<Rgb3> row = image.Row(y);
        for (int x = 0; x < size.width; ++x) visit(row[x], Point{x, y});
    }
    return DibResult::Ok;
}

// Replaces every pixel by `mix(pixel, otherPixel)`, with `other` stretched to the image's size.
template <class Mix>
DibResult Combine(CDibBuffer image, CDibBuffer other, Mix mix) {
    // The image is changed in place. `matched` is either a view of `other` itself or of a
    // stretched copy owned by `stretched`, which therefore has to live until the loop ends.
    if (const DibResult state = image.ReadHeader(); state != DibResult::Ok) return state;
    GlobalBlock stretched;
    CDibBuffer matched(stretched.Holder());
    if (const DibResult result = MatchSize(matched, other, image.GetSize()); result != DibResult::Ok) return result;
    for (int y = 0; y < image.GetSize().height; ++y)
        std::ranges::transform(image.Row(y), matched.Row(y), image.Row(y).begin(), mix);
    return DibResult::Ok;
}

// Replaces the image by one of `size`, whose pixel at p is the old one's at `sourceOf(p)`.
template <class SourceOf>
DibResult Rearrange(CDibBuffer image, Size size, SourceOf sourceOf) {
    // The old image stays readable while the new one is filled, because a pixel may come from
    // anywhere in it. Attach frees it only at the end, so a failed allocation leaves it untouched.
    // `sourceOf` must give a point inside the old image for each point of the new size.
    if (const DibResult state = image.ReadHeader(); state != DibResult::Ok) return state;
    GlobalBlock block;
    CDibBuffer result(block.Holder());
    if (const DibResult created = result.Create24(size.width, size.height); created != DibResult::Ok) return created;
    ForEachPixel(result, [source = image.Lock(), sourceOf](Rgb3& pixel, Point p) {
        const Point from = sourceOf(p);
        pixel = PixelRow(source, from.y)[from.x];
    });
    return image.Attach(block.Release());
}

void BlurInnerPixels(std::span<Rgb3> result, const Rgb3* below, const Rgb3* level, const Rgb3* above) {
    // The sum is formed in int, where eight times 255 fits easily, and the division drops the
    // fraction: a sum of 15 gives 1.
    const auto mean = [](auto... neighbours) { return (neighbours + ...) / 8; };
    // Written as x + 1 < size because size - 1 would wrap round for an empty row. The first and
    // last columns are left out, having no neighbours on one side.
    for (size_t x = 1; x + 1 < result.size(); ++x) {
        result[x] = PerChannel(mean, below[x - 1], below[x], below[x + 1], level[x - 1], level[x + 1], above[x - 1],
                               above[x], above[x + 1]);
    }
}

}  // namespace

void CDibBuffer::Greyscale() {
    ForEachPixel(*this, [](Rgb3& pixel, Point) {
        const uint8_t luma = Luma(pixel);
        pixel = {luma, luma, luma};
    });
}

DibResult CDibBuffer::Blur8() {
    if (const DibResult state = ReadHeader(); state != DibResult::Ok) return state;
    // The means go into a second image, since each needs its neighbours' old colours.
    GlobalBlock block;
    CDibBuffer blurred(block.Holder());
    if (const DibResult created = blurred.ResizeLike(*this); created != DibResult::Ok) return created;
    for (int y = 1; y < GetLastPixel().y; ++y)
        BlurInnerPixels(blurred.Row(y), Row(y - 1).data(), Row(y).data(), Row(y + 1).data());
    // This has to follow the loop, as it copies the blurred pixels outwards into the border that
    // the loop skipped.
    blurred.DuplicateBorder();
    return CopyFrom(blurred);
}

DibResult CDibBuffer::DuplicateBorder() {
    const DibResult state = ReadHeader();
    // With a side of two pixels or fewer there is nothing further inside to copy, so the image
    // stays as it is and the result is Ok.
    if (state != DibResult::Ok || GetSize().width <= 2 || GetSize().height <= 2) return state;
    const Point last = GetLastPixel();
    // Rows go first and columns second, so that a corner takes the colour diagonally inside it:
    // Row(0)[0] copies Row(0)[1], which by then holds Row(1)[1].
    std::ranges::copy(Row(1), Row(0).begin());
    std::ranges::copy(Row(last.y - 1), Row(last.y).begin());
    for (int y = 0; y <= last.y; ++y) {
        const std::span<Rgb3> row = Row(y);
        row[0] = row[1];
        row[last.x] = row[last.x - 1];
    }
    return DibResult::Ok;
}

DibResult CDibBuffer::MapThroughTable(TableMode mode, std::span<const uint8_t, 256> table) {
    if (mode != TableMode::AllChannels)
        return ForEachPixel(*this, [table](Rgb3& pixel, Point) { pixel.blue = table[pixel.blue]; });
    const auto lookUp = [table](uint8_t value) { return table[value]; };
    return ForEachPixel(*this, [lookUp](Rgb3& pixel, Point) { pixel = PerChannel(lookUp, pixel); });
}

DibResult CDibBuffer::RotateClockwise() {
    const Size size = GetSize();
    // Rows count from the bottom. Turning a 4 by 3 image gives 3 by 4, whose top left pixel (0, 3)
    // comes from (0, 0), the old bottom left. `size` is the old size.
    return Rearrange(*this, {size.height, size.width}, [size](Point p) { return Point{size.width - 1 - p.y, p.x}; });
}

DibResult CDibBuffer::RotateCounterClockwise() {
    const Size size = GetSize();
    // Here the new bottom left pixel (0, 0) comes from the old top left, (0, height - 1).
    return Rearrange(*this, {size.height, size.width}, [size](Point p) { return Point{p.y, size.height - 1 - p.x}; });
}

DibResult CDibBuffer::Rotate180() {
    const Size size = GetSize();
    return Rearrange(*this, size, [size](Point p) { return Point{size.width - 1, size.height - 1} - p; });
}

DibResult CDibBuffer::RadialShade(float factor) {
    const Size size = GetSize();
    // The shorter side sets the radius: 30 for a 100 by 60 image at a factor of 1. The centre then
    // gets 255, a pixel 18 away gets 24 / 30 * 255 = 204, and from 30 outwards it is 0. A radius
    // of zero never reaches the division, since no squared height is then positive.
    const double radius = static_cast<float>(std::min(size.width, size.height)) * factor * 0.5F;
    const Point center{size.width / 2, size.height / 2};
    return ForEachPixel(*this, [=](Rgb3& pixel, Point p) {
        const Point offset = center - p;
        const double squaredHeight = radius * radius - offset.x * offset.x - offset.y * offset.y;
        const double shade = squaredHeight > 0 ? std::sqrt(squaredHeight) / radius * 255 : 0;
        pixel = {.blue = Saturate<uint8_t>(RoundToInt(static_cast<float>(shade)))};
    });
}

DibResult CDibBuffer::CrossFade(float shareOfA, CDibBuffer a, CDibBuffer b) {
    if (!m_holder) return DibResult::NoHolder;
    if (!a.GetHandle() || !b.GetHandle()) return DibResult::NoImage;
    GlobalBlock stretched;
    CDibBuffer matched(stretched.Holder());
    // `a` is matched to the size of `b` before this image is resized, so a stretched `a` is
    // already a separate copy if this view shares its holder.
    if (b.ReadHeader() != DibResult::Ok || MatchSize(matched, a, b.GetSize()) != DibResult::Ok ||
        ResizeLike(b) != DibResult::Ok)
        return DibResult::OutOfMemory;

    const auto blend = [shareOfA](Rgb3 ofA, Rgb3 ofB) { return BlendRgb3(ofA, ofB, shareOfA); };
    for (int y = 0; y < GetSize().height; ++y) std::ranges::transform(matched.Row(y), b.Row(y), Row(y).begin(), blend);
    return DibResult::Ok;
}

DibResult CDibBuffer::KeyStamp(COLORREF key, CDibBuffer other) {
    const Rgb3 keyPixel = Rgb3FromColorref(key);
    return Combine(*this, other, [keyPixel](Rgb3 pixel, Rgb3 stamp) { return stamp == keyPixel ? stamp : pixel; });
}

DibResult CDibBuffer::AddSaturated(CDibBuffer other) {
    return Combine(*this, other, AddSaturatedRgb3);
}

DibResult CDibBuffer::LumaModulate(float factor, int offset, CDibBuffer other) {
    // The modulator's luma above `offset` brightens and below it darkens. With an offset of 128
    // and a factor of 0.5, a luma of 200 adds 36 and one of 100 takes away 14.
    return Combine(*this, other, [=](Rgb3 pixel, Rgb3 modulator) {
        AddClampRgb3(pixel, RoundToInt(static_cast<float>(Luma(modulator) - offset) * factor));
        return pixel;
    });
}

}  // namespace lumox
