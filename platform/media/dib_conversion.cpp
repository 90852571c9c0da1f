/*
 * Turns indexed, 16-bit and 32-bit pictures into 24-bit ones, and scales pictures either by
 * picking nearest pixels or smoothly through libswscale. Smooth scaling thins a very steep
 * reduction with the nearest-pixel routine first, then scales the three colour channels one after
 * another. Each result is a new block, empty on failure, and the source stays as it was.
 */
#include "platform/media/dib_conversion.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/media/libav.h"
#include "platform/media/pixel_rows.h"

namespace lumox::media {
namespace {

// The leftmost pixel sits in the highest bits. At 4 bits, pixel 3 starts at bit 12, so it is in
// byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
unsigned GetIndex(const uint8_t* row, int x, int bitCount) {
    const int firstBit = x * bitCount;
    return (row[firstBit / 8] >> (8 - bitCount - firstBit % 8)) & ((1U << bitCount) - 1);
}

// Fills a 24-bit picture with `colorAt(row of source, x)`.
template <class ColorAt>
void ConvertPixels(DibView source, DibView target, ColorAt colorAt) {
    // The source alone sets the bounds, so the target must be at least as large.
    const Size size = source.GetSize();
    for (int y = 0; y < size.height; ++y) {
        const uint8_t* in = source.Row(y);
        uint8_t* out = target.Row(y);
        for (int x = 0; x < size.width; ++x, out += 3) {
            const RGBQUAD color = colorAt(in, x);
            out[0] = color.rgbBlue;
            out[1] = color.rgbGreen;
            out[2] = color.rgbRed;
        }
    }
}

void ConvertIndexedTo24(DibView source, DibView target) {
    // An index beyond a short palette is black.
    std::array<RGBQUAD, 256> palette{};
    std::copy_n(source.Palette().begin(), std::min(source.Palette().size(), palette.size()), palette.begin());

    const int bitCount = source.BitCount();
    // At 8 bits the byte is the index itself, so this path needs no shift or mask.
    if (bitCount == 8)
        ConvertPixels(source, target, [&](const uint8_t* row, size_t x) { return palette[row[x]]; });
    else
        ConvertPixels(source, target, [&](const uint8_t* row, int x) { return palette[GetIndex(row, x, bitCount)]; });
}

void Convert16To24(DibView source, DibView target) {
    for (int y = 0; y < source.Height(); ++y) Convert555To24(source.Row(y), target.Row(y), source.Width());
}

void Convert32To24(DibView source, DibView target) {
    ConvertPixels(source, target, [](const uint8_t* row, size_t x) {
        // The fourth byte of each pixel is dropped.
        return RGBQUAD{row[4 * x], row[4 * x + 1], row[4 * x + 2]};
    });
}

// The pixel of a line of `from` pixels that lies under the centre of pixel `i` of a line of `to`.
int NearestPixel(int i, int to, int from) {
    // From 10 pixels to 4, the pixels 0 to 3 take 1, 3, 6 and 8. The result stays below `from` for
    // every `i` below `to`, and the 64-bit product cannot overflow.
    return static_cast<int>((int64_t{2} * i + 1) * from / (int64_t{2} * to));
}

// `channel` is the byte offset within a pixel: 0 for blue, 1 for green, 2 for red. The picture
// must have 24 bits, as the step of 3 shows.
void ExtractChannel(DibView dib, size_t channel, AVFrame& plane) {
    const size_t width = plane.width;
    for (int y = 0; y < plane.height; ++y) {
        const uint8_t* in = dib.Row(y) + channel;
        uint8_t* out = LineOf(plane, y);
        for (size_t x = 0; x < width; ++x) out[x] = in[3 * x];
    }
}

void InsertChannel(const AVFrame& plane, size_t channel, DibView dib) {
    const size_t width = plane.width;
    for (int y = 0; y < plane.height; ++y) {
        const uint8_t* in = LineOf(plane, y);
        uint8_t* out = dib.Row(y) + channel;
        for (size_t x = 0; x < width; ++x) out[3 * x] = in[x];
    }
}

// Each channel is scaled as a grey picture. Given colour, libswscale would go through YUV and shift flat colours by a
// step or two, and then key colours and masks no longer match.
GlobalBlock ScaleChannels(DibView source, Size size) {
    GlobalBlock result = AllocDib(size);
    if (!result) return {};
    SilenceLibav();
    const AvPtr<AVFrame> in = AllocPicture(source.GetSize(), AV_PIX_FMT_GRAY8);
    const AvPtr<AVFrame> out = AllocPicture(size, AV_PIX_FMT_GRAY8);
    const AvPtr<SwsContext> scaler(sws_getContext(source.Width(), source.Height(), AV_PIX_FMT_GRAY8, size.width,
                                                  size.height, AV_PIX_FMT_GRAY8, SWS_BILINEAR | SWS_ACCURATE_RND,
                                                  nullptr, nullptr, nullptr));
    if (!in || !out || !scaler) return {};

    // The channels have the same size and format, so one scaler and one pair of planes serve all
    // three in turn.
    for (size_t channel = 0; channel < 3; ++channel) {
        ExtractChannel(source, channel, *in);
        // A failure part of the way through discards the whole result, so no caller gets a picture
        // with channels missing.
        if (sws_scale(scaler.get(), in->data, in->linesize, 0, in->height, out->data, out->linesize) < 0) return {};
        InsertChannel(*out, channel, result);
    }
    return result;
}

}  // namespace

// Every depth other than 16 and 32 is read as palette indices, so the source must not have 24 bits
// already.
GlobalBlock ConvertTo24(DibView source) {
    GlobalBlock result = AllocDib(source.GetSize());
    if (!result) return {};
    switch (source.BitCount()) {
        case 16: Convert16To24(source, result); break;
        case 32: Convert32To24(source, result); break;
        default: ConvertIndexedTo24(source, result); break;
    }
    return result;
}

GlobalBlock ScaleNearest(DibView source, Size size) {
    const int bitCount = source.BitCount();
    GlobalBlock result = AllocDib(size, bitCount);
    if (!result) return {};
    const DibView target = result;
    // Pixels keep their indices, so the result needs the same colours in the same places.
    std::copy_n(source.Palette().begin(), std::min(source.Palette().size(), target.Palette().size()),
                target.Palette().begin());

    const Size from = source.GetSize();
    // This is 0 below 8 bits, where pixels are moved by index and it is not used.
    const size_t pixelBytes = bitCount / 8;
    for (int y = 0; y < size.height; ++y) {
        const uint8_t* in = source.Row(NearestPixel(y, size.height, from.height));
        uint8_t* out = target.Row(y);
        if (size.width == from.width) {
            // Equal width and depth give equal strides, so the whole row can be copied, padding
            // included.
            std::memcpy(out, in, target.Stride());
            continue;
        }
        for (int x = 0; x < size.width; ++x) {
            const int column = NearestPixel(x, size.width, from.width);
            // Pixels narrower than a byte share it with their neighbours and cannot be copied as
            // bytes.
            if (bitCount <= 8)
                PutIndex(out, x, bitCount, GetIndex(in, column, bitCount));
            else
                std::memcpy(out + x * pixelBytes, in + column * pixelBytes, pixelBytes);
        }
    }
    return result;
}

// The source must have 24 bits, since the channels are read from it three bytes to a pixel.
GlobalBlock ScaleSmooth(DibView source, Size size) {
    // From about twice this ratio on, libswscale works in two steps, through YUV, or refuses.
    constexpr int64_t kSteepestReduction = 64;
    // Each side is cut to 64 times its target at most: 6400 pixels going to 10 are thinned to 640
    // first, while 500 stay 500. The lower limit keeps a side from reaching 0.
    const Size manageable{static_cast<int>(std::clamp<int64_t>(size.width * kSteepestReduction, 1, source.Width())),
                          static_cast<int>(std::clamp<int64_t>(size.height * kSteepestReduction, 1, source.Height()))};
    if (manageable == source.GetSize()) return ScaleChannels(source, size);
    // Thinning keeps the depth, so `ScaleChannels` can read its result. Pixels skipped here have
    // no share in the final colours.
    const GlobalBlock thinned = ScaleNearest(source, manageable);
    return thinned ? ScaleChannels(thinned, size) : GlobalBlock();
}

}  // namespace lumox::media
