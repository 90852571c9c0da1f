// The box of the Tone Adjustment dialog: one channel's histogram, and over it that channel's curve to drag.
#pragma once

#include <array>
#include <optional>

#include "effects/dialogs/tone_curve.h"
#include "effects/framework/dialog_piece.h"
#include "effects/framework/effect_utils.h"

namespace lumox::fx {

// In the order of the dialog's list.
enum ToneChannel : int { AllChannels, RedChannel, GreenChannel, BlueChannel, ToneChannelCount };

// Four points only approximate a table, so a table is rebuilt from its curve only when one of them has been moved.
class CToneCurveBox : public CDialogPiece {
public:
    // Both are the dialog's members: the channel that is shown, and how often the histogram's height is doubled.
    CToneCurveBox(CEffectDialogBase& dialog, int id, const int& channel, const int& histScale)
        : CDialogPiece(dialog), m_id(id), m_channel(channel), m_histScale(histScale) {}

    const Table256& Table(ToneChannel channel) const { return m_toneTable[channel]; }
    void SetTable(ToneChannel channel, const Table256& table);

    // Counts the histograms afresh, from whatever the preview shows.
    void Refresh() override;
    void Paint(CDC& dc) override;

    std::optional<int> CursorAt(Point point) const override;
    std::optional<Rect> BeginDrag(Point point) override;
    void DragTo(Point point) override;
    void EndDrag() override;

private:
    struct Drag {
        int channel = AllChannels;  // a key may show another while the button is down
        size_t point = 0;
        bool moved = false;
    };

    Rect Area() const;
    std::optional<size_t> PointAt(Point point) const;
    void DrawHistogram(CDC& dc, const Histogram& histogram) const;
    void DrawToneCurve(CDC& dc) const;
    void InvertRubberBand(CDC& dc) const;

    int m_id;
    const int& m_channel;
    const int& m_histScale;

    std::optional<std::array<Histogram, ToneChannelCount>> m_hist;  // once there is a preview
    std::array<Table256, ToneChannelCount> m_toneTable{};
    std::array<TonePoints, ToneChannelCount> m_points{};
    Drag m_drag;
};

}  // namespace lumox::fx
