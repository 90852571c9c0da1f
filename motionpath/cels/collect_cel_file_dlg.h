// "Collect Cel": gathers image files into a list of cels, and sets their key colour and size.
#pragma once

#include <cstdint>

#include "motionpath/cels/cel_preview.h"
#include "motionpath/cels/cel_set.h"
#include "platform/ui/file_dialog.h"

namespace lumox::anim {

class CCollectCelFileDlg : public CFileDialog {
public:
    // At one cel a frame, the cels must fit into the effect's `span` of milliseconds.
    CCollectCelFileDlg(const CelSet& cels, float frameRate, int32_t span, CWnd* parent = nullptr);

    // After IDOK, what was collected, which may be nothing.
    const CelSet& Cels() const { return m_cels; }

protected:
    void OnInitDialog() override;
    void OnOK() override;
    void OnPaint(CDC& dc) override { m_preview.Paint(dc); }
    int OnSetCursor(Point) override { return m_preview.Cursor(); }
    void OnLButtonDown(Point point) override { m_preview.OnLButtonDown(point); }

private:
    CListBox& Collected() const;
    void OnAdd();
    void OnRemove();
    void OnCollectedSelected() { m_preview.ShowSelection(Collected()); }
    // False, after a message, when the cels cannot be used so.
    bool Collect(int percent);

    CelSet m_cels;
    float m_frameRate;
    int32_t m_span;
    int m_openingPercent;
    CelPreview m_preview;
};

}  // namespace lumox::anim
