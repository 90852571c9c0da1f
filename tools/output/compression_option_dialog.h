// "Compression Option": the quality and key-frame interval of a compressor, and the way to its own dialog.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/media/compressor.h"
#include "platform/ui/dialog.h"

namespace lumox::tools {

class CCompressionOptionDialog : public CDialog {
public:
    // Without a compressor, nothing can be changed.
    CCompressionOptionDialog(std::shared_ptr<VideoCompressor> compressor, int16_t quality, int16_t keyFrame);

    int16_t Quality() const { return m_quality; }
    int16_t KeyFrame() const { return m_keyFrame; }

protected:
    void DoDataExchange(CDataExchange& exchange) override;
    void OnInitDialog() override;
    void OnOK() override;

private:
    void OnQualityScroll();
    void OnQualityKillFocus();
    void OnConfigure();

    CScrollBar& QualityBar() const;

    std::shared_ptr<VideoCompressor> m_compressor;
    int16_t m_quality;
    int16_t m_keyFrame;
};

}  // namespace lumox::tools
