/*
 * Turns the reader's C++ functions into plain exports that take C strings and raw pointers and
 * answer with a number or an address. Calls that fill a record go through Describe, which builds
 * on Attempt; calls that hand out frames go through HandOver. Null pointers are caught before the
 * reading starts, and the work runs inside GuardExport.
 */
#include "reader/qrvavi.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/media/movie_file.h"
#include "reader/file_description.h"
#include "reader/frame_reader.h"
#include "reader/frame_run.h"
#include "reader/image_sequence.h"
#include "reader/sequence_names.h"

namespace lumox {
namespace {

using namespace reader;

constexpr int16_t kFailure = 0;
constexpr int16_t kSuccess = 1;

// The body of an export that reports success or failure.
template <class Body>
int16_t Attempt(const char* path, const void* target, Body body) {
    // The tests run from left to right, so body may use the path and the target without checking
    // them.
    return GuardExport(kFailure, [&] { return path && target && body() ? kSuccess : kFailure; });
}

// The body of an export that hands a block to its caller.
template <class Read>
uint8_t* HandOver(const char* path, Read read) {
    // Release gives up ownership before the temporary GlobalBlock is destroyed; otherwise the
    // caller would get the address of freed memory. The block is left locked.
    return GuardExport<uint8_t*>(nullptr, [&] { return path ? GlobalLock(read().Release()) : nullptr; });
}

// The body of an export that fills a record with what `pick` finds in the file's description.
template <class Record, class Pick>
int16_t Describe(const char* path, Record* record, Pick pick) {
    return Attempt(path, record, [&] {
        const std::optional<FileDescription> file = DescribeFile(path);
        const Record* found = file ? pick(*file) : nullptr;
        // What pick found lies inside file, so the copy has to be made before this lambda returns.
        if (found) *record = *found;
        return found != nullptr;
    });
}

// Writes no more than the text needs, since the caller's buffer comes without a size.
void CopyText(std::string_view text, char* buffer) {
    // copy adds no terminator but returns the number of characters written, which is the
    // terminator's place: 4 digits fill 0 to 3 and the zero goes to 4.
    buffer[text.copy(buffer, text.size())] = '\0';
}

}  // namespace

int16_t QRV_AVIMAINHEADER(const char* path, AVIFILEINFO* info) {
    return Describe(path, info, [](const FileDescription& file) { return &file.info; });
}

int16_t QRV_AVIVIDEOSTREAMINFO(const char* path, AVISTREAMINFO* info) {
    // Without a video stream pick returns null, which Describe reports as a failure.
    return Describe(path, info, [](const FileDescription& file) { return file.video ? &file.video->info : nullptr; });
}

int16_t QRV_AVIAUDIOSTREAMINFO(const char* path, AVISTREAMINFO* info) {
    return Describe(path, info, [](const FileDescription& file) { return file.audio ? &file.audio->info : nullptr; });
}

int16_t QRV_AVIVIDEOSTREAMFORMAT(const char* path, BITMAPINFOHEADER* format) {
    return Describe(path, format,
                    [](const FileDescription& file) { return file.video ? &file.video->format : nullptr; });
}

int16_t QRV_AVIAUDIOSTREAMFORMAT(const char* path, PCMWAVEFORMAT* format) {
    return Describe(path, format,
                    [](const FileDescription& file) { return file.audio ? &file.audio->format : nullptr; });
}

uint8_t* QRV_AVIVIDEOREADFRAME(const char* path, int32_t frame, const SequenceInfo* const* sequence) {
    // A null at either level of the pointer means that there is no sequence.
    return HandOver(path, [&] { return ReadFrame(path, frame, sequence ? *sequence : nullptr); });
}

uint8_t* QRV_AVIVIDEOREADNFRAME(const char* path, int32_t first, int32_t count) {
    return HandOver(path, [&] { return ReadFrameRun(path, first, count); });
}

uint8_t* QRV_AVIVIDEOSTEPREADNFRAME(const char* path, int32_t first, int32_t count, int32_t step, int16_t width,
                                    int16_t height, int16_t resize) {
    const auto size = resize == 1 ? std::optional(Size{width, height}) : std::nullopt;
    return HandOver(path, [&] { return ReadSteppedFrameRun(path, first, count, step, size); });
}

int16_t QRV_AVIAUDIOREADFRAME(const char* path, int32_t first, void* buffer, int32_t bufferSize, int32_t count) {
    return Attempt(path, buffer, [&] {
        auto movie = MovieFile::Open(path);
        // The size is tested before the cast, which would turn a negative one into a huge size_t.
        return movie && bufferSize > 0 &&
               movie->ReadSamples(first, count, {static_cast<uint8_t*>(buffer), static_cast<size_t>(bufferSize)});
    });
}

uint8_t* QRV_IMGSEQREAD(const char* firstPath, int16_t frame, int16_t /*rate*/, int16_t mode, int16_t fileCount) {
    // With 8 files and a weaving mode, frame 10 would start at file 20; ReadSequenceFrame cuts
    // that to 6, so files 6 and 7 make the picture.
    return HandOver(firstPath, [&] { return ReadSequenceFrame(firstPath, frame, SequenceMode{mode}, fileCount); });
}

int16_t GETPREFIXANDORDINAL(const char* name, char* digits) {
    return Attempt(name, digits, [&] {
        const std::optional<std::string_view> run = DigitRunOf(name);
        // The run is a view into name, so digits must not overlap name.
        if (run && !run->empty()) CopyText(*run, digits);
        return run.has_value();
    });
}

int16_t GETFILENAMEINSEQUENCE(const char* name, int16_t offset, char* result) {
    return Attempt(name, result, [&] {
        const std::optional<std::string> next = FileNameInSequence(name, offset);
        // The new name has storage of its own by now, so name and result may be the same buffer.
        if (next) CopyText(*next, result);
        return next.has_value();
    });
}

}  // namespace lumox
