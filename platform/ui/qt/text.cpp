/*
 * Measures and draws text in the application's font and hands back plain sizes and bitmaps. Fonts
 * need a running application, so the functions start it themselves and can be called before any
 * window exists.
 */
#include "platform/ui/qt/text.h"

#include <QApplication>
#include <QPainter>

#include "platform/ui/qt/application.h"
#include "platform/ui/qt/convert.h"

namespace lumox::qt {
namespace {

QFont UnsmoothedFont() {
    StartApplication();
    QFont font = QApplication::font();
    // RenderText measures and draws with this same font, so the bitmap fits the text and holds no
    // grey edges.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

}  // namespace

Size MeasureText(std::string_view text) {
    const QFontMetrics metrics(UnsmoothedFont());
    return {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

Size MeasureCaption(std::string_view caption, std::optional<int> wrapWidth) {
    StartApplication();
    const QFontMetrics metrics(QApplication::font());
    // Without a wrap width the room is practically unlimited.
    const QRect room(0, 0, wrapWidth.value_or(INT16_MAX), INT16_MAX);
    const QRect needed =
        metrics.boundingRect(room, Qt::TextShowMnemonic | (wrapWidth ? Qt::TextWordWrap : 0), ToQt(caption));
    // An empty caption still gets the height of one line.
    return {needed.width(), std::max(needed.height(), metrics.height())};
}

CBitmap RenderText(std::string_view text) {
    const Size size = MeasureText(text);
    if (size.width <= 0) return {};
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        painter.setFont(UnsmoothedFont());
        painter.setPen(Qt::black);
        // drawText takes the baseline, not the top.
        painter.drawText(0, painter.fontMetrics().ascent(), ToQt(text));
    }
    return FromQt(image);
}

}  // namespace lumox::qt
