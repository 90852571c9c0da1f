/*
 * Feeds the reader files that are missing, cut short, overwritten at random or given absurd sizes,
 * and makes memory allocations fail. MakeOneOfEach supplies good files of many kinds; the tests
 * damage copies of them and read those back through the exported functions. A damaged file may
 * fail or still give a picture, but a picture that does come back must have the size its header
 * describes. Failures are mostly expected to be null results without a message.
 */
#include <functional>
#include <random>

#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/reader/reader_test.h"
#include "tests/support/flic_file.h"

namespace lumox::test {
namespace {

// The samples are made with kLastFrame + 1 frames, so this is the index of the last one, which
// lies furthest into the file.
constexpr int kLastFrame = 5;

class DamagedFileTest : public ReaderTest {
protected:
    // One good file of each kind; returns their names.
    std::vector<std::string> MakeOneOfEach() const {
        // The movies take their names from the size of this list: it holds one entry at first, so
        // they become 1.avi to 4.avi. The sound file is only an ingredient and is not returned.
        std::vector<std::string> names = {"a.flc"};
        m_folder.Write("a.flc", SampleFlic({36, 20}, kLastFrame + 1).Bytes());
        const std::string sound = MakeWave(m_folder, "a.wav", std::vector<uint8_t>(400));
        for (const std::string_view video : {kRaw8Video, kCinepakVideo, kVideo1Video, kMotionJpegVideo}) {
            names.push_back(std::to_string(names.size()) + ".avi");
            MakeMovie(m_folder, names.back(),
                      {.size = {64, 48}, .frames = kLastFrame + 1, .video = video, .soundFile = sound});
        }
        for (const char* name : {"a.bmp", "a.dib", "a.gif", "a.jpg", "a.pcx", "a.dcx", "a.tga", "a.tif"}) {
            names.emplace_back(name);
            MakeStill(m_folder, name);
        }
        return names;
    }

