/*
 * Runs an effect dialog on a clip of the test card and turns what it leaves in the effect into
 * values that tests can compare. The `Edit` overloads start the dialog under `Drive`, and the
 * test's script then works it through the `DialogDriver`. Two of them go through `CallEntry`,
 * which opens either the module's entry or the dialog set in `m_construct`. The other helpers
 * place points on the preview's picture or read the keyframes back.
 */
#include "tests/effects/support/effect_dialog_test.h"

#include <utility>

#include "effects/fxpanel.h"
#include "imaging/dib_buffer.h"
#include "platform/base/text.h"

namespace lumox::test {
namespace {

std::string WriteTestCard(const TempFolder& folder) {
    const GlobalBlock card = AllocDib(kTestCardSize);
    for (int y = 0; y < kTestCardSize.height; ++y) {
        // Rows of a DIB with a positive height are stored from the bottom up, so y = 0 goes into
        // row 239.
        const auto row = PixelRow(card, kTestCardSize.height - 1 - y);
        for (int x = 0; x < kTestCardSize.width; ++x) row[x] = Rgb3FromColorref(TestCardPixel({x, y}));
    }
    return folder.Write("card.bmp", EncodeBmpFile(card));
}

// The script is captured by reference, so the result must be used while the caller's script still
// exists, as it is within a call of `Drive`.
Script AfterFirstPreview(const Script& script) {
    return [&script](DialogDriver& dialog) {
        dialog.Advance(50ms);
        script(dialog);
    };
}

template <class Values>
std::string DescribeNonZero(const char* name, const Values& values) {
    std::string text;
    int index = 0;
    for (const auto value : values) {
        if (value != 0) text += Format(" %s%d=%d", name, index, static_cast<int>(value));
        // Zeros are counted as well, so that a name keeps its index: 0, 0, 7 under `param` gives "
        // param2=7".
        ++index;
    }
    return text;
}

template <class Record, class Fields>
std::string DescribeFields(const char* name, const Record& record, const Fields& fields) {
    std::vector<int64_t> values;
    for (const auto field : fields) values.push_back(record.*field);
    return DescribeNonZero(name, values);
}

}  // namespace

// Neighbouring columns share their red, and blue tells them apart: columns 10 and 11 both have red
// 5, but blue 30 and 220. With x up to 319 and y up to 239, each channel fits its byte.
COLORREF TestCardPixel(Point point) {
    return RGB(point.x / 2, point.y, point.x % 2 == 0 ? 30 : 220);
}

EffectDialogTest::EffectDialogTest() {
    m_timeline.AddClip(WriteTestCard(m_folder));
}

void EffectDialogTest::CallEntry(EffectCode code, QRV_FILTERS& effect) {
    const Size source = m_timeline.SourceSize();
    if (m_construct) {
        // The module's resources must be open before the dialog is constructed, and stay open
        // until `Edit` returns.
        const ModuleScope resources(kModule);
        const EditedClip clip{&m_timeline.GetProject(), &m_timeline.EditedNode(), m_chain.get(), source,
                              m_timeline.FrameRate()};
        m_result = m_construct()->Edit(effect, code, clip) ? 1 : 0;
        return;
    }
    INITFXPANEL(&m_timeline.GetProject(), &m_timeline.EditedNode(), code, &effect, &m_result, m_chain.get(),
                static_cast<int16_t>(source.width), static_cast<int16_t>(source.height), m_timeline.FrameRate());
}

FilterChainPtr EffectDialogTest::Edit(EffectCode code, const Script& script) {
    return Edit(FilterChainPtr(new QRV_FILTERS{.code = code}), script);
}

// The effect is changed in place and handed back even after Cancel, so a test can also check what
// Cancel leaves. The outcome itself is in `m_result`.
FilterChainPtr EffectDialogTest::Edit(FilterChainPtr effect, const Script& script) {
    Drive([&] { CallEntry(effect->code, *effect); }, AfterFirstPreview(script));
    return effect;
}

FilterChainPtr EffectDialogTest::Edit(CEffectDialogBase& dialog, FilterChainPtr effect, const Script& script) {
    // Without an effect, the dialog gets a blank one that has the default code and no keyframes.
    if (!effect) effect.reset(new QRV_FILTERS);
    const EditedClip clip{&m_timeline.GetProject(), &m_timeline.EditedNode(), m_chain.get(), m_timeline.SourceSize(),
                          m_timeline.FrameRate()};
    Drive([&] { m_result = dialog.Edit(*effect, effect->code, clip) ? 1 : 0; }, AfterFirstPreview(script));
    return effect;
}

FilterChainPtr EffectDialogTest::NewEffect(EffectCode code, const std::function<void(KeyframeRecord&)>& change) {
    FilterChainPtr effect = Edit(code, PressOk);
    for (KeyframeRecord& key : Linked(effect->keyframes)) {
        // An empty `std::function` throws when called. The change comes after the dialog has
        // closed, so the dialog does not see these values.
        if (change) change(key);
    }
    return effect;
}

FilterChainPtr EffectDialogTest::KeyframedEffect(EffectCode code, const std::function<void(KeyframeRecord&)>& change) {
    FilterChainPtr effect = NewEffect(code, change);
    // The mode is set on the first keyframe alone. An effect without keyframes is returned as it
    // is.
    if (effect->keyframes) effect->keyframes->interpMode = InterpMode::Linear;
    return effect;
}

void PressOk(DialogDriver& dialog) {
    dialog.Click(IDOK);
}

void PressCancel(DialogDriver& dialog) {
    dialog.Click(IDCANCEL);
}

Script ThenOk(Script script) {
    return [script = std::move(script)](DialogDriver& dialog) {
        script(dialog);
        PressOk(dialog);
    };
}

Rect PictureOf(const DialogDriver& dialog) {
    // The cast is to a reference, so a dialog of another kind throws `std::bad_cast` instead of
    // giving a wrong rectangle.
    return dynamic_cast<const CEffectDialogBase&>(dialog.Dialog()).Picture().Bounds();
}

Point OnPicture(const DialogDriver& dialog, Point point) {
    return PictureOf(dialog).TopLeft() + point;
}

void DragOnPicture(DialogDriver& dialog, Point from, Point to) {
    dialog.Drag(OnPicture(dialog, from), OnPicture(dialog, to));
}

bool IsMarked(const DialogDriver& dialog, Point point) {
    // The match is exact. The card's own red stops at 159, so an unchanged pixel of it does not
    // pass for a pure red line.
    return dialog.Pixel(OnPicture(dialog, point)) == kRed;
}

std::vector<KeyframeRecord> Keyframes(const FilterChainPtr& effect) {
    const Linked keys(effect->keyframes);
    // This copies the records but not what they point to, so the effect must outlive any use of
    // the attachments.
    return {keys.begin(), keys.end()};
}

std::vector<int> Words(const FilterChainPtr& effect, WordField field) {
    std::vector<int> words;
    for (const KeyframeRecord& key : Linked(effect->keyframes)) words.push_back(field.In(key));
    return words;
}

std::vector<std::string> Texts(const FilterChainPtr& effect, TextField field) {
    std::vector<std::string> texts;
    for (const KeyframeRecord& key : Linked(effect->keyframes)) texts.emplace_back(FieldText(key.*field));
    return texts;
}

std::string DescribeSettings(const KeyframeRecord& key) {
    std::string text = DescribeFields("param", key, kKeyframeParams) + DescribeFields("color", key, kKeyframeColors);
    text += " text1=" + std::string(FieldText(key.text1)) + " text2=" + std::string(FieldText(key.text2));
    if (key.quadParams) text += DescribeNonZero("quad", key.quadParams->words);
    if (!key.colorTables) return text;
    text += DescribeFields("word", *key.colorTables, kColorTableWords);
    for (const auto slot : kColorTableSlots) {
        const Table256* table = key.colorTables->*slot;
        // A missing table and one full of zeros must read differently: " no table" against "
        // table{}".
        text += table ? " table{" + DescribeNonZero("", *table) + "}" : " no table";
    }
    return text;
}

std::string Describe(const FilterChainPtr& effect) {
    std::string text = Format("code=%d\n", static_cast<int>(effect->code));
    for (const KeyframeRecord& key : Linked(effect->keyframes)) {
        text += Format("at=%d enabled=%d mode=%d%s\n", key.position, key.enabled, static_cast<int>(key.interpMode),
                       DescribeSettings(key).c_str());
    }
    return text;
}

}  // namespace lumox::test
