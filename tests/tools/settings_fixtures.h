// Output settings and compressors for the tests of both the dialog and its model.
#pragma once

#include <array>
#include <bit>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/media/avi_info.h"
#include "platform/media/compressor.h"
#include "tools/output_settings.h"

namespace lumox::test {

// Sound settings, in which neighbouring numbers differ as far as they can.
inline OutputSettings SampleSettings() {
    return {.OutputKind = RenderKind::Movie,
            .Description = "For the\r\nshow reel",
            .VFramesPerSec = 25,
            .Recompress = 1,
            .VbCD = 7,
            .VbStdAA = 1,
            .VbUseHighRes = 9,
            .VResWidth = 320,
            .VResHeight = 200,
            .VCompressionType = FourCC("MSVC"),
            .VBitsPerPixel = 16,
            .VQuality = 60,
            .VDataRate = 450,
            .VKeyFrame = 12,
            .VInterleave = 3,
            .VbCDCopy = 7,
            .VbNoEffect = 1,
            .ABitsPerSample = 8,
            .ASamplePerSec = 22050,
            .AChannels = 2,
            .IResWidth = 640,
            .IResHeight = 480,
            .IbRatio = 1,
            .IFileType = ImageFileType::Tif,
            .IBitsPerPixel = 24,
            .IJpegQuality = 85,
            .ICompression = 1,
            .IFieldSequence = 4,
            .FResWidth = 400,
            .FResHeight = 300,
            .AbRatio = 1,
            .VFieldHandling = 2,
            .AbEnableAudio = 1};
}

inline testing::AssertionResult SameSettings(const OutputSettings& actual, const OutputSettings& expected) {
    using Bytes = std::array<uint8_t, sizeof(OutputSettings)>;
    const auto ours = std::bit_cast<Bytes>(actual);
    const auto theirs = std::bit_cast<Bytes>(expected);
    for (size_t at = 0; at < ours.size(); ++at) {
        if (ours[at] != theirs[at])
            return testing::AssertionFailure() << "byte " << at << " is " << +ours[at] << ", not " << +theirs[at];
    }
    return testing::AssertionSuccess();
}

struct FakeTraits {
    uint32_t handler = 0;
    int depth = 24;  // of what 24-bit frames become; 0 refuses them
    bool takesPalette = false;
    int smallestWidth = 0;
    size_t privateBytes = 0;
    bool hasQuality = true;
    bool temporal = true;
    int* timesConfigured = nullptr;  // it can be configured when this is set
};

// Its name is its code.
class FakeCompressor : public VideoCompressor {
public:
    explicit FakeCompressor(const FakeTraits& traits) : m_traits(traits) {}

    CompressorInfo Info() const override {
        const auto code = std::bit_cast<std::array<char, 4>>(m_traits.handler);
        return {m_traits.handler, {code.begin(), code.end()}, m_traits.hasQuality, m_traits.temporal, 7099, 30};
    }
    std::optional<VideoFormat> OutputFormat(const VideoFormat& input) const override {
        const bool indexed = input.header.biBitCount == 8;
        EXPECT_EQ(input.palette.size(), input.header.biClrUsed);
        if (input.header.biWidth < m_traits.smallestWidth || !(indexed ? m_traits.takesPalette : m_traits.depth != 0))
            return std::nullopt;
        VideoFormat output = input;
        if (!indexed) output.header.biBitCount = static_cast<uint16_t>(m_traits.depth);
        output.privateBytes = m_traits.privateBytes;
        return output;
    }
    bool CanConfigure() const override { return m_traits.timesConfigured != nullptr; }
    void Configure() override { ++*m_traits.timesConfigured; }

private:
    FakeTraits m_traits;
};

inline CompressorList Fakes(const std::vector<FakeTraits>& traits) {
    CompressorList compressors;
    for (const FakeTraits& each : traits) compressors.push_back(std::make_shared<FakeCompressor>(each));
    return compressors;
}

}  // namespace lumox::test
