/*
 * Holds one packed DIB and changes it mostly by building a new block, which takes the old one's
 * place only if it was made. Loading and copying both end in the same check for an empty block.
 * Flipping alone works in place.
 */
#include "platform/media/still_image.h"

#include <algorithm>

#include "platform/base/file.h"
#include "platform/media/dib_conversion.h"
#include "platform/media/image_decoder.h"

namespace lumox {

std::optional<StillImage> StillImage::Load(std::string_view path) {
    return Adopt(media::DecodeImageFile(path));
}

std::optional<StillImage> StillImage::FromDib(DibView dib) {
    return Adopt(CopyDib(dib));
}

std::optional<StillImage> StillImage::Adopt(GlobalBlock dib) {
    if (!dib) return std::nullopt;
    return StillImage(std::move(dib));
}

bool StillImage::PromoteTo24() {
    return BitCount() == 24 || Replace(media::ConvertTo24(Dib()));
}

bool StillImage::Resize(Size size, Sampling sampling) {
    if (size == GetSize()) return true;
    // These pixels are palette indices, so a mean of 3 and 5 would be entry 4, an unrelated
    // colour.
    if (BitCount() <= 8) return Replace(media::ScaleNearest(Dib(), size));

    const auto scale = sampling == Sampling::Smooth ? media::ScaleSmooth : media::ScaleNearest;
    if (BitCount() == 24) return Replace(scale(Dib(), size));
    const GlobalBlock promoted = media::ConvertTo24(Dib());
    return promoted && Replace(scale(promoted, size));
}

void StillImage::FlipVertical() {
    const DibView dib = Dib();
    // Of five rows this swaps 0 with 4 and 1 with 3, and leaves row 2.
    for (int low = 0, high = dib.Height() - 1; low < high; ++low, --high)
        std::swap_ranges(dib.Row(low), dib.Row(low + 1), dib.Row(high));
}

bool StillImage::Save(std::string_view path) const {
    return ReplaceFile(path, EncodeBmpFile(Dib()));
}

bool StillImage::Replace(GlobalBlock dib) {
    if (!dib) return false;
    m_dib = std::move(dib);
    return true;
}

}  // namespace lumox
