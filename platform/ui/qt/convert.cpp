/*
 * Turns text, pictures, key codes and colours into Qt's form and back. Pictures are copied pixel
 * by pixel: on the way out `kTransparent` becomes alpha 0, and on the way back alpha is dropped.
 * Keys are first tried as letters and digits, and then looked up in one table that serves both
 * directions.
 */
#include "platform/ui/qt/convert.h"

#include <QStringDecoder>
#include <algorithm>
#include <utility>

#include "platform/base/keys.h"

namespace lumox::qt {
namespace {

using KeyPair = std::pair<int, Qt::Key>;
// Searched from the top, so the order counts where a code stands twice: VK_RETURN gives
// Key_Return, the first of its two rows, while Return and Enter both give VK_RETURN.
constexpr KeyPair kKeys[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_TAB, Qt::Key_Tab},       {VK_RETURN, Qt::Key_Return},
    {VK_RETURN, Qt::Key_Enter},   {VK_SHIFT, Qt::Key_Shift},   {VK_CONTROL, Qt::Key_Control},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},   {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},       {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},         {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert}, {VK_DELETE, Qt::Key_Delete},
};

// These have the same code on both sides.
bool IsLetterOrDigit(int key) {
    return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9');
}

}  // namespace

QString ToQt(std::string_view text) {
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    return bytes.isValidUtf8() ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
}

QImage ToQt(const CBitmap& bitmap, const Rect& part) {
    // Pixels are either 0 or opaque, and such values are the same premultiplied or not, so no
    // scaling is needed.
    QImage image(ToQt(part.GetSize()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        std::ranges::transform(
            bitmap.Row(part.top + y).subspan(part.left, part.Width()), reinterpret_cast<QRgb*>(image.scanLine(y)),
            [](COLORREF color) {
                return color == kTransparent ? 0 : qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
            });
    }
    return image;
}

CBitmap FromQt(const QImage& image) {
    CBitmap bitmap(FromQt(image.size()));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) bitmap.Row(y)[x] = FromQt(QColor(image.pixel(x, y)));
    }
    return bitmap;
}

int KeyFromQt(int qtKey) {
    if (IsLetterOrDigit(qtKey)) return qtKey;
    const auto* found = std::ranges::find(kKeys, qtKey, &KeyPair::second);
    // Shared by all keys without a row; it is also the last index of Input's key bitset.
    return found == std::end(kKeys) ? VK_OTHER : found->first;
}

Qt::Key KeyToQt(int key) {
    if (IsLetterOrDigit(key)) return static_cast<Qt::Key>(key);
    const auto* found = std::ranges::find(kKeys, key, &KeyPair::first);
    // F12 has no row, so VK_OTHER survives the way there and back.
    return found == std::end(kKeys) ? Qt::Key_F12 : found->second;
}

}  // namespace lumox::qt
