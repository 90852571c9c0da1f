/*
 * Checks ownership, zero filling and failure of global memory blocks, then builds a small palette
 * bitmap in one and has GraphicsMagick read it back as an independent judge of the layout.
 */
#include <gmock/gmock.h>

#include "platform/base/dib.h"
#include "platform/base/global_memory.h"
#include "tests/support/command.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

TEST(GlobalMemoryTest, BlockIsZeroedAndFoundAgainFromItsAddress) {
    const size_t before = LiveGlobalBlocks();
    {
        uint8_t* address = GlobalLock(GlobalAlloc(100'000));
        // The block takes over the raw address and releases the memory at the end of the scope,
        // which brings the live count back down.
        const GlobalBlock block = GlobalBlock::Adopt(address);
        EXPECT_EQ(block.Bytes().size(), 100'000U);
        EXPECT_EQ(std::ranges::count(block.Bytes(), 0), 100'000);
        EXPECT_EQ(LiveGlobalBlocks(), before + 1);
    }
    EXPECT_EQ(LiveGlobalBlocks(), before);
}

TEST(GlobalMemoryTest, InjectedFailureHitsExactlyOneAllocation) {
    // The argument is the number of allocations that still succeed before the one that fails.
    InjectGlobalAllocFailure(1);
    EXPECT_TRUE(GlobalBlock::Allocate(1));
    EXPECT_FALSE(GlobalBlock::Allocate(1));
    EXPECT_TRUE(GlobalBlock::Allocate(1));
}

TEST(GlobalMemoryTest, AbsurdSizesFail) {
    EXPECT_FALSE(GlobalBlock::Allocate(UINT64_MAX));
    // Both sides of the last size fit in 16 bits; only its area makes it fail.
    for (const Size size : {Size{0, 5}, Size{5, -1}, Size{40'000, 1}, Size{32'767, 32'767}})
        EXPECT_FALSE(AllocDib(size));
}

TEST(DibTest, PalettePictureWithPaddedRowsOpensInAnotherProgram) {
    const GlobalBlock block = AllocDib({3, 2}, 4);
    const DibView dib(block);
    dib.Palette()[1] = {.rgbRed = 200};
    dib.Palette()[2] = {.rgbBlue = 100};
    dib.Row(1)[0] = 0x01;  // top line, second pixel
    dib.Row(0)[1] = 0x20;  // bottom line, third pixel
    EXPECT_EQ(dib.Pixel(1, 1), RGB(200, 0, 0));
    EXPECT_EQ(dib.Pixel(2, 0), RGB(0, 0, 100));

    const TempFolder folder;
    std::string expected(18, '\0');
    // Six pixels of three bytes, top line first: the red one starts at 1 * 3, and the blue byte is
    // (3 + 2) * 3 + 2 = 17.
    expected[3] = static_cast<char>(200);
    expected[17] = 100;
    EXPECT_EQ(OutputOf("gm convert " + folder.Write("a.bmp", EncodeBmpFile(dib)) + " -depth 8 rgb:-"), expected);
}

}  // namespace
}  // namespace lumox::test
