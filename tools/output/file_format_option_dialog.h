// Whether the BMP or TIF files of a sequence are compressed.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"
#include "tools/output_settings.h"

namespace lumox::tools {

class CFileFormatOptionDialog : public CDialog {
public:
    CFileFormatOptionDialog(ImageFileType type, int16_t bitsPerPixel, int16_t compression);

    // 0 or 1.
    int16_t Compression() const { return m_compression; }

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    ImageFileType m_type;
    int16_t m_bitsPerPixel;
    int16_t m_compression;
};

}  // namespace lumox::tools
