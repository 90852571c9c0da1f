// Edits the selected node's screen with the mouse: drags a corner, or the handle of one of its edge vectors.
#pragma once

#include <cstddef>

#include "animation/screen/screen_settings.h"
#include "motionpath/edit_tool.h"
#include "motionpath/model/edited_path.h"

namespace lumox::anim {

class CornerEditor final : public EditTool {
public:
    CornerEditor(const EditedPath& path, const ScreenSettings& settings) : m_path(path), m_settings(settings) {}

private:
    enum class Grip { Vec1, Vec2, Corner };

    bool Grab(Point point) override;
    void MoveTo(Point point) override;
    void Drop(Point point) override;
    void DrawBand(CDC& dc) const override;

    Screen& Corners() const { return m_path.Selected().corners; }
    Point PlaceOf(size_t corner, Grip grip) const;

    const EditedPath& m_path;
    const ScreenSettings& m_settings;
    size_t m_corner = 0;
    Grip m_grip = Grip::Corner;
};

}  // namespace lumox::anim
