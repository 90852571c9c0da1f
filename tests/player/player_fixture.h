// Opens the player through its entry, on small clips whose frames are told apart by their colour.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/automation.h"
#include "player/clipdeck.h"
#include "player/clips/clip.h"
#include "rendershell/records/timeline.h"
#include "tests/support/flic_file.h"
#include "tests/support/media_files.h"
#include "tests/support/sound_capture.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::player {

inline void PrintTo(Marks marks, std::ostream* out) {
    *out << marks.in << ".." << marks.out;
}

class PlayerTest : public testing::Test {
protected:
    static constexpr int16_t kHostRate = 25;

    PlayerTest() { test::RemoveSoundDevice(); }

    // Presses OK if the script leaves the dialog open. Returns the host's marks.
    Marks Open(const std::string& path, Marks marks, const test::Script& script) {
        test::Drive([&] { INITCLIPDECK(path.c_str(), &marks.in, &marks.out, {}, kHostRate, &m_sequence); },
                    [&](test::DialogDriver& dialog) {
                        script(dialog);
                        if (dialog.IsOpen()) dialog.Click(IDOK);
                    });
        return marks;
    }

    // No grey is among these, so none is the dialog's face.
    static COLORREF ColorOfFrame(int frame) { return RGB(frame, 100, 200); }
    static std::vector<COLORREF> FrameColors(int count) {
        std::vector<COLORREF> colors(count);
        for (int frame = 0; frame < count; ++frame) colors[frame] = ColorOfFrame(frame);
        return colors;
    }

    // Four seconds, at ten frames a second.
    std::string Movie(Size size = {160, 120}, std::string_view name = "movie.avi") {
        return test::MakeFlatMovie(m_folder, name, FrameColors(40), size);
    }
    // Ten frames of 100 ms, like the next.
    std::string Flic(std::string_view name = "anim.flc", int speed = 100) {
        test::FlicFile file{.size = {8, 6}, .speed = speed};
        for (const COLORREF color : FrameColors(10)) file.frames.push_back({test::FlicColor256({color})});
        return m_folder.Write(name, file.Bytes());
    }
    std::string Sequence() {
        m_sequenceInfo = {.fileCount = 10, .framesPerSecond = 10};
        m_sequence = &m_sequenceInfo;
        return test::MakeFlatSequence(m_folder, "seq", FrameColors(10));
    }
    // Silent, with one channel of 8 bits.
    std::string Wave(int milliseconds) {
        return test::MakeWave(m_folder, "sound.wav", std::vector<uint8_t>(milliseconds * size_t{8}, 128),
                              {.bitsPerSample = 8});
    }

    // As the user sees it, child windows included.
    static COLORREF Seen(const test::WindowDriver& window, Point point) {
        return GrabWindow(window.Window()).Row(point.y)[point.x];
    }
    // The box around all pixels of a colour.
    static Rect Extent(const test::WindowDriver& window, COLORREF color) {
        const CBitmap picture = GrabWindow(window.Window());
        Rect box{INT32_MAX, INT32_MAX, 0, 0};
        for (int y = 0; y < picture.GetSize().height; ++y)
            for (int x = 0; x < picture.GetSize().width; ++x)
                if (picture.Row(y)[x] == color)
                    box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
        return box;
    }
    // -1 when no frame shows.
    static int FrameShown(const test::DialogDriver& dialog) {
        const COLORREF color = Seen(dialog, kPictureArea.Center());
        return color == ColorOfFrame(GetRValue(color)) ? GetRValue(color) : -1;
    }
    // The frame, the time code and the bar's position.
    static std::string Status(const test::DialogDriver& dialog) {
        return std::to_string(FrameShown(dialog)) + " " + dialog.Text(IDC_CURRENT_TIME) + " " +
               std::to_string(dialog.SliderPosition(IDC_POSITION_BAR)) + "%";
    }

    test::TempFolder m_folder;
    SequenceInfo m_sequenceInfo;
    const SequenceInfo* m_sequence = nullptr;
};

}  // namespace lumox::player
