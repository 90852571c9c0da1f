/*
 * Reads and writes paths as binary files: with screen corners, with a list of cel names, without
 * corners, or as a collection with a directory of offsets. The same field lists drive
 * `FieldWriter` and `FieldReader`, so the order of fields in them is the file format, and a change
 * reaches both directions at once. Writers build the whole file in memory before they replace the
 * old one. Readers parse records into a new chain and hand it out only if `IsSoundPath` accepts
 * it; otherwise the caller gets null, no value or an empty list, never part of a path.
 */
#include "motionpath/model/path_file.h"

#include <algorithm>
#include <utility>

#include "motionpath/model/path.h"
#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/file.h"
#include "platform/base/text.h"

namespace lumox {
namespace {

// These bytes are stored in the files, so changing one makes files already written unreadable.
enum Marker : uint8_t {
    kNodeFollows = 'M',
    kEndOfNodes = 'E',
    kNoHeader = 'N',
    kNoTransform = 'n',
    kCelFollows = 'm',
    kEndOfCels = 'e',
    kEndOfDirectory = 'D',
};

constexpr size_t kMaxFileBytes = size_t{4} << 20;
// The width of a name field. Writer and reader both refuse a name that fills it, which leaves 79
// bytes at most.
constexpr size_t kCelNameBytes = 80;
constexpr int16_t kLastEdgeMode = 2;

enum class Corners { Stored, LeftOut };

// Each block lists its fields once, for reading and for writing.

void ScreenHeaderFields(auto& header, auto&& field) {
    field(header.startTime, header.endTime, header.mode, header.celWidth, header.celHeight, header.keyColor);
}

// The cel header is the screen header with the count added at its end.
void CelHeaderFields(auto& header, auto&& field) {
    ScreenHeaderFields(header, field);
    field(header.celCount);
}

void TransformValueFields(auto& transform, auto&& field) {
    for (auto* vector : {&transform.translation, &transform.scale, &transform.rotation})
        field(vector->x, vector->y, vector->z);
    field(transform.keyTime);
}

void TransformBlockFields(auto& transform, auto&& field) {
    TransformValueFields(transform, field);
    for (auto& row : transform.matrix) field(row[0], row[1], row[2]);
}

void NodeFields(auto& node, Corners corners, auto&& field) {
    field(node.position, node.in, node.out, node.up, node.down, node.flags);
    if (corners == Corners::LeftOut) return;
    // All the positions come first and then all the vectors, so these two loops cannot be merged
    // without changing the format.
    for (auto& corner : node.corners) field(corner.position);
    for (auto& corner : node.corners) field(corner.vec1, corner.vec2);
}

class FieldWriter : public ByteWriter {
public:
    // The fold over the comma operator runs from left to right, which keeps the fields in their
    // listed order. The overload of `Put` is chosen by the field's type, so giving a record's
    // field another width changes the file too.
    void operator()(const auto&... fields) { (Put(fields), ...); }

private:
    void Put(int16_t value) { I16(value); }
    void Put(uint16_t value) { U16(value); }
    void Put(int32_t value) { I32(value); }
    void Put(uint32_t value) { U32(value); }
    void Put(float value) { F32(value); }
    void Put(Point16 point) { (*this)(point.x, point.y); }
};

class FieldReader : public ByteReader {
public:
    using ByteReader::ByteReader;

    void operator()(auto&... fields) { (Get(fields), ...); }

