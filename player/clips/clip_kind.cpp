/*
 * Chooses a clip's kind from its source, then builds the class for it. The dialog makes the two
 * calls separately because it needs the kind again when building throws.
 */
#include "player/clips/clip_kind.h"

#include <string_view>
#include <utility>

#include "platform/base/file.h"
#include "player/clips/flic_clip.h"
#include "player/clips/midi_clip.h"
#include "player/clips/movie_clip.h"
#include "player/clips/sequence_clip.h"
#include "player/clips/still_clip.h"
#include "player/clips/wave_clip.h"

namespace lumox::player {
namespace {

// An extension missing here makes the file a still picture or a sequence, so a new format needs an
// entry.
constexpr std::pair<std::string_view, ClipKind> kKindsByExtension[] = {
    {".avi", ClipKind::MciVideo}, {".ani", ClipKind::MciVideo}, {".prj", ClipKind::MciVideo}, {".wav", ClipKind::Wave},
    {".mid", ClipKind::Midi},     {".flc", ClipKind::Flic},     {".fli", ClipKind::Flic},
};

}  // namespace

ClipKind ClipKindOf(const ClipSource& source) {
    for (const auto& [extension, kind] : kKindsByExtension)
        if (HasExtension(source.path, extension)) return kind;
    // Reached only when no extension matched: an .avi path is a movie even if a sequence is given.
    return source.sequence ? ClipKind::Sequence : ClipKind::Still;
}

std::unique_ptr<Clip> MakeClip(ClipKind kind, const ClipSource& source, CWnd& dialog) {
    switch (kind) {
        case ClipKind::MciVideo: return std::make_unique<MovieClip>(source, dialog);
        case ClipKind::Wave: return std::make_unique<WaveClip>(source, dialog);
        case ClipKind::Midi: return std::make_unique<MidiClip>(source, dialog);
        case ClipKind::Flic: return std::make_unique<FlicClip>(source);
        case ClipKind::Sequence: return std::make_unique<SequenceClip>(source);
        // Leaves the switch for the StillClip below, which also serves a value outside the
        // enumeration.
        case ClipKind::Still: break;
    }
    return std::make_unique<StillClip>(source);
}

}  // namespace lumox::player
