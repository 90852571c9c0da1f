/*
 * Checks file access at the lowest level: splitting paths, reading with a size limit, replacing a
 * file as a whole, decoding bytes and looking up ini values. Tests that touch the disk work in a
 * TempFolder of their own. Failures are expected as return values, with the old contents still in
 * place.
 */
#include "platform/base/file.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/base/byte_reader.h"
#include "platform/base/profile.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

namespace fs = std::filesystem;

TEST(PathTest, ExtensionComesFromTheFileNameInAnyCase) {
    EXPECT_TRUE(HasExtension("/clips.v1/a.b.Avi", ".avi"));
    // The dot in the folder's name does not count.
    EXPECT_EQ(ExtensionOf("/clips.v1/a"), "");
    EXPECT_EQ(FolderOf("a.avi"), "");
    EXPECT_EQ(FileNameOf("/x/a.avi"), "a.avi");
}

TEST(FileTest, OnlyRegularFilesWithinTheLimitAreRead) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("pipe").c_str(), S_IRWXU), 0);
    // Opening a pipe for reading normally waits for a writer, so without a check of the file type
    // this would hang.
    EXPECT_FALSE(ReadFile(folder.Path("pipe"), 10));
    EXPECT_FALSE(ReadFile(folder.Path(), 10'000));
    EXPECT_FALSE(ReadFile(folder.Write("a", "abc"), 2));
    EXPECT_THAT(ReadFile(folder.Path("a"), 3), testing::Optional(testing::ElementsAre('a', 'b', 'c')));
}

TEST(FileTest, ReplacingKeepsTheLinkAndThePermissions) {
    const TempFolder folder;
    const auto permissions = fs::perms::owner_all | fs::perms::group_read;
    fs::permissions(folder.Write("a", "old"), permissions);
    // The link's target is relative to the folder it lies in, so it names the file written above.
    fs::create_symlink("a", folder.Path("link"));
    ASSERT_TRUE(ReplaceFile(folder.Path("link"), "new"));
    EXPECT_EQ(folder.ReadText("a"), "new");
    EXPECT_EQ(fs::status(folder.Path("a")).permissions(), permissions);
}

TEST(FileTest, FailedWriteLeavesTheOldFileAndNothingElse) {
    const TempFolder folder;
    const std::string path = folder.Write("a", "old");
    // The limit must end with this block, before the checks below. "too long" has 8 bytes and is
    // stopped at 4.
    const bool replaced = [&] {
        const FileSizeLimit fourBytes(4);
        return ReplaceFile(path, "too long");
    }();

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.ReadText("a"), "old");
    // One entry means that no partly written file was left beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
    EXPECT_FALSE(ReplaceFile(folder.Path("missing/a"), "new"));
}

TEST(ByteReaderTest, ReadPastTheEndGivesZeroAndFailsForGood) {
    const uint8_t bytes[] = {0xFE, 0xFF, 0, 0, 0x80, 0x3F, 7};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.F32(), 1.0F);
    EXPECT_TRUE(reader.Ok());
    EXPECT_EQ(reader.U16(), 0);
    // One byte, 7, is still there, but after the failed two-byte read the reader gives nothing but
    // zeros.
    EXPECT_EQ(reader.U8(), 0);
    EXPECT_FALSE(reader.Ok());
}

TEST(ProfileTest, FindsAKeyOnlyInItsSection) {
    const TempFolder folder;
    folder.Write("lumox/lumox.ini", "[Other]\r\nA=1\r\nB=2\r\n[ Wanted ]\r\n a = x=y \r\n");
    setenv("XDG_CONFIG_HOME", folder.Path().c_str(), 1);
    // Section and key match in any case and without the spaces around them, and the value starts
    // after the first equals sign. B exists in the other section alone.
    EXPECT_EQ(ReadProfileString("wanted", "A"), "x=y");
    EXPECT_EQ(ReadProfileString("wanted", "B"), std::nullopt);
}

}  // namespace
}  // namespace lumox::test
