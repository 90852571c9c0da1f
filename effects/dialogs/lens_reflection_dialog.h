// Lens Reflection: the flare that a light, which the user places on the preview, would cause in a camera's lens.
#pragma once

#include "effects/framework/bound_effect_dialog.h"
#include "effects/pieces/picture_marker.h"

namespace lumox::fx {

class CLensReflectionDialog : public CBoundEffectDialog {
public:
    explicit CLensReflectionDialog(CWnd* parent);

private:
    void OnOK() override;

    Point m_light;
    int m_intensity = 0;
    int m_size = 0;
    int m_clipIncluded = 0;

    CPictureMarker m_marker;
};

}  // namespace lumox::fx