    // Passes the next byte only if it is `marker`.
    bool Accept(Marker marker) {
        // Looks at the byte through a copy of the reader, so a mismatch leaves this one where it
        // was and the caller can try something else.
        if (AtEnd() || ByteReader(*this).U8() != marker) return false;
        Skip(1);
        return true;
    }

private:
    void Get(int16_t& value) { value = I16(); }
    void Get(uint16_t& value) { value = U16(); }
    void Get(int32_t& value) { value = I32(); }
    void Get(uint32_t& value) { value = U32(); }
    void Get(float& value) { value = F32(); }
    void Get(Point16& point) { (*this)(point.x, point.y); }
};

std::vector<uint8_t> EncodeNodeRecords(const CPathNode& first, Corners corners) {
    FieldWriter out;
    for (const CPathNode& node : Linked(&first)) {
        out.U8(kNodeFollows);
        // A header that is present gets no marker of its own; its fields simply begin here. The
        // same goes for the transform below.
        if (node.header)
            ScreenHeaderFields(*node.header, out);
        else
            out.U8(kNoHeader);
        if (node.transform)
            TransformBlockFields(*node.transform, out);
        else
            out.U8(kNoTransform);
        NodeFields(node, corners, out);
    }
    out.U8(kEndOfNodes);
    return std::move(out).Take();
}

bool WriteCelList(std::span<const std::string> cels, ByteWriter& out) {
    for (const std::string& name : cels) {
        // Checked before the subtraction below, which would wrap round for a longer name.
        if (name.size() >= kCelNameBytes) return false;
        out.U8(kCelFollows);
        out.Text(name);
        out.Fill(kCelNameBytes - name.size());
    }
    out.U8(kEndOfCels);
    return true;
}

// Fills `path`, a lone first node, with one node a record. False when they do not make a sound path.
bool ReadNodes(FieldReader& in, CPathNode& path, const auto& readRecord) {
    if (!in.Accept(kNodeFollows)) return false;
    // The marker after each record is read in the loop's body: the end marker finishes the path,
    // and otherwise a fresh node is linked in for the next record. `in.Ok()` stops the loop when
    // the bytes run out first.
    for (CPathNode* node = &path; readRecord(*node) && in.Ok(); node = &InsertNodeAfter(*node, NewPathNode({})))
        if (in.U8() == kEndOfNodes) return IsSoundPath(path);
    return false;
}

// A block may begin with the very byte that stands for its absence. So the blocks are first taken to be as the writer
// leaves them for a whole path, and only when that fails are the markers believed.
enum class Blocks { Complete, AsMarked };

MotionPathPtr ParseNodeRecordsAs(Blocks blocks, std::span<const uint8_t> bytes, Corners corners) {
    FieldReader in(bytes);
    const bool complete = blocks == Blocks::Complete;
    const auto readRecord = [&](CPathNode& node) {
        // In a complete path the first node's header is read without a look at its first byte, and
        // every later node must carry the marker for none. With markers believed, a marked first
        // node keeps the header that `NewFirstNode` gave it.
        if ((complete && node.header) || !in.Accept(kNoHeader)) {
            if (complete && !node.header) return false;
            // A header on a later node is read only to get past its bytes, and is then dropped.
            PathHeader surplus;
            ScreenHeaderFields(node.header ? *node.header : surplus, in);
        }
        // When the marker says there is no transform, the node keeps the one it was created with.
        if (complete || !in.Accept(kNoTransform)) TransformBlockFields(*node.transform, in);
        NodeFields(node, corners, in);
        return true;
    };
    MotionPathPtr path = NewFirstNode({});
    return ReadNodes(in, *path, readRecord) ? std::move(path) : nullptr;
}

MotionPathPtr ParseNodeRecords(std::span<const uint8_t> bytes, Corners corners) {
    MotionPathPtr path = ParseNodeRecordsAs(Blocks::Complete, bytes, corners);
    // The second attempt starts again from the first byte with a new path, so nothing of the
    // failed one carries over.
    return path ? std::move(path) : ParseNodeRecordsAs(Blocks::AsMarked, bytes, corners);
}

// The name fields as they stand. Nothing when the list does not come to its end.
std::optional<std::vector<std::string_view>> ReadCelList(FieldReader& in) {
    // The views point into the reader's bytes, so they must be copied before those bytes go away.
    std::vector<std::string_view> fields;
    while (in.Accept(kCelFollows)) fields.push_back(in.Text(kCelNameBytes));
    if (!in.Accept(kEndOfCels)) return std::nullopt;
    return fields;
}

// Empty when the file cannot be read.
std::vector<uint8_t> FileBytes(std::string_view fileName) {
    // The parsers need a marker or an offset at the start, so an unreadable file ends the same way
    // as a malformed one.
    return ReadFile(fileName, kMaxFileBytes).value_or(std::vector<uint8_t>());
}

}  // namespace

bool Write2DPathFile(const CPathNode& first, std::string_view fileName) {
    return ReplaceFile(fileName, EncodeNodeRecords(first, Corners::Stored));
}

MotionPathPtr Read2DPathFile(std::string_view fileName) {
    // Another extension is refused without opening the file. The bytes are a temporary that lasts
    // until parsing is done.
    return HasExtension(fileName, ".sa") ? Parse2DPath(FileBytes(fileName)) : nullptr;
}

MotionPathPtr Parse2DPath(std::span<const uint8_t> bytes) {
    MotionPathPtr path = ParseNodeRecords(bytes, Corners::Stored);
    if (!path) return nullptr;
    // The screen dialog takes its times from the file, where the cel dialog keeps its clip's.
    const PathHeader& header = *path->header;
    // Modes 0 to 2 are accepted, and a path may end at the very time it starts.
    if (header.mode < 0 || header.mode > kLastEdgeMode || header.endTime < header.startTime) return nullptr;
    return path;
}

bool WriteCelPathFile(const CPathNode& first, std::span<const std::string> cels, std::string_view fileName) {
    FieldWriter out;
    out.U8(kNodeFollows);
    // The header, and the transform of each node below, must exist: this layout has no marker for
    // a missing one.
    CelHeaderFields(*first.header, out);
    for (const CPathNode& node : Linked(&first)) {
        // The first node has this marker as well, so the file holds one before the header and
        // another right after it.
        out.U8(kNodeFollows);
        TransformValueFields(*node.transform, out);
        NodeFields(node, Corners::LeftOut, out);
    }
    out.U8(kEndOfNodes);
    // When a name is too long the list fails first, and the file on disk is not touched.
    return WriteCelList(cels, out) && ReplaceFile(fileName, std::move(out).Take());
}

std::optional<CelPath> ReadCelPathFile(std::string_view fileName) {
    return HasExtension(fileName, ".ca") ? ParseCelPath(FileBytes(fileName)) : std::nullopt;
}

std::optional<CelPath> ParseCelPath(std::span<const uint8_t> bytes) {
    FieldReader in(bytes);
    if (!in.Accept(kNodeFollows)) return std::nullopt;
    CelPath result{.path = NewFirstNode({})};
    PathHeader& header = *result.path->header;
    CelHeaderFields(header, in);

    const auto readRecord = [&](CPathNode& node) {
        TransformValueFields(*node.transform, in);
        NodeFields(node, Corners::LeftOut, in);
        return true;
    };
    if (!ReadNodes(in, *result.path, readRecord)) return std::nullopt;
    const auto fields = ReadCelList(in);
    if (!fields) return std::nullopt;
    // A path without cels is accepted whatever its mode and cel size are, and any names in the
    // list are left out of the result.
    if (header.celCount == 0) return result;

    if (std::ssize(*fields) != header.celCount || std::min({header.mode, header.celWidth, header.celHeight}) < 1)
        return std::nullopt;
    for (const std::string_view field : *fields) {
        const std::string_view name = FieldText(field);
        if (name.size() == kCelNameBytes) return std::nullopt;
        // Makes a string of its own, so the result does not depend on `bytes`.
        result.cels.emplace_back(name);
    }
    return result;
}

bool WriteSinglePathFile(const CPathNode& first, std::string_view fileName) {
    return ReplaceFile(fileName, EncodeNodeRecords(first, Corners::LeftOut));
}

MotionPathPtr ReadSinglePathFile(std::string_view fileName) {
    return ParseNodeRecords(FileBytes(fileName), Corners::LeftOut);
}

bool WritePathCollectionFile(const CPathNode& first, std::string_view fileName) {
    // The paths begin after two 32-bit numbers, the count and the directory's offset.
    constexpr uint32_t kFirstPathOffset = 8;
    ByteWriter paths;
    // Holds one entry more than there are paths: the last is where the final path ends and the
    // directory starts. Two paths of 100 and 150 bytes give 8, 108 and 258.
    std::vector<uint32_t> offsets{kFirstPathOffset};
    // Follows only `nextPath`, so paths that lie before `first` are not written.
    for (const CPathNode* path = &first; path; path = path->nextPath) {
        const std::vector<uint8_t> records = EncodeNodeRecords(*path, Corners::LeftOut);
        paths.Bytes(records);
        offsets.push_back(offsets.back() + static_cast<uint32_t>(records.size()));
    }

    ByteWriter out;
    out.U32(static_cast<uint32_t>(offsets.size() - 1));
    out.U32(offsets.back());
    out.Bytes(std::move(paths).Take());
    for (const uint32_t offset : offsets) out.U32(offset);
    out.U8(kEndOfDirectory);
    return ReplaceFile(fileName, std::move(out).Take());
}

std::vector<MotionPathPtr> ReadPathCollectionFile(std::string_view fileName) {
    return ParsePathCollection(FileBytes(fileName));
}

std::vector<MotionPathPtr> ParsePathCollection(std::span<const uint8_t> bytes) {
    ByteReader start(bytes);
    const uint32_t count = start.U32();
    FieldReader directory(bytes);
    // This second read from `start` gets the directory's offset, so it must come after the count.
    directory.Skip(start.U32());

    std::vector<MotionPathPtr> paths;
    for (uint32_t begin = directory.U32(); paths.size() < count;) {
        const uint32_t end = directory.U32();
        // Offsets must rise strictly and stay within the file. This also keeps `end - begin` from
        // wrapping round and `subspan` within bounds.
        if (end <= begin || end > bytes.size()) return {};
        MotionPathPtr path = ParseNodeRecords(bytes.subspan(begin, end - begin), Corners::LeftOut);
        if (!path) return {};
        if (!paths.empty()) {
            // The links are plain pointers between paths that the vector owns one by one. They
            // stay valid when the vector grows, because the nodes themselves do not move.
            path->prevPath = paths.back().get();
            paths.back()->nextPath = path.get();
        }
        paths.push_back(std::move(path));
        begin = end;
    }
    // Even a count of zero needs one offset and this marker, though the caller sees the same empty
    // list as for a failure.
    if (!directory.Accept(kEndOfDirectory)) return {};
    return paths;
}

}  // namespace lumox
