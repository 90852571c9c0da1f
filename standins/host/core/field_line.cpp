/*
 * Builds a line of name=value fields and prints it. The overloads for numbers, points and colors
 * format their value and hand it to the text overload, which alone sets the blanks between fields
 * and decides on quotes.
 */
#include "standins/host/core/field_line.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/text.h"

namespace lumox::host {
namespace {

std::string Escaped(unsigned char c) {
    if (c == '"' || c == '\\') return Format("\\%c", c);
    if (c == '\n') return "\\n";
    if (c == '\r') return "\\r";
    // Control characters always get three octal digits, so that a digit after them is not read as
    // part of the escape: a tab followed by 1 becomes \0111.
    return Format(c < ' ' ? "\\%03o" : "%c", c);
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) quoted += Escaped(c);
    return quoted + '"';
}

bool IsPlain(std::string_view text) {
    // The unsigned parameter makes bytes above 127 compare greater than a blank, so UTF-8 text
    // needs no quotes for them.
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c > ' ' && c != '"' && c != '\\'; });
}

}  // namespace

FieldLine& FieldLine::Add(std::string_view name, std::string_view text) {
    if (!m_text.empty()) m_text += ' ';
    m_text.append(name).append("=").append(IsPlain(text) ? std::string(text) : Quoted(text));
    return *this;
}

FieldLine& FieldLine::Add(std::string_view name, double number) {
    return Add(name, Format("%g", number));
}

FieldLine& FieldLine::Add(std::string_view name, Point point) {
    return Add(name, Format("%d,%d", point.x, point.y));
}

FieldLine& FieldLine::AddColor(std::string_view name, COLORREF color) {
    return Add(name, Format("#%02x%02x%02x", GetRValue(color), GetGValue(color), GetBValue(color)));
}

void FieldLine::Print() const {
    std::puts(m_text.c_str());
    // Sends the line out at once even when standard output is a pipe or file, where it would
    // otherwise wait in the buffer.
    std::fflush(stdout);
}

}  // namespace lumox::host
