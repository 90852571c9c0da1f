// What holds for the dialog of every effect code. The rows are in effect_cases.cpp.

#include <algorithm>
#include <cctype>
#include <ostream>

#include "tests/effects/dialogs/effect_cases.h"

namespace lumox::test {

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace that
// declares EffectCase and outside the unnamed one. With it a failing row is reported by its
// caption instead of a dump of its bytes.
void PrintTo(const EffectCase& row, std::ostream* out) {
    *out << row.caption;
}

namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

class EveryEffectTest : public EffectDialogTest, public testing::WithParamInterface<EffectCase> {
protected:
    // Set here because the test bodies go straight to Edit, without a step of their own that picks
    // the dialog.
    EveryEffectTest() { m_construct = GetParam().construct; }

    // Runs `change` with keyframes off and with keyframes on, at the first keyframe.
    void ExpectStored(WordField field, int value, SettingScope scope, const Script& change) {
        // The change runs twice, on a new effect and on a keyframed one, so it must not rely on
        // what an earlier run left behind.
        const Script changeAndAccept = [&](DialogDriver& dialog) {
            change(dialog);
            PressOk(dialog);
        };
        // With keyframes off both ends must take the value, whatever the scope.
        EXPECT_THAT(Words(Edit(m_row.code, changeAndAccept), field), ElementsAre(value, value));

        FilterChainPtr keyframed = KeyframedEffect(m_row.code);
        // Read before the effect is moved away below. A setting of a single keyframe must leave
        // this old value at the end, while a WholeClip one replaces it there too.
        const int atEnd = scope == WholeClip ? value : Words(keyframed, field).back();
        EXPECT_THAT(Words(Edit(std::move(keyframed), changeAndAccept), field), ElementsAre(value, atEnd));
    }

    // Takes sliders two thirds along their range, so 0 to 100 gives (0 + 200) / 3 = 66.
    void MoveEverySlider(DialogDriver& dialog) const {
        for (const SliderCase& slider : m_row.sliders) {
            // These sliders need another control changed first, so they are left alone here.
            if (slider.prepare) continue;
            const auto [first, last] = dialog.SliderRange(slider.id);
            dialog.DragSliderTo(slider.id, (first + 2 * last) / 3);
        }
    }

    const EffectCase& m_row = GetParam();
};

TEST_P(EveryEffectTest, OkStoresTheDefaultsAtBothEnds) {
    const auto effect = Edit(m_row.code, [&](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Caption(), m_row.caption);
        PressOk(dialog);
    });

    const KeyframeListPtr expected = MakeKeyframe(0);
    // The row states only what differs from a bare keyframe. Words go through the table, and
    // otherDefaults fills in what is not a word.
    for (const StoredWord& word : m_row.defaults) word.field.In(*expected) = static_cast<int16_t>(word.value);
    if (m_row.otherDefaults) m_row.otherDefaults(*expected);
    EXPECT_EQ(m_result, 1);
    EXPECT_EQ(effect->code, m_row.code);
    // An ASSERT, as the checks below mean little without exactly these two keyframes.
    ASSERT_THAT(Words(effect, &KeyframeRecord::position), ElementsAre(0, 100));
    EXPECT_THAT(Words(effect, &KeyframeRecord::enabled), Each(1));
    EXPECT_EQ(effect->keyframes->interpMode, InterpMode::KeyframesOff);
    // Both ends are held against one record made for position 0; their own positions were checked
    // above.
    for (const KeyframeRecord& key : Keyframes(effect)) EXPECT_EQ(DescribeSettings(key), DescribeSettings(*expected));
}

TEST_P(EveryEffectTest, EachControlReachesItsField) {
    for (const SliderCase& slider : m_row.sliders) {
        for (const bool toEnd : {false, true}) {
            SCOPED_TRACE(testing::Message() << "slider " << slider.id << (toEnd ? " at its end" : " at its start"));
            const auto pick = [&](std::pair<int, int> ends) { return toEnd ? ends.second : ends.first; };
            ExpectStored(slider.field, pick(slider.stored), slider.scope, [&](DialogDriver& dialog) {
                if (slider.prepare) slider.prepare(dialog);
                toEnd ? dialog.DragSliderToEnd(slider.id) : dialog.DragSliderToStart(slider.id);
                // The readout may differ from the stored word. A row says so in `shown`, and
                // without it the stored value itself is expected.
                EXPECT_EQ(dialog.Text(slider.readoutId), std::to_string(pick(slider.shown.value_or(slider.stored))));
            });
        }
    }
    for (const ChoiceCase& choice : m_row.choices) {
        SCOPED_TRACE(testing::Message() << "control " << choice.id);
        ExpectStored(choice.field, choice.stored, choice.scope, [&](DialogDriver& dialog) {
            if (choice.prepare) choice.prepare(dialog);
            // A choice with an item is a list to select from; one without is a button or box to
            // click.
            choice.item ? dialog.Select(choice.id, *choice.item) : dialog.Click(choice.id);
        });
    }
}

TEST_P(EveryEffectTest, CancelLeavesTheRecordAndTheChainUntouched) {
    // Two effects already in the chain, so that one left behind by the preview would show.
    m_chain = Chained(MakeEffect(EffectCode::Flip), MakeEffect(EffectCode::ToneAdjustment));
    FilterChainPtr effect = NewEffect(m_row.code);
    // The address is kept as well as the description, since an equal copy put in its place would
    // describe the same.
    const KeyframeRecord* keyframes = effect->keyframes;
    const std::string before = Describe(effect) + Describe(m_chain);

    effect = Edit(std::move(effect), [&](DialogDriver& dialog) {
        MoveEverySlider(dialog);
        // The preview runs with the moved sliders, so Cancel has something to take back. Not every
        // dialog shows the button.
        if (dialog.IsVisible(IDC_SHOW_EFFECT)) dialog.Click(IDC_SHOW_EFFECT);
        PressCancel(dialog);
    });

    EXPECT_EQ(m_result, 0);
    EXPECT_EQ(effect->keyframes, keyframes);
    EXPECT_EQ(Describe(effect) + Describe(m_chain), before);
    EXPECT_EQ(m_chain->next->next, nullptr);
}

