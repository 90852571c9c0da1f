// The widgets behind a window that paints itself.
#pragma once

#include <QRegion>
#include <QWidget>
#include <vector>

#include "platform/ui/bitmap.h"
#include "platform/ui/messages.h"

class QMenuBar;

namespace lumox::qt {

// Keeps the window's pixels and shows them. Qt's paint events only copy: the window's own paint handler runs after an
// invalidation and at no other time.
class Canvas : public QWidget {
public:
    Canvas(QWidget* parent, Size size);

    void SetWindow(HWND window) { m_window = window; }
    CBitmap& Surface() { return m_surface; }
    // Keeps what was drawn, and invalidates what is new.
    void Resize(Size size);

    void Invalidate(const Rect& rect, bool erase);
    // Sends WM_ERASEBKGND and WM_PAINT if anything is invalid and the window shows. Not from inside them.
    void PaintInvalid();
    // During those two: what is being painted.
    std::vector<Rect> PaintArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void SchedulePaint();

    HWND m_window{};
    CBitmap m_surface;
    QRegion m_invalid;
    QRegion m_toErase;
    QRegion m_painting;
    bool m_isPainting = false;
    bool m_paintScheduled = false;
};

// A top-level window: a canvas, under a menu bar if there is one.
class Frame : public QWidget {
public:
    Frame(QWidget* owner, Qt::WindowFlags flags, Size clientSize);

    Canvas& Client() const { return *m_client; }
    QMenuBar& AddMenuBar();
    void SetClientSize(Size size);
    // Over its owner or in the middle of the screen, and never off the screen's top or left.
    void Center();
    using QWidget::focusNextChild;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Canvas* m_client;
    QMenuBar* m_menuBar = nullptr;
};

}  // namespace lumox::qt
