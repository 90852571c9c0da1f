/*
 * Pins the path file formats byte by byte: screen paths, cel paths, single paths and collections.
 * Expected files are put together from small byte helpers, while NumberedPath() builds the
 * matching path in memory, with most fields holding their own place in the record. Files are then
 * parsed and saved again, and the bytes must agree. Damaged copies, made by overwriting bytes at
 * fixed offsets, must be refused, so a change of layout means working out those offsets anew.
 */
#include "motionpath/model/path_file.h"

#include <bit>
#include <limits>

#include <gmock/gmock.h>

#include "motionpath/model/path.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Bytes Float(float value) {
    // The bytes come in the order of the host, which agrees with the little-endian words below on
    // a little-endian machine.
    const auto bytes = std::bit_cast<std::array<uint8_t, 4>>(value);
    return {bytes.begin(), bytes.end()};
}

Bytes Floats(int first, int last) {
    return first > last ? Bytes() : Float(static_cast<float>(first)) + Floats(first + 1, last);
}

// 16-bit values, low byte first. last must stay below 255: first + 1 is cut back to a byte, and
// would start again at 0 without ever passing last.
Bytes Words(uint8_t first, uint8_t last) {
    return first > last ? Bytes() : Bytes{first, 0} + Words(first + 1, last);
}

// Overwrites in a copy and never grows it, so offset plus the size of bytes must stay within the
// file.
Bytes With(Bytes file, size_t offset, const Bytes& bytes) {
    std::ranges::copy(bytes, &file[offset]);
    return file;
}

// Every field holds its own place in the file's record.
void Number(CPathNode& node, float keyTime) {
    *node.transform = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, keyTime, {{{11, 12, 13}, {14, 15, 16}, {17, 18, 19}}}};
    node.position = {1, 2};
    node.in = {3, 4};
    node.out = {5, 6};
    node.up = {7, 8};
    node.down = {9, 10};
    node.flags = 11;
    // The file stores the positions of the four corners first, as 12 to 19, and then their vector
    // pairs, as 20 to 35. Hence the jump from 13 to 20 within one corner.
    node.corners = {{{{12, 13}, {20, 21}, {22, 23}},
                     {{14, 15}, {24, 25}, {26, 27}},
                     {{16, 17}, {28, 29}, {30, 31}},
                     {{18, 19}, {32, 33}, {34, 35}}}};
}

MotionPathPtr NumberedPath() {
    MotionPathPtr path = NewDefaultPath();
    *path->header = {.startTime = 1000,
                     .endTime = 70000,
                     .mode = 2,
                     .celWidth = 40,
                     .celHeight = 28,
                     .keyColor = RGB(1, 2, 3),
                     .celCount = 2};
    // The key time sits at place 10 but cannot hold 10, since key times outside 0 to 1 are
    // refused. The two nodes need rising times as well.
    Number(*path, 0.25);
    Number(*path->next, 1);
    return path;
}

// Little-endian: 0x03E8 is the start of 1000 and 0x00011170 the end of 70000. Mode, width and
// height take two bytes each, the colour four. The cel count is not part of this block.
const Bytes kHeader{0xE8, 3, 0, 0, 0x70, 0x11, 1, 0, 2, 0, 40, 0, 28, 0, 1, 2, 3, 0};

Bytes TransformBlock(float keyTime) {
    return Floats(1, 9) + Float(keyTime) + Floats(11, 19);
}

// 'M' opens a node and 'E' ends the path. The 'N' in the second node stands where a header would
// be, as the first node alone carries one.
Bytes NodeRecords(const Bytes& fields) {
    return Bytes{'M'} + kHeader + TransformBlock(0.25) + fields + Bytes{'M', 'N'} + TransformBlock(1) + fields +
           Bytes{'E'};
}

Bytes ScreenFile() {
    return NodeRecords(Words(1, 35));
}

Bytes CelFile() {
    const auto node = [](float keyTime) { return Bytes{'M'} + Floats(1, 9) + Float(keyTime) + Words(1, 11); };
    // A name fills 80 bytes: two characters and 78 zeros, the first of which is its terminator.
    const auto cel = [](uint8_t name) { return Bytes{'m', '/', name} + Bytes(78); };
    return Bytes{'M'} + kHeader + Bytes{2, 0} + node(0.25) + node(1) + Bytes{'E'} + cel('a') + cel('B') + Bytes{'e'};
}

