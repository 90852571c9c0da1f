/*
 * Supplies the drawing surface of a window and the top-level frame around it. A canvas keeps its
 * picture in a bitmap: invalidated areas gather in regions, a posted call sends the window
 * WM_ERASEBKGND and WM_PAINT for them, and Qt's own paint events merely copy from the bitmap. Key
 * and close events are passed on as messages, and the frame keeps its client canvas below the menu
 * bar, if there is one.
 */
#include "platform/ui/qt/canvas.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "platform/ui/dc.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/input.h"
#include "platform/ui/qt/peer.h"

namespace lumox::qt {

Canvas::Canvas(QWidget* parent, Size size) : QWidget(parent), m_surface(size, kLightGrey) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
    resize(ToQt(size));
    Invalidate(m_surface.Bounds(), false);
}

void Canvas::Resize(Size size) {
    if (size == m_surface.GetSize()) return;
    CBitmap resized(size, kLightGrey);
    CDC(resized).BitBlt({}, m_surface);
    // Only newly uncovered strips need painting: going from 100 by 50 to 120 by 50 invalidates the
    // 20 by 50 at the right, and shrinking nothing. They are invalidated after the surface is
    // replaced, since Invalidate() clips to its bounds.
    const QRegion added = QRegion(ToQt(resized.Bounds())) - ToQt(m_surface.Bounds());
    m_surface = std::move(resized);
    resize(ToQt(size));
    for (const QRect& part : added) Invalidate(FromQt(part), true);
}

void Canvas::Invalidate(const Rect& rect, bool erase) {
    const Rect inside = rect.Intersected(m_surface.Bounds());
    if (inside.IsEmpty()) return;
    m_invalid += ToQt(inside);
    if (erase) m_toErase += ToQt(inside);
    SchedulePaint();
}

// Many invalidations before the event loop runs lead to one paint. The flag is cleared before
// painting, so that a handler's own invalidations can schedule another.
void Canvas::SchedulePaint() {
    if (std::exchange(m_paintScheduled, true)) return;
    Input::Get().Post(this, [this] {
        m_paintScheduled = false;
        Peer::FromEventLoop(m_window, [this] { PaintInvalid(); });
    });
}

void Canvas::PaintInvalid() {
    if (m_isPainting || m_invalid.isEmpty() || !isVisible()) return;

    // A handler may throw, or destroy the window.
    const QPointer<Canvas> self(this);
    // Runs on every way out, exceptions included; otherwise m_isPainting would stay set and block
    // all later painting. What was invalidated meanwhile is scheduled here.
    const auto finish = qScopeGuard([self] {
        if (!self) return;
        self->m_isPainting = false;
        if (!self->m_invalid.isEmpty()) self->SchedulePaint();
    });
    m_isPainting = true;
    const QRegion invalid = std::exchange(m_invalid, {});
    // PaintArea() reports m_painting, so the erase handler sees only the part to erase and the
    // paint handler the whole invalid region. Both regions are emptied first, which lets new
    // invalidations collect for the next round.
    m_painting = std::exchange(m_toErase, {});
    if (!m_painting.isEmpty()) Peer::Send(m_window, {WM_ERASEBKGND});
    if (!self) return;
    m_painting = invalid;
    Peer::Send(m_window, {WM_PAINT});
}

std::vector<Rect> Canvas::PaintArea() const {
    std::vector<Rect> area;
    for (const QRect& part : m_painting) area.push_back(FromQt(part));
    return area;
}

void Canvas::paintEvent(QPaintEvent* event) {
    const Rect part = FromQt(event->rect()).Intersected(m_surface.Bounds());
    if (!part.IsEmpty()) QPainter(this).drawImage(ToQt(part.TopLeft()), ToQt(m_surface, part));
}

// A control keeps its keys, but for the two that work the dialog. A frame's client leaves them all to the frame.
void Canvas::keyPressEvent(QKeyEvent* event) {
    const int key = KeyFromQt(event->key());
    if (!hasFocus() || key == VK_ESCAPE || key == VK_RETURN) return event->ignore();
    Peer::Deliver(m_window, {WM_KEYDOWN, static_cast<WPARAM>(key)});
}

void Canvas::keyReleaseEvent(QKeyEvent* event) {
    if (!hasFocus() || event->isAutoRepeat()) return event->ignore();
    Peer::Deliver(m_window, {WM_KEYUP, static_cast<WPARAM>(KeyFromQt(event->key()))});
}

Frame::Frame(QWidget* owner, Qt::WindowFlags flags, Size clientSize)
    : QWidget(owner, flags), m_client(new Canvas(this, clientSize)) {
    SetClientSize(clientSize);
}

QMenuBar& Frame::AddMenuBar() {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);
    return *m_menuBar;
}

// The frame is fixed at the client size plus the menu: 640 by 480 under a menu 22 high makes 640
// by 502.
void Frame::SetClientSize(Size size) {
    const int menuHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    if (m_menuBar) m_menuBar->setGeometry(0, 0, size.width, menuHeight);
    m_client->move(0, menuHeight);
    m_client->Resize(size);
    setFixedSize(size.width, size.height + menuHeight);
}

// Centres on the owner's window if it is visible, else on the desktop. The limits are reduced by
// the frame's own size to keep all of it on the desktop: at a width of 300 on a desktop from 0 to
// 1000, they run from 0 to 700.
void Frame::Center() {
    const QRect desktop = screen()->availableGeometry();
    const QWidget* owner = parentWidget();
    const QPoint wanted =
        (owner && owner->isVisible() ? owner->window()->geometry() : desktop).center() - rect().center();
    move(ToQt(Rect{desktop.left(), desktop.top(), desktop.right() - width(), desktop.bottom() - height()}.Clamp(
        FromQt(wanted))));
}

// Ignoring the event keeps Qt from closing the frame itself; the window is sent WM_CLOSE instead.
void Frame::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (const Peer* peer = Peer::Find(this)) Peer::Deliver(peer->Handle(), {WM_CLOSE});
}

void Frame::keyPressEvent(QKeyEvent* event) {
    if (const Peer* peer = Peer::Find(this)) {
        Peer::Deliver(peer->Handle(), {WM_KEYDOWN, static_cast<WPARAM>(KeyFromQt(event->key()))});
    }
}

}  // namespace lumox::qt
