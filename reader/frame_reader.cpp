/*
 * Fetches one frame as a DIB block, choosing the reader by extension first and by the sequence
 * record second. The FLIC, AVI and still branches open the file anew on every call and keep
 * nothing for the next one. When they fail, the caller gets an empty block and no reason.
 */
#include "reader/frame_reader.h"

#include <utility>

#include "imaging/flic_reader.h"
#include "platform/media/movie_file.h"
#include "platform/media/still_image.h"
#include "reader/file_kinds.h"
#include "reader/image_sequence.h"

namespace lumox::reader {
namespace {

GlobalBlock ReadFlicFrame(std::string_view path, int32_t frame) {
    CFlicReader flic;
    if (flic.Open(path) != FlicResult::Ok) return {};
    // The keyboard is the caller's: Esc must end its quick play, and not give it an earlier frame.
    if (flic.SeekFrame(frame, FlicSeek::Uninterrupted) != FlicResult::Ok) return {};
    return flic.CopyUprightImage();
}

GlobalBlock ReadAviFrame(std::string_view path, int32_t frame) {
    auto movie = MovieFile::Open(path);
    if (!movie || !movie->Video()) return {};
    const int64_t last = int64_t{movie->Video()->info.dwLength} - 1;
    // In a movie of 100 frames, both -1 and 100 give frame 99.
    auto image = StillImage::Adopt(movie->ReadFrame(frame < 0 || frame > last ? last : frame));
    // Frames of up to 8 bits keep their depth; deeper ones go through the conversion to 24, and
    // its failure counts as a failed read.
    if (!image || (image->BitCount() > 8 && !image->PromoteTo24())) return {};
    return std::move(*image).TakeDib();
}

GlobalBlock ReadNumberedFrame(std::string_view path, int32_t frame, const SequenceInfo& sequence) {
    // The record counts frames, and an interlaced frame takes two files.
    const bool interlaced = sequence.mode == SequenceMode::InterlacedA || sequence.mode == SequenceMode::InterlacedB;
    // Ten interlaced frames are passed on as 20 files.
    return ReadSequenceFrame(path, static_cast<int16_t>(frame), sequence.mode,
                             sequence.fileCount * (interlaced ? 2 : 1));
}

GlobalBlock ReadStill(std::string_view path) {
    auto image = StillImage::Load(path);
    return image ? std::move(*image).TakeDib() : GlobalBlock();
}

}  // namespace

GlobalBlock ReadFrame(std::string_view path, int32_t frame, const SequenceInfo* sequence) {
    if (IsFlicPath(path)) return ReadFlicFrame(path, frame);
    if (IsAviPath(path)) return ReadAviFrame(path, frame);
    // Tested before the still kinds, or an image path that comes with a record would load as a
    // single picture.
    if (sequence) return ReadNumberedFrame(path, frame, *sequence);
    return IsStillImagePath(path) ? ReadStill(path) : GlobalBlock();
}

}  // namespace lumox::reader
