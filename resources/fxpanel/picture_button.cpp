/*
 * Draws the raised and pressed pictures of a button from one motif and registers them under two
 * names.
 */
#include "resources/fxpanel/picture_button.h"

#include "resources/fxpanel/shared.h"

namespace lumox::fx {
namespace {

CBitmap DrawButton(const ButtonPictures::DrawMotif& drawMotif, bool pressed) {
    CBitmap picture(kPictureButtonSize, pressed ? RGB(224, 224, 224) : kLightGrey);
    CDC dc(picture);
    dc.Draw3dRect(picture.Bounds(), kBlack, kBlack);
    // Swapping the light and dark edges makes the button look sunken.
    for (const int ring : {1, 2}) {
        dc.Draw3dRect(picture.Bounds().Inflated(-ring, -ring), pressed ? kGrey : kWhite, pressed ? kWhite : kGrey);
    }

    const COLORREF ink = pressed ? RGB(192, 0, 0) : RGB(0, 0, 128);
    dc.SetPen({ink});
    dc.SetBrush({ink});
    // The motif moves one pixel down and right with the press.
    drawMotif(dc, picture.Bounds().Center() + (pressed ? Point{1, 1} : Point{}));
    return picture;
}

}  // namespace

// The lambdas capture by copy, so they keep their own motif after the caller's is gone.
ButtonPictures::ButtonPictures(const std::string& name, const DrawMotif& drawMotif)
    : m_raised(kModule, name + 'U', [=] { return DrawButton(drawMotif, false); }),
      m_pressed(kModule, name + 'D', [=] { return DrawButton(drawMotif, true); }) {}

}  // namespace lumox::fx
