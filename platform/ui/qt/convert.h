// Our values as Qt's, and back.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/ui/bitmap.h"

namespace lumox::qt {

inline QPoint ToQt(Point point) {
    return {point.x, point.y};
}
inline QSize ToQt(Size size) {
    return {size.width, size.height};
}
inline QRect ToQt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}
inline Point FromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline Size FromQt(QSize size) {
    return {size.width(), size.height()};
}
// Goes by corner and size, since QRect's right() is one less than left plus width: 5 pixels from
// 10 on have right() 14. Building a Rect from the two corners would lose a column and a row.
inline Rect FromQt(const QRect& rect) {
    return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}

inline QColor ToQColor(COLORREF color) {
    return {GetRValue(color), GetGValue(color), GetBValue(color)};
}
// Alpha is lost, so a transparent colour comes back as its plain red, green and blue.
inline COLORREF FromQt(const QColor& color) {
    return RGB(color.red(), color.green(), color.blue());
}

// Text that is not valid UTF-8 is taken for Latin-1.
QString ToQt(std::string_view text);
// Gives UTF-8 whatever the text came from: a Latin-1 byte E9 returns as the two bytes C3 A9.
inline std::string FromQt(const QString& text) {
    return text.toStdString();
}

// `kTransparent` pixels become transparent.
QImage ToQt(const CBitmap& bitmap, const Rect& part);
inline QImage ToQt(const CBitmap& bitmap) {
    return ToQt(bitmap, bitmap.Bounds());
}
CBitmap FromQt(const QImage& image);

int KeyFromQt(int qtKey);
Qt::Key KeyToQt(int key);

}  // namespace lumox::qt