    // Whatever comes back must be whole.
    static void ReadInEveryWay(const std::string& path) {
        if (const GlobalBlock frame = Frame(path, kLastFrame)) {
            EXPECT_EQ(DibView(frame).ByteCount(), frame.Bytes().size());
        }
        // What these reads return is not checked, since damage may or may not make them fail. They
        // only have to come back.
        GlobalBlock::Adopt(QRV_AVIVIDEOREADNFRAME(path.c_str(), 0, 2));
        GlobalBlock::Adopt(QRV_AVIVIDEOSTEPREADNFRAME(path.c_str(), 4, 2, -3, 9, 7, 1));
        std::vector<uint8_t> samples(300);
        // From sample 20 of the undamaged sound, 180 two-byte samples remain, or 360 bytes. That
        // is more than the buffer holds, so the read has to respect the buffer size and not just
        // the sample count.
        QRV_AVIAUDIOREADFRAME(path.c_str(), 20, samples.data(), static_cast<int32_t>(samples.size()), 200);
    }
};

TEST_F(DamagedFileTest, WhatIsNotAFileFails) {
    for (const std::string extension : {".avi", ".flc", ".bmp"}) {
        // Opening a pipe that nobody writes to normally blocks, so a reader that simply opened it
        // would hang here instead of failing. Each extension gets its own pipe and folder because
        // the extension selects the kind of reader.
        ASSERT_EQ(mkfifo(m_folder.Path("pipe" + extension).c_str(), 0600), 0);
        ASSERT_EQ(mkdir(m_folder.Path("folder" + extension).c_str(), 0700), 0);
        for (const char* name : {"missing", "pipe", "folder"}) EXPECT_FALSE(Frame(m_folder.Path(name + extension), 0));
    }
    EXPECT_EQ(QRV_AVIVIDEOREADFRAME(nullptr, 0, nullptr), nullptr);
}

TEST_F(DamagedFileTest, APictureThatTheFileCutsShortFailsSilently) {
    for (const std::string& name : MakeOneOfEach()) {
        const std::string bytes = m_folder.ReadText(name);
        // The whole file has to read first, or the failures below would prove nothing.
        ASSERT_TRUE(Frame(m_folder.Path(name), kLastFrame)) << name;
        // For a movie the longest cut drops the index and the four bytes before it, because losing
        // the index alone need not make a frame unreadable. The other kinds lose at least a
        // quarter of their bytes.
        const size_t end = name.ends_with(".avi") ? bytes.find("idx1") - 4 : bytes.size() * 3 / 4;
        for (const size_t length : {size_t{0}, size_t{11}, size_t{100}, end / 2, end * 9 / 10, end})
            EXPECT_FALSE(Frame(m_folder.Write("cut" + name, bytes.substr(0, length)), kLastFrame))
                << name << " cut to " << length;
    }
    EXPECT_THAT(TakeMessages(), testing::IsEmpty());
}

TEST_F(DamagedFileTest, TheFramesBeforeTheCutStillRead) {
    // The index stands at the end of the file and is lost with the second half, so frame 3 has to
    // be found without it.
    const std::string whole = MakeMovie(m_folder, "a.avi");
    const std::string bytes = m_folder.ReadText("a.avi");
    EXPECT_TRUE(
        SamePicture(Picture(m_folder.Write("cut.avi", bytes.substr(0, bytes.size() / 2)), 3), Picture(whole, 3)));
}

TEST_F(DamagedFileTest, AHugeSizeInAHeaderIsNotAllocated) {
    // This is the highest resident size the process has reached, in kilobytes on Linux. It never
    // falls, so the test can only look at its growth, and the good files must be made before the
    // first reading is taken.
    const auto peakKilobytes = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    // The length is given because the text contains zero bytes and would otherwise end at the
    // first.
    const std::string_view huge("\x00\x3E\0\0\x00\x3E\0\0", 8);  // 15,872 each way
    MakeMovie(m_folder, "a.avi", {.frames = 1, .video = kCinepakVideo});
    MakeStill(m_folder, "a.bmp", {64, 48}, "-colors 200 -compress rle");
    std::string movie = m_folder.ReadText("a.avi");
    std::string still = m_folder.ReadText("a.bmp");

    const long before = peakKilobytes();
    // The width lies 12 bytes after the start of "strf": four for the tag, four for the chunk size
    // and four for the header's own size. The height follows it, so one replacement sets both. At
    // 24 bits such a picture would take about 756 million bytes.
    EXPECT_FALSE(Frame(m_folder.Write("a.avi", movie.replace(movie.find("strf") + 12, huge.size(), huge)), 0));
    // In a bitmap file the width comes after the 14-byte file header and the 4-byte header size,
    // at offset 18.
    EXPECT_FALSE(Frame(m_folder.Write("a.bmp", still.replace(18, huge.size(), huge)), 0));
    EXPECT_LT(peakKilobytes() - before, 50'000);
}

TEST_F(DamagedFileTest, RandomDamageIsSurvived) {
    // A fixed seed gives the same damage on each run, so a failure can be repeated from the name
    // and round in the trace.
    std::mt19937 random(1);
    for (const std::string& name : MakeOneOfEach()) {
        const std::vector<uint8_t> good = m_folder.Read(name);
        for (int round = 0; round < 40; ++round) {
            // Each round starts from the good bytes, so damage does not pile up.
            std::vector<uint8_t> bytes = good;
            // Every other round aims at the headers.
            const size_t range = round % 2 ? bytes.size() : std::min<size_t>(bytes.size(), 220);
            for (int hit = 0; hit < 4; ++hit) bytes[random() % range] = static_cast<uint8_t>(random());
            SCOPED_TRACE(testing::Message() << name << ", round " << round);
            ReadInEveryWay(m_folder.Write("damaged" + name, bytes));
        }
    }
}

TEST_F(DamagedFileTest, AnyFailedAllocationFailsTheRead) {
    const std::string movie = MakeMovie(m_folder, "a.avi", {.video = kVideo1Video});
    const std::string flic = m_folder.Write("a.flc", SampleFlic({36, 20}, 3).Bytes());
    const std::string field = MakeStill(m_folder, "field1.gif");
    MakeStill(m_folder, "field2.gif");
    const std::function<uint8_t*()> reads[] = {
        [&] { return QRV_AVIVIDEOREADFRAME(movie.c_str(), 2, nullptr); },
        [&] { return QRV_AVIVIDEOREADFRAME(flic.c_str(), 2, nullptr); },
        [&] { return QRV_AVIVIDEOREADFRAME(field.c_str(), 0, nullptr); },
        [&] { return QRV_AVIVIDEOREADNFRAME(movie.c_str(), 1, 2); },
        [&] { return QRV_AVIVIDEOSTEPREADNFRAME(movie.c_str(), 1, 2, 3, 9, 7, 1); },
        [&] { return QRV_IMGSEQREAD(field.c_str(), 0, 0, 3, 2); },
    };
    for (const auto& read : reads) {
        bool allSucceeded = false;
        // Lets one more allocation succeed each time round. A read that makes three allocations
        // has to return null for 0, 1 and 2 successes; with 3 it finishes while the failure is
        // still pending, which ends the loop.
        for (int successes = 0; !allSucceeded; ++successes) {
            InjectGlobalAllocFailure(successes);
            const GlobalBlock result = GlobalBlock::Adopt(read());
            allSucceeded = IsGlobalAllocFailurePending();
            EXPECT_EQ(static_cast<bool>(result), allSucceeded)
                << "read " << &read - reads << ", allocation " << successes;
        }
        // The last failure was never used up and would otherwise strike a later allocation.
        InjectGlobalAllocFailure(-1);
    }
}

}  // namespace
}  // namespace lumox::test
