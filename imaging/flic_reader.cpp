/*
 * Plays an animation by decoding each frame over the image that the previous ones left. Open
 * checks the file header, allocates the image and rewinds; ReadFrame then takes the frame header
 * at m_position and passes the rest to DecodeFrameData, which loads the bytes and has DecodeChunks
 * apply them. SeekFrame is a loop over ReadFrame, as there is no way to reach a frame without
 * those before it. The position moves past a frame's data before that data is judged, so a damaged
 * frame does not hold up the next read.
 */
#include "imaging/flic_reader.h"

#include <algorithm>
#include <array>

#include "imaging/flic_chunks.h"
#include "platform/base/byte_reader.h"
#include "platform/base/numeric.h"
#include "platform/base/user_hooks.h"

namespace lumox {
namespace {

constexpr uint16_t kFliMagic = 0xAF11;
constexpr uint16_t kFlcMagic = 0xAF12;
constexpr uint16_t kFrameMagic = 0xF1FA;
constexpr size_t kFileHeaderSize = 128;
constexpr size_t kFirstFrameField = 80;
constexpr int kFrameHeaderSize = 16;
constexpr int kFliTicksPerSecond = 70;
constexpr uint32_t kPaletteEntries = 256;

// A few bytes can describe a picture of any size, so the file's length cannot vouch for the header.
constexpr int64_t kMaxPixels = int64_t{4096} * 4096;

bool IsUsable(const FlicHeader& header) {
    constexpr std::array kDepths{1, 4, 8, 16, 24, 32};
    const auto [width, height] = header.size;
    return std::ranges::count(kDepths, header.depth) != 0 && std::min(width, height) > 0 &&
           std::max(width, height) <= kMaxDibExtent && int64_t{width} * height <= kMaxPixels;
}

// Gives nothing for a file shorter than the header, a foreign magic number or a picture that
// IsUsable refuses. The fields are read in file order, so each Skip matters to those after it.
std::optional<FlicHeader> ReadFileHeader(const InputFile& file) {
    std::array<uint8_t, kFileHeaderSize> bytes{};
    if (file.ReadAt(0, bytes) != bytes.size()) return std::nullopt;

    ByteReader in(bytes);
    FlicHeader header;
    in.Skip(4);  // file size
    const uint16_t magic = in.U16();
    header.frames = in.U16();
    header.size.width = in.U16();
    header.size.height = in.U16();
    header.depth = in.U16();
    in.Skip(2);  // flags
    header.speed = in.I32();
    // The fields so far take 20 bytes, so this skips 60.
    in.Skip(kFirstFrameField - in.Position());
    header.firstFrameOffset = in.U32();

    if (header.depth == 0) header.depth = 8;
    if (magic == kFliMagic) {
        // An FLI file counts in ticks of 1/70 second: 5 ticks become 5000 / 70 = 71 ms. The
        // product needs 64 bits, and the quotient may still exceed 32.
        header.speed = Saturate<int32_t>(int64_t{header.speed} * 1000 / kFliTicksPerSecond);
        // The frames of an FLI file follow the header directly, so the field just read is
        // overridden.
        header.firstFrameOffset = kFileHeaderSize;
    }
    if ((magic != kFliMagic && magic != kFlcMagic) || !IsUsable(header)) return std::nullopt;
    return header;
}

// Unlike AllocDib, it gives a picture of under 8 bits a pixel all 256 colours too.
GlobalBlock AllocImage(const FlicHeader& flic) {
    BITMAPINFOHEADER header = MakeDibHeader(flic.size, flic.depth);
    if (flic.depth <= 8) header.biClrUsed = kPaletteEntries;
    GlobalBlock image = GlobalBlock::Allocate(sizeof header + header.biClrUsed * sizeof(RGBQUAD) + header.biSizeImage);
    if (image) DibView(image).Header() = header;
    return image;
}

}  // namespace

FlicResult CFlicReader::Open(std::string_view path) {
    Close();
    std::optional<InputFile> file = InputFile::Open(path);
    if (!file) return FlicResult::Failed;
    const std::optional<FlicHeader> header = ReadFileHeader(*file);
    if (!header) return FlicResult::NotFlic;
    m_image = AllocImage(*header);
    if (!m_image) return FlicResult::Failed;

    // IsOpen looks at m_file alone, so it is set only once nothing more can fail. Rewind comes
    // last because it takes the offset from m_header.
    m_file = std::move(file);
    m_header = *header;
    Rewind();
    return FlicResult::Ok;
}

GlobalBlock CFlicReader::CopyUprightImage() const {
    if (!IsOpen()) return {};
    GlobalBlock copy = AllocImage(m_header);
    if (!copy) return {};
    const DibView from = Image();
    const DibView to = copy;
    std::ranges::copy(from.Palette(), to.Palette().begin());
    // Both images come from AllocImage with the same header, so their strides and palettes agree.
    // Of 200 rows, row 0 goes to row 199.
    for (int y = 0; y < from.Height(); ++y) std::copy_n(from.Row(y), from.Stride(), to.Row(from.Height() - 1 - y));
    return copy;
}

FlicResult CFlicReader::ReadFrame() {
    if (!m_file) return FlicResult::Failed;
    ++m_currentFrame;

    std::array<uint8_t, kFrameHeaderSize> bytes{};
    const size_t length = m_file->ReadAt(m_position, bytes);
    // Only bytes really read are counted, so at the end of the file the position stays put.
    m_position += length;
    ByteReader in(bytes);
    const int32_t frameSize = in.I32();
    const uint16_t magic = in.U16();
    const int chunkCount = in.U16();
    if (length != bytes.size() || magic != kFrameMagic) return FlicResult::Failed;
    // A frame without data is valid and leaves the image unchanged. Negative sizes end here too,
    // so the difference below is positive.
    if (frameSize <= kFrameHeaderSize) return FlicResult::Ok;
    return DecodeFrameData(*m_file, frameSize - kFrameHeaderSize, chunkCount) ? FlicResult::Ok : FlicResult::Failed;
}

bool CFlicReader::DecodeFrameData(const InputFile& file, uint32_t size, int chunkCount) {
    const uint64_t start = std::exchange(m_position, m_position + size);
    // Some programs count a pad byte after the last chunk of a file and do not write it.
    if (m_position > file.Length() + 1) return false;
    // The check above bounds `size` by the file's length, so a false frame size cannot demand a
    // huge block. The block only grows and may be larger than this frame, hence first(size) below.
    if (m_frameData.Bytes().size() < size) m_frameData = GlobalBlock::Allocate(size);
    if (!m_frameData) return false;

    const size_t length = file.ReadAt(start, m_frameData.Bytes().first(size));
    if (length + 1 < size) return false;
    const bool lastChunkWhole = DecodeChunks(m_frameData.Bytes().first(length), chunkCount, Image());
    // With one byte missing, the frame still counts as good if its last chunk did not need that
    // byte.
    return length == size || lastChunkWhole;
}

FlicResult CFlicReader::SeekFrame(int32_t frame, FlicSeek seek) {
    // A reader that is not open has 0 frames, which makes this -1 and fails like a negative
    // number.
    const int last = std::min(frame, m_header.frames - 1);
    if (last < 0) return FlicResult::Failed;
    for (int i = 0; i <= last; ++i) {
        // The key is polled before each frame, so Esc leaves the image at the last frame fully
        // read.
        if (seek == FlicSeek::EscapeStops && PollKeyDown() == VK_ESCAPE) break;
        if (ReadFrame() != FlicResult::Ok) return FlicResult::Failed;
    }
    return FlicResult::Ok;
}

void CFlicReader::Rewind() {
    m_position = m_header.firstFrameOffset;
    m_currentFrame = 0;
}

}  // namespace lumox