class PathFileTest : public testing::Test {
protected:
    Bytes Saved(const CPathNode& path) {
        // EXPECT and not ASSERT, because a fatal gtest assertion can only stand in a function that
        // returns void.
        EXPECT_TRUE(Write2DPathFile(path, folder.Path("saved.sa")));
        return folder.Read("saved.sa");
    }
    Bytes Saved(const CelPath& path) {
        EXPECT_TRUE(WriteCelPathFile(*path.path, path.cels, folder.Path("saved.ca")));
        return folder.Read("saved.ca");
    }

    TempFolder folder;
};

TEST_F(PathFileTest, ScreenFileIsExactBothWays) {
    // 1 + 18 + 76 + 70 bytes for the first node, 2 + 76 + 70 for the second, and the closing 'E'.
    ASSERT_EQ(ScreenFile().size(), 314);
    EXPECT_EQ(Saved(*NumberedPath()), ScreenFile());
    const MotionPathPtr path = Read2DPathFile(folder.Write("Upper.SA", ScreenFile()));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->next->prev, path.get());
    EXPECT_EQ(Saved(*path), ScreenFile());
}

TEST_F(PathFileTest, CelFileIsExactBothWays) {
    ASSERT_EQ(CelFile().size(), 1 + 20 + 63 * 2 + 1 + 81 * 2 + 1);
    EXPECT_EQ(Saved({NumberedPath(), {"/a", "/B"}}), CelFile());
    // What follows a name's terminator is not carried on.
    const auto loaded = ReadCelPathFile(folder.Write("a.ca", With(CelFile(), 160, {'x'})));
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->cels, ElementsAre("/a", "/B"));
    EXPECT_EQ(Saved(*loaded), CelFile());
}

TEST_F(PathFileTest, BlocksMayStartWithTheMarkerOfTheirAbsence) {
    const Bytes file = With(With(ScreenFile(), 1, {'N', 1}), 19, {'n'});
    const MotionPathPtr path = Parse2DPath(file);
    ASSERT_TRUE(path);
    // The start time now begins with 'N', which is 78, followed by 1: 78 + 256 is 334. A reader
    // that took this byte for the mark of a missing header would lose the block; the 'n' at 19
    // does the same to the transform.
    EXPECT_EQ(path->header->startTime, 334);
    EXPECT_EQ(Saved(*path), file);
}

TEST_F(PathFileTest, MissingTransformIsTheIdentityAndASecondHeaderIsSkipped) {
    const MotionPathPtr path = Parse2DPath(Bytes{'M', 'N', 'n'} + Words(1, 35) + Bytes{'M'} + kHeader +
                                           TransformBlock(1) + Words(1, 35) + Bytes{'E'});
    ASSERT_TRUE(path);
    EXPECT_EQ(*path->transform, kIdentityTransform);
    EXPECT_EQ(path->next->header, nullptr);
    // The fields behind the skipped header still land in their places, which shows that its 18
    // bytes were consumed.
    EXPECT_EQ(path->next->corners, NumberedPath()->corners);
}

TEST_F(PathFileTest, UnsoundScreenFilesAreRefused) {
    const Bytes good = ScreenFile();
    // Tries a cut at each length from the empty file to one byte short of the whole.
    for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(Parse2DPath({good.data(), length})) << length;

    const std::pair<size_t, Bytes> damage[] = {
        {0, {'X'}},
        {165, {'E'}},          // one node
        {5, {0xE7, 3, 0, 0}},  // an end time before the start
        {9, {3}},              // mode
        {10, {0xFF}},
        {19, Float(std::numeric_limits<float>::infinity())},   // translation
        {55, Float(std::numeric_limits<float>::quiet_NaN())},  // key times
        {55, Float(-0.5)},
        {203, Float(1.5)},
        {203, Float(0.125)},
    };
    for (const auto& [offset, bytes] : damage) EXPECT_FALSE(Parse2DPath(With(good, offset, bytes))) << offset;
    // A longer extension, the one of the other format, and a name without a dot.
    for (const char* name : {"a.sav", "a.ca", "sa"}) EXPECT_FALSE(Read2DPathFile(folder.Write(name, good))) << name;
}

