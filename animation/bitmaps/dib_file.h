// Packed DIBs in files, kept as they are stored: the same depth, colour table and compression.
#pragma once

#include <string_view>

#include "platform/base/byte_reader.h"
#include "platform/base/byte_writer.h"
#include "platform/base/dib.h"

namespace lumox::anim {

// Reads the file header, if there is one, and an info or core header with its colour table, and leaves `file` at the
// pixels. The block holds an info header, whose colour count and image size are filled in, and the table.
// Empty when they make no sense or promise more than the file holds.
GlobalBlock ReadDibHeader(ByteReader& file);

// Empty on any failure.
GlobalBlock ReadDibFile(ByteReader& file);
GlobalBlock ReadDibFile(std::string_view fileName);

// False for a null DIB. A file that cannot be written stays as it was.
[[nodiscard]] bool WriteDibFile(ByteWriter& file, HGLOBAL dib);
[[nodiscard]] bool WriteDibFile(std::string_view fileName, HGLOBAL dib);

}  // namespace lumox::anim
