/*
 * Creates, replaces, copies and fills the 24-bit image whose handle lies in the caller's variable.
 * ReadHeader decides whether the present image is usable, Attach and Free change the handle in the
 * holder, and Create24 and CopyFrom write into the present block when it fits instead of
 * allocating another.
 */
#include "imaging/dib_buffer.h"

#include <algorithm>

#include "imaging/huge_memory.h"

namespace lumox {
namespace {

constexpr int kPixelsPerMeter = 3780;  // 96 to the inch

bool IsUsableSize(Size size) {
    return size.width > 0 && size.height > 0 && size.width <= kMaxDibExtent && size.height <= kMaxDibExtent;
}

// The block must be large enough for a header before the header is read, and the sides must be in
// range before they enter the sum. A 10 by 10 image without a colour table has rows of 32 bytes
// and needs 40 + 320 bytes.
bool HoldsWhole24BitImage(HGLOBAL handle) {
    if (GlobalSize(handle) < sizeof(BITMAPINFOHEADER)) return false;
    const DibView dib(GlobalLock(handle));
    if (dib.BitCount() != 24 || !IsUsableSize(dib.GetSize())) return false;
    const uint64_t bitsOffset = dib.Header().biSize + uint64_t{dib.Header().biClrUsed} * sizeof(RGBQUAD);
    return bitsOffset >= sizeof(BITMAPINFOHEADER) && bitsOffset + dib.Stride() * dib.Height() <= GlobalSize(handle);
}

}  // namespace

DibResult CDibBuffer::Bind(HGLOBAL* holder) {
    m_holder = holder;
    return ReadHeader();
}

DibResult CDibBuffer::Check() const {
    if (!m_holder) return DibResult::NoHolder;
    return *m_holder ? DibResult::Ok : DibResult::NoImage;
}

DibResult CDibBuffer::ReadHeader() const {
    // Check tells a missing holder from a missing image.
    if (!GetHandle()) return Check();
    return HoldsWhole24BitImage(*m_holder) ? DibResult::Ok : DibResult::BadSize;
}

void CDibBuffer::Free() {
    if (m_holder) *m_holder = GlobalFree(*m_holder);
}

DibResult CDibBuffer::Attach(HGLOBAL handle) {
    if (!m_holder) return DibResult::NoHolder;
    // Attaching the handle that is already held must not free it.
    if (handle != *m_holder) Free();
    *m_holder = handle;
    // The handle is taken over even when this reports BadSize.
    return ReadHeader();
}

DibResult CDibBuffer::Create24(int width, int height) {
    const Size size{width, height};
    if (!m_holder) return DibResult::NoHolder;
    if (!IsUsableSize(size)) return DibResult::BadSize;
    if (ReadHeader() == DibResult::Ok && GetSize() == size) {
        FillBytes(0);
        return DibResult::Ok;
    }
    Free();
    GlobalBlock block = AllocDib(size);
    if (!block) return DibResult::OutOfMemory;
    BITMAPINFOHEADER& header = DibView(block).Header();
    header.biXPelsPerMeter = header.biYPelsPerMeter = kPixelsPerMeter;
    return Attach(block.Release());
}

DibResult CDibBuffer::CopyFrom(CDibBuffer source) {
    if (!m_holder) return DibResult::NoHolder;
    if (!source.GetHandle()) {
        Free();
        return DibResult::Ok;
    }
    if (const DibResult result = source.ReadHeader(); result != DibResult::Ok) return result;

    const DibView from = source.Lock();
    // Equal sizes are not enough, since a colour table can make one block longer; the copy covers
    // the whole block.
    if (ReadHeader() == DibResult::Ok && GetSize() == from.GetSize() && Lock().ByteCount() == from.ByteCount()) {
        HugeCopy(Lock().Data(), from.Data(), static_cast<int64_t>(from.ByteCount()));
        return DibResult::Ok;
    }
    GlobalBlock copy = CopyDib(from);
    return copy ? Attach(copy.Release()) : DibResult::OutOfMemory;
}

void CDibBuffer::FillRgb(Rgb3 color) {
    if (ReadHeader() != DibResult::Ok) return;
    std::ranges::fill(Row(0), color);
    // Row 0 serves as the pattern for the others, and the padding stays as it was.
    for (int y = 1; y < GetSize().height; ++y) std::ranges::copy(Row(0), Row(y).begin());
}

void CDibBuffer::FillBytes(uint8_t value) {
    if (ReadHeader() == DibResult::Ok) HugeSet(GetBits(), value, static_cast<int64_t>(GetStride()) * GetSize().height);
}

}  // namespace lumox
