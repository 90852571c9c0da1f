// One line of what a dialog handed back: `FieldLine().Add("keyframe", 0).Add("font", name).Print()`.
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

namespace lumox::host {

// Fields are name=value, with a blank between them.
class FieldLine {
public:
    // Text that is empty or holds a blank, quote, backslash or control character goes in quotes, escaped as in C.
    FieldLine& Add(std::string_view name, std::string_view text);
    FieldLine& Add(std::string_view name, std::integral auto number) { return Add(name, std::to_string(number)); }
    FieldLine& Add(std::string_view name, double number);
    // As x,y.
    FieldLine& Add(std::string_view name, Point point);
    // As #rrggbb.
    FieldLine& AddColor(std::string_view name, COLORREF color);

    const std::string& Text() const { return m_text; }
    // To standard output.
    void Print() const;

private:
    std::string m_text;
};

}  // namespace lumox::host
