// "Collect Cels": a plainer cel picker, which takes the size in pixels and hands over the pictures themselves.
#pragma once

#include <string>
#include <vector>

#include "motionpath/cels/cel_preview.h"

namespace lumox::anim {

class CCollectCelsDlg : public CDialog {
public:
    // `folder` is a whole path.
    explicit CCollectCelsDlg(std::string folder, CWnd* parent = nullptr);

    // After IDOK: at the output size, and 24-bit.
    const std::vector<StillImage>& Cels() const { return m_cels; }
    COLORREF KeyColor() const { return m_preview.KeyColor(); }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDialog() override;
    void OnOK() override;
    void OnPaint(CDC& dc) override { m_preview.Paint(dc); }
    int OnSetCursor(Point) override { return m_preview.Cursor(); }
    void OnLButtonDown(Point point) override;

private:
    CListBox& Entries() const;
    CListBox& Chosen() const;
    void ListFolder();
    void OnAdd();
    void OnDelete();
    void ShowChosen();
    // False, after a message, when one cannot be had.
    bool LoadCels();

    std::string m_folder;
    std::vector<std::string> m_subfolders;  // they head the list of entries
    Size m_outputSize;
    CelPreview m_preview{*this, kBlack};
    std::vector<StillImage> m_cels;
};

}  // namespace lumox::anim
