// Every dialog, opened again and again on the same records, under random input. LUMOX_SEED chooses another run.

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "animation/pathanim.h"
#include "effects/dialogs/explosion_dialog.h"
#include "effects/dialogs/firework_automated_dialog.h"
#include "effects/dialogs/firework_single_dialog.h"
#include "effects/dialogs/multiple_prism_dialog.h"
#include "effects/dialogs/snow_dialog.h"
#include "effects/dialogs/start_field_dialog.h"
#include "effects/fxpanel.h"
#include "motionpath/cels/cel_set.h"
#include "motionpath/cels/collect_cels_dlg.h"
#include "motionpath/options/assign_face_clip_dlg.h"
#include "platform/base/text.h"
#include "player/clipdeck.h"
#include "resources/fxpanel/shared.h"
#include "resources/pathanim/module.h"
#include "standins/host/core/effect_names.h"
#include "standins/host/core/timeline.h"
#include "tests/support/effect_records.h"
#include "tests/support/flic_file.h"
#include "tests/support/media_files.h"
#include "tests/system/random_input/random_user.h"
#include "tools/optpanel.h"

namespace lumox::test {
namespace {

// Takes the record's own bytes only. Whatever its pointers lead to needs a call of its own, as in
// `Snapshot`. A null adds a word instead of nothing, so a missing record still leaves a mark.
template <class Plain>
void Append(std::string& bytes, const Plain* value) {
    bytes += value ? std::string(reinterpret_cast<const char*>(value), sizeof *value) : "none";
}

// Pointers included: a record that was left alone has not even moved.
std::string Snapshot(const QRV_FILTERS& effect) {
    std::string bytes;
    Append(bytes, &effect);
    for (const KeyframeRecord& key : Linked(effect.keyframes)) {
        Append(bytes, &key);
        Append(bytes, key.quadParams);
        Append(bytes, key.colorTables);
        if (!key.colorTables) continue;
        // The bytes of `colorTables` hold just the addresses of the tables, so the contents of
        // each are added through its member pointer.
        for (const auto slot : kColorTableSlots) Append(bytes, key.colorTables->*slot);
    }
    for (const CPathNode& node : Linked(effect.motionPath)) {
        Append(bytes, &node);
        Append(bytes, node.header);
        Append(bytes, node.transform);
    }
    for (const CTextItem& item : Linked(effect.textItems)) Append(bytes, &item);
    return bytes;
}

template <class Node>
void ExpectLinkedBothWays(const Node* first) {
    const Node* previous = nullptr;
    // `std::exchange` yields the node before and stores the present one. For a list A, B, C the
    // expected `prev` values are null, A and B.
    for (const Node& node : Linked(first)) EXPECT_EQ(node.prev, std::exchange(previous, &node));
}

void ExpectSoundLists(const QRV_FILTERS& effect) {
    ExpectLinkedBothWays(effect.keyframes);
    ExpectLinkedBothWays(effect.motionPath);
    ExpectLinkedBothWays(effect.textItems);
    for (const KeyframeRecord& key : Linked(effect.keyframes)) {
        // Positions rise strictly from 0 at the first keyframe to 100 at the last. 0, 40, 100
        // passes, while 0, 40, 40, 100 does not, and neither does a lone keyframe, which would
        // have to stand at both ends. An empty list passes.
        EXPECT_TRUE(key.prev ? key.prev->position < key.position : key.position == 0);
        EXPECT_TRUE(key.next || key.position == 100);
    }
    for (const CPathNode& node : Linked(effect.motionPath)) {
        // The first node carries the header and no other may have one, whereas each node needs a
        // transform. Key times stay within 0 to 1 and may repeat but never fall.
        EXPECT_EQ(node.header != nullptr, node.prev == nullptr);
        EXPECT_GE(node.transform->keyTime, node.prev ? node.prev->transform->keyTime : 0);
        EXPECT_LE(node.transform->keyTime, 1);
    }
}

// Gives each test a folder of small media files as the current directory and a timeline with one
// clip. The tests supply a function that opens a dialog and one that captures its record, and
// `Storm` repeats the opening and checks what is left behind.
class RandomInputTest : public testing::Test {
protected:
    RandomInputTest() {
        // SDL's dummy driver lets the player run on a machine without a sound device.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The bare file names that `Storm` gives the random user resolve against this folder.
        std::filesystem::current_path(m_folder.Path());
        m_folder.Write("clip.flc", SampleFlic({64, 48}, 8).Bytes());
        // Starts with the signature of a bitmap and ends right after it, so a dialog that is given
        // this name has to cope with a file it cannot read.
        m_folder.Write("broken.bmp", "BM?");
        MakeFlatSequence(m_folder, "still", {kRed, kGreen, kBlue});
        m_timeline.AddClip(m_folder.Path("clip.flc"));
    }
    // The body runs before the members are destroyed, so the process has left the folder by the
    // time `m_folder` goes.
    ~RandomInputTest() override { std::filesystem::current_path(m_startFolder); }

