// Reads the input as a FLIC file: once as it stands, and once behind a sound header, to reach the chunk decoders.
#include <cstdlib>
#include <span>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

#include "imaging/flic_reader.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"

namespace lumox {
namespace {

void Play(std::span<const uint8_t> bytes) {
    static const int descriptor = memfd_create("flic", 0);
    if (ftruncate(descriptor, 0) != 0 || pwrite(descriptor, bytes.data(), bytes.size(), 0) != std::ssize(bytes))
        std::abort();

    CFlicReader reader;
    if (reader.Open("/proc/self/fd/" + std::to_string(descriptor)) != FlicResult::Ok) return;
    reader.SeekFrame(2);
    reader.ReadNextFrame();
    reader.CopyUprightImage();
}

// A small picture, and one frame with one chunk that holds the rest of the input.
std::vector<uint8_t> AsOneChunk(ByteReader in) {
    constexpr uint16_t kDepths[] = {8, 8, 1, 24};
    ByteWriter file;
    file.U32(0);
    file.U16(0xAF11);
    file.U16(1);
    file.U16(in.U8() + 1);
    file.U16(in.U8() % 16 + 1);
    file.U16(kDepths[in.U8() % std::size(kDepths)]);
    file.Fill(114);

    const uint16_t type = in.U8() % 17;
    const auto chunkSize = static_cast<uint32_t>(6 + in.Remaining());
    file.U32(16 + chunkSize);
    file.U16(0xF1FA);
    file.U16(1);
    file.Fill(8);
    file.U32(chunkSize);
    file.U16(type);
    file.Bytes(in.Bytes(in.Remaining()));
    return std::move(file).Take();
}

}  // namespace
}  // namespace lumox

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    lumox::Play({data, size});
    lumox::Play(lumox::AsOneChunk(lumox::ByteReader({data, size})));
    return 0;
}