// A matrix holds what its creator left there until it is built from the rest, so a file carries it bit for bit.
TEST_F(PathFileTest, AMatrixThatIsNotANumberIsCarriedAsItStands) {
    // The last number of the first node's matrix, and the first of the second's.
    const Bytes file = With(With(ScreenFile(), 91, Float(std::bit_cast<float>(0x7FC01234U))), 207,
                            Float(-std::numeric_limits<float>::infinity()));
    const MotionPathPtr path = Parse2DPath(file);
    ASSERT_TRUE(path);
    EXPECT_EQ(Saved(*path), file);
}

TEST_F(PathFileTest, UnsoundCelFilesAreRefused) {
    const Bytes good = CelFile();
    for (size_t length = 0; length < good.size(); ++length) EXPECT_FALSE(ParseCelPath({good.data(), length})) << length;

    const std::pair<size_t, Bytes> damage[] = {
        {9, {0}},    {11, {0}},      {14, {0xFF}},  // frames a cel, width, height
        {19, {1}},   {19, {3}},      {20, {0xFF}},  // count
        {84, {'E'}}, {58, Float(2)}, {149, Bytes(80, 'x')},
    };
    for (const auto& [offset, bytes] : damage) EXPECT_FALSE(ParseCelPath(With(good, offset, bytes))) << offset;
    EXPECT_FALSE(ReadCelPathFile(folder.Write("a.sa", good)));
}

TEST_F(PathFileTest, CelCountOfZeroMeansNoCelsWhateverFollows) {
    // The zero at offset 9 alone would be refused, as the test above shows. With a cel count of
    // zero it is accepted.
    const auto loaded = ParseCelPath(With(With(CelFile(), 19, {0}), 9, {0}));
    ASSERT_TRUE(loaded);
    EXPECT_THAT(loaded->cels, testing::IsEmpty());
    const Bytes saved = Saved(*loaded);
    // 1 + 20 + 2 * 63 is 147, so the two end marks follow the nodes directly.
    EXPECT_THAT(Bytes(saved.begin() + 147, saved.end()), ElementsAre('E', 'e'));
}

TEST_F(PathFileTest, FailedSaveIsReportedAndKeepsTheOldFile) {
    EXPECT_FALSE(Write2DPathFile(*NumberedPath(), folder.Path("missing/a.sa")));
    // A name of 80 characters would fill its field and leave no byte for the terminator.
    const std::string tooLong[] = {std::string(80, 'x')};
    EXPECT_FALSE(WriteCelPathFile(*NumberedPath(), tooLong, folder.Write("a.ca", "old")));
    EXPECT_EQ(folder.ReadText("a.ca"), "old");
}

TEST_F(PathFileTest, SinglePathsAndCollectionsLeaveTheCornersOut) {
    const Bytes single = NodeRecords(Words(1, 11));
    const MotionPathPtr first = ReadSinglePathFile(folder.Write("single", single));
    ASSERT_TRUE(first);
    ASSERT_TRUE(WriteSinglePathFile(*first, folder.Path("again")));
    EXPECT_EQ(folder.Read("again"), single);

    const MotionPathPtr second = NumberedPath();
    // A plain pointer: second still owns its path and has to live until the collection is written.
    first->nextPath = second.get();
    ASSERT_TRUE(WritePathCollectionFile(*first, folder.Path("both")));
    // Each path has 218 bytes.
    const Bytes both =
        Bytes{2, 0, 0, 0, 0xBC, 1, 0, 0} + single + single + Bytes{8, 0, 0, 0, 226, 0, 0, 0, 0xBC, 1, 0, 0, 'D'};
    EXPECT_EQ(folder.Read("both"), both);

    const std::vector<MotionPathPtr> paths = ReadPathCollectionFile(folder.Path("both"));
    ASSERT_EQ(paths.size(), 2);
    EXPECT_EQ(paths[0]->nextPath, paths[1].get());
    EXPECT_EQ(paths[1]->prevPath, paths[0].get());
    // 0x7F in the top byte makes the count more than two billion. The result is an empty list.
    EXPECT_THAT(ParsePathCollection(With(both, 3, {0x7F})), testing::IsEmpty());
}

}  // namespace
}  // namespace lumox::test