    // `open` runs the dialog once. `state` gives what a cancelled dialog must leave as it was.
    void Storm(int actions, const std::function<void()>& open, const std::function<std::string()>& state) {
        const char* chosen = std::getenv("LUMOX_SEED");
        // The default seed is fixed, so a plain run makes the same choices each time. A value that
        // does not parse counts as 0.
        const unsigned seed = chosen ? ParseInt(chosen).value_or(0) : 1;
        const size_t blocks = LiveGlobalBlocks();
        RandomUser user(seed, actions, {"saved", "saved", "still0001.bmp", "clip.flc", "broken.bmp"});
        // The dialog is reopened until the user has spent all its actions. Accepted changes stay
        // in the record and become the starting point of the next opening. The first failed
        // expectation ends the run, which keeps the report to the opening that caused it.
        while (!user.IsDone() && !HasFailure()) {
            const std::string before = state();
            const std::string host = HostState();
            open();
            // Only a cancelled dialog has to restore the record. Comparing inside `EXPECT_TRUE`
            // also keeps the raw bytes out of the failure message.
            EXPECT_TRUE(!user.Cancelled() || state() == before) << "Cancel changed the record.";
            EXPECT_TRUE(HostState() == host) << "The timeline or the other effects have changed.";
            // Compared with the count from before the first opening, so even a single block left
            // behind by one opening shows up at once.
            EXPECT_EQ(LiveGlobalBlocks(), blocks);
        }
    }

    void StormEffect(int actions, EffectCode code, const std::function<void(QRV_FILTERS&)>& open) {
        // The temporary owner lives until the call returns, so the record lasts for the whole
        // storm.
        StormEffect(actions, FilterChainPtr(new QRV_FILTERS{.code = code}), open);
    }

    void StormEffect(int actions, const FilterChainPtr& effect, const std::function<void(QRV_FILTERS&)>& open) {
        const auto openAndCheck = [&] {
            open(*effect);
            // Checked after each opening, whether the dialog was accepted or cancelled, since the
            // next one starts from these lists.
            ExpectSoundLists(*effect);
        };
        Storm(actions, openAndCheck, [&] { return Snapshot(*effect); });
    }

    template <class Dialog>
    void StormEffectDialog() {
        // The dialog is constructed here directly and not through an entry point such as
        // `INITFXPANEL`, so the test itself has to bring the module's resources into scope.
        const ModuleScope resources(fx::kModule);
        StormEffect(300, EffectCode::None, [&](QRV_FILTERS& effect) {
            Dialog(nullptr).Edit(effect, effect.code,
                                 {&m_timeline.GetProject(), &m_timeline.EditedNode(), m_chain.get(), {64, 48}, 15});
        });
    }

    // Covers the chain and the edited node that the dialogs are handed besides their own record.
    // They must stay the same even when the dialog is accepted.
    std::string HostState() {
        std::string bytes = Snapshot(*m_chain);
        Append(bytes, &m_timeline.EditedNode());
        return bytes;
    }

