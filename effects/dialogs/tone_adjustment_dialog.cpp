/*
 * Edits four tone curves, one for each colour channel and one for all of them, each kept in a
 * table of the keyframe. The curve box holds the working copies, and the bindings copy them in and
 * out. Channel and histogram scale affect only the display, so they are not stored and just
 * refresh the box.
 */
#include "effects/dialogs/tone_adjustment_dialog.h"

#include <numeric>

#include "resources/fxpanel/tone_adjustment.h"

namespace lumox::fx {

CToneAdjustmentDialog::CToneAdjustmentDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_TONE_ADJUSTMENT, parent), m_curveBox(*this, IDC_TONE_CURVE, m_channel, m_histScale) {
    BindToneTable(RedChannel, &ColorTables::table0);
    BindToneTable(GreenChannel, &ColorTables::table1);
    BindToneTable(BlueChannel, &ColorTables::table2);
    BindToneTable(AllChannels, &ColorTables::table3);
    BindUnstored(m_channel).Combo(IDC_TONE_CHANNEL).OnChange([this] { m_curveBox.Refresh(); });
    BindUnstored(m_histScale).Combo(IDC_TONE_HISTOGRAM_SCALE).OnChange([this] { m_curveBox.Refresh(); });
}

void CToneAdjustmentDialog::BindToneTable(ToneChannel channel, Table256* ColorTables::*slot) {
    const auto tableOf = [slot](const KeyframeRecord& key) -> Table256& { return *(key.colorTables->*slot); };
    const auto setIdentity = [=](KeyframeRecord& key) {
        // Entry n holds n, so a new curve leaves every tone as it is.
        std::iota(tableOf(key).begin(), tableOf(key).end(), uint8_t{0});
    };
    // The lambdas outlive this call, so they hold the channel and the slot by value.
    const auto load = [=, this](const KeyframeRecord& key) { m_curveBox.SetTable(channel, tableOf(key)); };
    const auto save = [=, this](KeyframeRecord& key) { CopyTable256(tableOf(key), m_curveBox.Table(channel)); };
    BindCustom(Animated, {setIdentity, load, save});
}

}  // namespace lumox::fx
