// The output dialog's Images page, apart from its frame size: the file type of a sequence, its colour and its options.
#pragma once

#include "platform/ui/dialog.h"
#include "tools/output_settings.h"
#include "tools/settings/image_types.h"

namespace lumox::tools {

class CImagesPage {
public:
    CImagesPage(CDialog& dialog, OutputSettings& settings);
    CImagesPage(const CImagesPage&) = delete;
    CImagesPage& operator=(const CImagesPage&) = delete;

    void Show();
    void ReadLists();

private:
    void OnSequenceTypeChange();
    void OnImageOption();

    const ImageType& SelectedType() const;
    void ShowTypeChoices(int16_t bitsPerPixel);

    CDialog& m_dialog;
    OutputSettings& m_settings;
};

}  // namespace lumox::tools