    // Initialised before the constructor's body changes the current directory, so it still names
    // the folder to return to.
    std::filesystem::path m_startFolder = std::filesystem::current_path();
    TempFolder m_folder;
    host::Timeline m_timeline;
    FilterChainPtr m_chain = MakeEffect(EffectCode::Flip);
    int16_t m_result = 0;
};

class RandomEffectTest : public RandomInputTest, public testing::WithParamInterface<host::NamedEffect> {};

TEST_P(RandomEffectTest, Survives) {
    StormEffect(300, GetParam().code, [&](QRV_FILTERS& effect) {
        INITFXPANEL(&m_timeline.GetProject(), &m_timeline.EditedNode(), effect.code, &effect, &m_result, m_chain.get(),
                    64, 48, 15);
    });
}

// The numeric code becomes the test's name. Codes must differ from one another, as GoogleTest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(, RandomEffectTest, testing::ValuesIn(host::Effects().begin(), host::Effects().end()),
                         [](const auto& test) { return std::to_string(static_cast<int>(test.param.code)); });

TEST_F(RandomInputTest, EffectsWithoutACode) {
    StormEffectDialog<fx::CExplosionDialog>();
    StormEffectDialog<fx::CFireworkAutomatedDialog>();
    StormEffectDialog<fx::CFireworkSingleDialog>();
    StormEffectDialog<fx::CMultiplePrismDialog>();
    StormEffectDialog<fx::CSnowDialog>();
    StormEffectDialog<fx::CStartFieldDialog>();
}

TEST_F(RandomInputTest, ScreenAnimation) {
    StormEffect(1500, EffectCode::ScreenAnimation, [&](QRV_FILTERS& effect) {
        INITANIM2D(&m_timeline.GetProject(), &m_timeline.EditedNode(), &effect, m_chain.get());
    });
}

TEST_F(RandomInputTest, CelAnimation) {
    const auto open = [&](QRV_FILTERS& effect) {
        INITANIMCELL(&m_timeline.GetProject(), &m_timeline.EditedNode(), &effect, m_chain.get());
    };
    StormEffect(700, EffectCode::CelAnimation, open);

    // Chance alone seldom attaches a cel, and without one there is no speed, no quick play and no OK.
    const FilterChainPtr withCels(new QRV_FILTERS{.code = EffectCode::CelAnimation});
    // `release` hands the path over to the record, which holds it as a bare pointer.
    withCels->motionPath = NewDefaultPath().release();
    *withCels->motionPath->header = {.mode = 1, .celWidth = 40, .celHeight = 28, .celCount = 2};
    // Two pictures, in keeping with the `celCount` of 2 in the header.
    withCels->textItems = anim::MakeCelList({m_folder.Path("still0001.bmp"), m_folder.Path("still0002.bmp")}).release();
    StormEffect(1000, withCels, open);
}

TEST_F(RandomInputTest, PathDialogsThatNoCommandOpens) {
    const ModuleScope resources(anim::kModule);
    // These dialogs are given no record, so the state is a constant and the check after a cancel
    // passes trivially. The checks on the host and on the global blocks still apply.
    const auto noRecord = [] { return std::string(); };
    Storm(
        50, [] { anim::CAssignFaceClipDlg().DoModal(); }, noRecord);

    // Deep enough that the user does not climb out of the test's own folder.
    const std::string folder = m_folder.Path("a/b/c/d/e/f/g/h");
    std::filesystem::create_directories(folder);
    // The names are relative, which works because the constructor made the test's folder the
    // current directory.
    for (const char* name : {"still0001.bmp", "still0002.bmp", "broken.bmp"}) std::filesystem::copy(name, folder);
    Storm(
        500, [&] { anim::CCollectCelsDlg(folder).DoModal(); }, noRecord);
}

TEST_F(RandomInputTest, Tools) {
    OutputSettings settings{.OutputKind = RenderKind::Movie,
                            .VResWidth = 64,
                            .VResHeight = 48,
                            .IResWidth = 64,
                            .IResHeight = 48,
                            .FResWidth = 64,
                            .FResHeight = 48};
    // The three tools share one `settings`, so what is accepted in one of them is where the next
    // one starts.
    for (const ToolCode tool : {ToolCode::OutputSettings, ToolCode::CutoutMask, ToolCode::VectorScope}) {
        const auto open = [&] {
            INITOPTPANEL(&m_timeline.GetProject(), &m_timeline.EditedNode(), tool, nullptr, &m_result, m_chain.get(),
                         64, 48, &settings);
        };
        Storm(500, open, [&] { return std::string(reinterpret_cast<const char*>(&settings), sizeof settings); });
    }
}

TEST_F(RandomInputTest, Player) {
    // Three files, matching the three colours that the constructor wrote. The list below names the
    // first of them twice, once as a single picture and once as the start of this sequence.
    const SequenceInfo sequence{.fileCount = 3, .framesPerSecond = 10};
    const std::pair<std::string, const SequenceInfo*> clips[] = {
        {MakeMovie(m_folder, "clip.avi"), nullptr},
        {MakeWave(m_folder, "clip.wav", std::vector<int16_t>(8000, 1000)), nullptr},
        {m_folder.Write("clip.mid", OneNoteMidiFile()), nullptr},
        {m_folder.Path("clip.flc"), nullptr},
        {m_folder.Path("still0001.bmp"), nullptr},
        {m_folder.Path("still0001.bmp"), &sequence},
    };
    for (const auto& clip : clips) {
        SCOPED_TRACE(clip.first);
        // The marks are declared outside `open`, so they carry over from one opening to the next
        // and start afresh only with another clip.
        int32_t markIn = 0;
        int32_t markOut = 0;
        const auto open = [&] {
            INITCLIPDECK(clip.first.c_str(), &markIn, &markOut, {}, 15, &clip.second);
            // Must hold after a cancel too. Equal marks are allowed, as both start at 0.
            EXPECT_LE(markIn, markOut);
        };
        // The two marks are all that the player hands back, so they are the state that a cancel
        // must preserve.
        Storm(250, open, [&] { return Format("%d %d", markIn, markOut); });
    }
}

}  // namespace
}  // namespace lumox::test
