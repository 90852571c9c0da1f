// The font picker of the Title Generator. It offers no colour, since a title's colour is animated and its font is not.
#pragma once

#include "platform/ui/font_dialog.h"

namespace lumox::fx {

class CTitleFontDialog : public CFontDialog {
public:
    explicit CTitleFontDialog(const LOGFONT& initial, CWnd* parent = nullptr);

protected:
    void OnInitDialog() override;
};

}  // namespace lumox::fx
