// The few Qt widgets that need to behave differently for us, and the making of a template's controls.
#pragma once

#include <QAbstractButton>
#include <QSlider>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/owner_draw_button.h"

namespace lumox::qt {

class OwnerDrawWidget : public QAbstractButton {
public:
    using QAbstractButton::QAbstractButton;

    std::function<void(CDC&, ButtonState)> drawItem;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class SliderWidget : public QSlider {
public:
    explicit SliderWidget(QWidget* parent) : QSlider(Qt::Horizontal, parent) {}

    int ReleasedKey() const { return m_releasedKey; }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_releasedKey = 0;
};

void SetWidgetColors(QWidget& widget, COLORREF text, COLORREF background);

std::vector<std::unique_ptr<CWnd>> CreateControls(CWnd& dialog, const std::vector<ControlTemplate>& templates);

}  // namespace lumox::qt