TEST_P(EveryEffectTest, ReopeningAndAcceptingChangesNothing) {
    // The edit happens at the first keyframe, so the two keyframes differ where a slider belongs
    // to one of them. A value carried from one to the other would then show.
    FilterChainPtr effect = Edit(KeyframedEffect(m_row.code), [&](DialogDriver& dialog) {
        MoveEverySlider(dialog);
        PressOk(dialog);
    });
    const std::string before = Describe(effect);

    effect = Edit(std::move(effect), [](DialogDriver& dialog) {
        // Visits a place between the keyframes, then the last one, then the first again; none of
        // these moves may write anything back.
        for (const int position : {50, 100, 0}) dialog.DragSliderTo(IDC_TIMELINE, position);
        PressOk(dialog);
    });
    EXPECT_EQ(Describe(effect), before);
}

// Both put the settings beside the keyframes, so OK after them stores what OK alone does, keyframes on or off.
TEST_P(EveryEffectTest, ShowingAndCopyingTheSettingsStoreNothing) {
    const Script showAndCopy = [](DialogDriver& dialog) {
        for (const int button : {IDC_SHOW_EFFECT, IDC_COPY_SETTINGS}) {
            if (dialog.IsVisible(button)) dialog.Click(button);
        }
        PressOk(dialog);
    };
    // The right side never went through a dialog, so this also holds OK itself to changing nothing
    // in a new effect.
    EXPECT_EQ(Describe(Edit(m_row.code, showAndCopy)), Describe(NewEffect(m_row.code))) << "a new effect";

    const auto movedSliders = [&](FilterChainPtr effect) {
        return Edit(std::move(effect), [&](DialogDriver& dialog) {
            MoveEverySlider(dialog);
            PressOk(dialog);
        });
    };
    // The three starting points are built before showAndCopy runs on any of them.
    std::pair<const char*, FilterChainPtr> cases[] = {
        {"reopened", NewEffect(m_row.code)},
        {"keyframes off", movedSliders(NewEffect(m_row.code))},
        {"keyframes on", movedSliders(KeyframedEffect(m_row.code))},
    };
    for (auto& [name, effect] : cases) {
        // Taken first, because the next line moves the effect out of the array.
        const std::string before = Describe(effect);
        EXPECT_EQ(Describe(Edit(std::move(effect), showAndCopy)), before) << name;
    }
}

TEST_P(EveryEffectTest, BareKeyframesWithWildValuesAreMadeWhole) {
    for (const int16_t wild : {int16_t{INT16_MIN}, int16_t{INT16_MAX}}) {
        FilterChainPtr effect = KeyframedEffect(m_row.code, [&](KeyframeRecord& key) {
            // Frees what hangs from the record and fills the texts to their last character,
            // leaving them without a terminator.
            FreeKeyframeAttachments(key);
            for (const auto param : kKeyframeParams) key.*param = wild;
            std::ranges::fill(key.text1, 'x');
            std::ranges::fill(key.text2, 'y');
        });
        effect = Edit(std::move(effect), [](DialogDriver& dialog) {
            // The cursor also stops between the two bare keyframes, not just on one.
            dialog.DragSliderTo(IDC_TIMELINE, 50);
            PressOk(dialog);
        });

        EXPECT_EQ(m_result, 1);
        for (const KeyframeRecord& key : Keyframes(effect)) {
            // The order matters: table3 can be read only once colorTables is known to exist. Which
            // values the wild ones turn into is left open.
            EXPECT_TRUE(key.quadParams && key.colorTables && key.colorTables->table3);
            EXPECT_EQ(std::end(key.text1)[-1], '\0');
        }
    }
}

TEST_P(EveryEffectTest, NothingOverlapsOrIsClippedInEitherLayout) {
    const Script check = [](DialogDriver& dialog) {
        EXPECT_THAT(dialog.LayoutFaults(), IsEmpty());
        PressCancel(dialog);
    };
    // One layout belongs to keyframes off, the other to keyframes on, so a new and a keyframed
    // effect cover both.
    Edit(m_row.code, check);
    Edit(KeyframedEffect(m_row.code), check);
}

// GoogleTest wants unique names of plain characters. The code's digits tell apart rows that share
// a caption, and a caption "Chroma Keying" with code 7 would give ChromaKeying7.
std::string NameOf(const testing::TestParamInfo<EffectCase>& info) {
    std::string name = info.param.caption + std::to_string(static_cast<int>(info.param.code));
    // The parameter is unsigned because isalnum is undefined for negative values, which a plain
    // char can hold.
    std::erase_if(name, [](unsigned char letter) { return std::isalnum(letter) == 0; });
    return name;
}

INSTANTIATE_TEST_SUITE_P(Codes, EveryEffectTest, testing::ValuesIn(EffectCases()), NameOf);
// The separate prefix keeps a row here from clashing with one above that has the same caption and
// code.
INSTANTIATE_TEST_SUITE_P(WithoutCodes, EveryEffectTest, testing::ValuesIn(ParticleCases()), NameOf);

}  // namespace
}  // namespace lumox::test
