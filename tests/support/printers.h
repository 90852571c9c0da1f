// Makes failures show geometry as numbers rather than as bytes.
#pragma once

#include <ostream>

#include "platform/base/geometry.h"

namespace lumox {

inline void PrintTo(Point p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}
inline void PrintTo(Point16 p, std::ostream* out) {
    PrintTo(Point(p), out);
}
inline void PrintTo(Size size, std::ostream* out) {
    *out << size.width << 'x' << size.height;
}
inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << '(' << r.left << ", " << r.top << ")-(" << r.right << ", " << r.bottom << ')';
}

}  // namespace lumox
