/*
 * Checks the one-line text form of a voice message, in which address, length and words follow
 * fixed keys, and the values derived from it. Most tests run tables through the reader, the
 * writer, the displayed length or the cache path rule, and the written rows are read back to show
 * that both directions agree. Others count the reader's steps on long repetitive lines and check
 * what the constructors of record and play requests fill in. The last test goes through the script
 * bindings and replaces a method, which affects native calls too.
 */
#include "script/machine.h"
#include "support/scripting.h"
#include "voice/bindings/bindings.h"
#include "voice/voice_mgr.h"
#include "voice/voice_msg.h"
#include "web/http_helper.h"

#include <limits>

namespace Quill::Voice {
namespace {

using namespace Quill::Testing;

// A row without url stands for a line that must not parse; its duration and text are then not
// looked at.
struct Read {
    std::string line;
    std::optional<std::string> url;
    double duration = 0;
    std::string text;
};

TEST(VoiceMsg, ReaderFindsTheShortestPiecesOfTheFirstCompleteLine) {
    using namespace std::string_literals;
    const std::vector<Read> table = {
        {"voice://voiceurl=http://h/v/a.amr,duration=4,text=hello", "http://h/v/a.amr", 4, "hello"},
        {"voice://voiceurl=u,duration=5.3,text=", "u", 5.3, ""},
        {"voice://voiceurl=u,duration= -1.5e1 ,text=a,b,text=c,duration=d", "u", -15, "a,b,text=c,duration=d"},
        {"voice://voiceurl=u,duration=1,text=first\nsecond", "u", 1, "first"},
        // Not anchored: a later block on the line, or on a later line, is still found.
        {"voice://x voice://voiceurl=u,duration=2,text=t", "u", 2, "t"},
        {"voice://voiceurl=a\nvoice://voiceurl=b,duration=2,text=c", "b", 2, "c"},
        {"voice://voiceurl=a,b,duration=2,text=", "a,b", 2, ""},
        {"voice://voiceurl=,duration=1,duration=3,text=t", ",duration=1", 3, "t"},
        {"voice://voiceurl=u,duration=+.5,text=t", "u", 0.5, "t"},
        {"voice://voiceurl=u,duration=1e-400,text=t", "u", 0, "t"},
        // What is no voice message at all.
        {"hello"},
        {"voice://"},
        {""},
        {" voice://voiceurl=u,duration=1,text=t"},
        {"voice://voiceurl=,duration=1,text=t"},
        {"voice://voiceurl=u,duration=,text=t"},
        {"voice://voiceurl=u,duration=soon,text=t"},
        // A URL holding the length key leaves a length that is no number.
        {"voice://voiceurl=a,duration=b,duration=1,text=t"},
        {"voice://voiceurl=a\nb,duration=1,text=t"},
        {"voice://voiceurl=a,duration=1\n,text=t"},
        {"voice://voiceurl=a,duration=1,tex=t"},
        // Lengths are finite decimals.
        {"voice://voiceurl=u,duration=nan,text=t"},
        {"voice://voiceurl=u,duration=inf,text=t"},
        {"voice://voiceurl=u,duration=Infinity,text=t"},
        {"voice://voiceurl=u,duration=0x10,text=t"},
        {"voice://voiceurl=u,duration=1e400,text=t"},
        {"voice://voiceurl=u,duration=1,5,text=t"},
        {"voice://voiceurl=u,duration=1\0,text=t"s},
    };
    for (const Read& row : table) {
        SCOPED_TRACE(row.line);
        const Ref<VoiceMsg> voice = VoiceMsg::Parse(row.line);
        // Compares whether a message was found with whether one is expected, so the skip below is
        // reached only for rows that rightly gave none.
        ASSERT_EQ(voice != nullptr, row.url.has_value());
        if (!voice)
            continue;
        EXPECT_EQ(voice->UrlPath, row.url);
        EXPECT_EQ(voice->Duration, row.duration);
        EXPECT_EQ(voice->Text, row.text);
        // The line carries no local path; the reader derives it from the address, by the same rule
        // as the manager.
        EXPECT_EQ(voice->LocalPath, VoiceMgr::GetDownloadFilePath(row.url));
    }
    EXPECT_EQ(VoiceMsg::Parse(std::nullopt), nullptr);
}

TEST(VoiceMsg, WrittenMessagesReadBack) {
    struct Row {
        NullableText url;
        double duration;
        NullableText text;
        std::string written;
    };
    // Lengths are written with up to 15 significant digits, so 0.1 + 0.2, which is
    // 0.30000000000000004, becomes 0.3. Exponents have a capital E, a sign and at least two
    // digits. Keys inside the words do no harm on reading, since the first ",text=" after the
    // length already opened them.
    const std::vector<Row> table = {
        {"http://h/v/a.amr", 4, "hi", "voice://voiceurl=http://h/v/a.amr,duration=4,text=hi"},
        {"u", 5.3, "a, b,text=c,duration=d", "voice://voiceurl=u,duration=5.3,text=a, b,text=c,duration=d"},
        {"u", 0.1 + 0.2, "", "voice://voiceurl=u,duration=0.3,text="},
        {"u", 1e20, std::nullopt, "voice://voiceurl=u,duration=1E+20,text="},
        {"u", -2.5e-7, "t", "voice://voiceurl=u,duration=-2.5E-07,text=t"},
    };
    for (const Row& row : table) {
        auto voice = New<VoiceMsg>();
        voice->UrlPath = row.url;
        voice->Duration = row.duration;
        voice->Text = row.text;
        // Set to show that the local path does not enter the written line.
        voice->LocalPath = "ignored";
        const std::string written = voice->EncapsulateToMsg();
        EXPECT_EQ(written, row.written);
        const Ref<VoiceMsg> back = VoiceMsg::Parse(written);
        ASSERT_NE(back, nullptr) << written;
        EXPECT_EQ(back->UrlPath, row.url);
        // Tolerant because of the 15 digits: 0.3 read back differs from 0.1 + 0.2 in the last bit.
        EXPECT_DOUBLE_EQ(back->Duration, row.duration);
        // A null text is written like an empty one, so it comes back as empty and not as null.
        EXPECT_EQ(back->Text, row.text.value_or(""));
    }
    // An empty message can be written but not read back, as the reader wants a non-empty address.
    EXPECT_EQ(New<VoiceMsg>()->EncapsulateToMsg(), "voice://voiceurl=,duration=0,text=");
}

// The scan costs a few looks at each byte, whatever the line repeats.
TEST(VoiceMsg, HostileLinesAreReadInLinearSteps) {
    // Appends whole pieces, so the line may exceed size by part of a piece; the limits below
    // therefore use the real length.
    const auto repeated = [](std::string_view head, std::string_view piece, std::size_t size) {
        std::string line(head);
        while (line.size() < size)
            line += piece;
        return line;
    };
    // Each piece repeats a key or an almost complete message, which would tempt a reader to rescan
    // the rest from every start.
    const std::vector<std::string_view> pieces = {"voiceurl=", "voice://voiceurl=", "voice://voiceurl=a,duration=",
                                                  ",duration=,duration=1", "voice://voiceurl=a,duration=1\n"};
    for (const std::string_view piece : pieces) {
        // At 30 KiB the limit is about 123 thousand steps, while a scan of quadratic cost would
        // need hundreds of millions. The fourfold size confirms that the cost grows with the
        // length.
        for (const std::size_t size : {30u << 10, 120u << 10}) {
            const std::string line = repeated("voice://", piece, size);
            std::size_t steps = 0;
            EXPECT_FALSE(FindVoiceText(line, &steps)) << piece;
            EXPECT_LE(steps, 4 * line.size()) << piece;
            EXPECT_EQ(VoiceMsg::Parse(line), nullptr);
        }
    }
    // A message at the very end, after thousands of starts that come to nothing on their lines.
    const std::string line = repeated("voice://", "voice://voiceurl=a,duration=\n", 30 << 10) +
                             "voice://voiceurl=u,duration=1,text=" + std::string(30 << 10, 'x');
    // The earlier starts all break off at a line end, so finding the last message must not cost a
    // new pass for each of them.
    std::size_t steps = 0;
    ASSERT_TRUE(FindVoiceText(line, &steps));
    EXPECT_LE(steps, 4 * line.size());
    EXPECT_EQ(VoiceMsg::Parse(line)->Text->size(), 30u << 10);
}

TEST(VoiceMsg, DisplayLengthRoundsUpInSinglePrecisionAndStopsAt30) {
    // 4.2 is rounded up to 5, and 45.7 is cut to 30. 1 + 1e-9 stays 1 because single precision
    // cannot tell it from 1; in double precision it would round up to 2. -2.5 rounds up to -2.
    // -1e300 becomes minus infinity as a float and has to be clamped, since converting it to an
    // integer is undefined.
    const std::vector<std::pair<double, std::int32_t>> table = {
        {0.2, 1},
        {3, 3},
        {30.0, 30},
        {45.7, 30},
        {4.2, 5},
        {29.5, 30},
        {0, 0},
        {1 + 1e-9, 1},
        {-2.5, -2},
        {std::numeric_limits<double>::infinity(), 30},
        {-1e300, std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [duration, shown] : table) {
        auto voice = New<VoiceMsg>();
        voice->Duration = duration;
        EXPECT_EQ(voice->DurationDisplayValue(), shown) << duration;
    }
}

TEST(VoiceMsg, CacheFileIsTheLastSegmentOfTheAddress) {
    const std::string cache = Web::HTTPHelper::CACHE_DIR();
    using namespace std::string_literals;
    // Host and folders do not count, so two addresses with the same last segment share one cache
    // file. "." and ".." would name directories and a zero byte would cut the path short, so they
    // give no path, whereas "..." is an ordinary name.
    const std::vector<std::pair<NullableText, NullableText>> table = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"http://h/v/", std::nullopt},
        {"a.amr", cache + "a.amr"},
        {"http://h/v/a.amr", cache + "a.amr"},
        {"http://other/w/a.amr", cache + "a.amr"},
        {"http://h/v/..", std::nullopt},
        {"http://h/v/.", std::nullopt},
        {"..", std::nullopt},
        {"http://h/v/a\0b"s, std::nullopt},
        {"http://h/v/...", cache + "..."},
    };
    for (const auto& [url, path] : table)
        EXPECT_EQ(VoiceMgr::GetDownloadFilePath(url), path) << url.value_or("(null)");
}

TEST(VoiceMsg, RecordConstructorsSetTheirPanelAndOnlyTheDefaultOneLimitsAndTranslates) {
    const Ref<VoiceRecordInfo> plain = New<VoiceRecordInfo>();
    EXPECT_EQ(plain->MaxRecordTime, 11);
    EXPECT_TRUE(plain->needTranslate);
    EXPECT_EQ(plain->BelongToPanel, EBelongToPanel::Undefined);
    // The argument's type picks the constructor: 32 bits mean a channel, 64 bits a receiver, and
    // binary data a group. The exact types are therefore spelled out.
    const Ref<VoiceRecordInfo> channel = New<VoiceRecordInfo>(std::uint32_t{7});
    const Ref<VoiceRecordInfo> group = New<VoiceRecordInfo>(New<Data::VARBINARY>(Bytes("g")));
    // Does not fit into 32 bits, where it would be cut to 0, so the check below also shows that
    // the full width is kept.
    const Ref<VoiceRecordInfo> receiver = New<VoiceRecordInfo>(std::uint64_t{1} << 40);
    EXPECT_EQ(channel->ChannelId, 7u);
    EXPECT_EQ(channel->BelongToPanel, EBelongToPanel::Undefined);
    EXPECT_EQ(group->GroupImId->View(), "g");
    EXPECT_EQ(group->BelongToPanel, EBelongToPanel::GroupIm);
    EXPECT_EQ(receiver->ReceiverId, std::uint64_t{1} << 40);
    EXPECT_EQ(receiver->BelongToPanel, EBelongToPanel::Im);
    for (const auto& record : {channel, group, receiver}) {
        EXPECT_EQ(record->MaxRecordTime, 0);
        EXPECT_FALSE(record->needTranslate);
    }
    receiver->UrlPath = "http://h/v/a.amr";
    receiver->TimeDuration = 2.5;
    // Text was not set and is written as empty.
    EXPECT_EQ(receiver->GetVoiceMsgString(), "voice://voiceurl=http://h/v/a.amr,duration=2.5,text=");
}

TEST(VoiceMsg, PlayRequestsTakeTheCachePathAndTheSilencingFlag) {
    const Ref<VoicePlayInfo> quiet = New<VoicePlayInfo>("http://h/v/a.amr", EBelongToPanel::Team, false);
    EXPECT_EQ(quiet->LocalPath, Web::HTTPHelper::CACHE_DIR() + "a.amr");
    EXPECT_FALSE(quiet->PasueOtherSound);
    // An address without a last segment leaves the local path null, yet the request is still
    // built.
    EXPECT_EQ(New<VoicePlayInfo>("http://h/v/", EBelongToPanel::Team, true)->LocalPath, std::nullopt);
    const Ref<VoiceMsg> voice = VoiceMsg::Parse("voice://voiceurl=http://h/v/b.amr,duration=1,text=");
    // The message's own factory takes no flag and asks for silencing.
    const Ref<VoicePlayInfo> request = voice->GetVoicePlayInfo(EBelongToPanel::PersonalSpace);
    EXPECT_TRUE(request->PasueOtherSound);
    EXPECT_EQ(request->BelongToPanel, EBelongToPanel::PersonalSpace);
    EXPECT_EQ(request->LocalPath, Web::HTTPHelper::CACHE_DIR() + "b.amr");
    const Ref<VoicePlayInfo> empty = New<VoicePlayInfo>();
    EXPECT_TRUE(empty->PasueOtherSound);
    EXPECT_EQ(empty->UrlPath, std::nullopt);
}

TEST(VoiceMsg, ScriptsReadAndWriteVoiceLines) {
    // Registers the types that the scripts below name, so it has to come first.
    BindVoice();
    RunScript(R"(
        local VoiceMsg = Quill.Game.VoiceMsg
        local voice = VoiceMsg.Parse("voice://voiceurl=http://h/v/a.amr,duration=4.2,text=hi, there")
        assert(voice.UrlPath == "http://h/v/a.amr" and voice.Duration == 4.2 and voice.Text == "hi, there")
        assert(voice.DurationDisplayValue == 5)
        assert(VoiceMsg.Parse("hello") == nil and VoiceMsg.Parse(nil) == nil)
        local info = voice:GetVoicePlayInfo(Quill.Game.EBelongToPanel.World)
        assert(info.PasueOtherSound and info.BelongToPanel == Quill.Game.EBelongToPanel.World)
        local record = Quill.Game.VoiceRecordInfo()
        assert(record.MaxRecordTime == 11 and record.needTranslate)
        record.UrlPath = "u"
        record.TimeDuration = 3
        assert(record:GetVoiceMsgString() == "voice://voiceurl=u,duration=3,text=")
        assert(Quill.Game.VoiceRecordInfo(5).ChannelId == 5)
        assert(Quill.Game.VoiceMgr.GetDownloadFilePath("http://h/..") == nil)
    )");
    // Arguments of the wrong type raise a script error that names the method called.
    EXPECT_THAT(ScriptError("Quill.Game.VoiceMsg.Parse({})"), testing::HasSubstr("Parse"));
    EXPECT_THAT(ScriptError("Quill.Game.VoiceMsg():GetVoicePlayInfo('x')"), testing::HasSubstr("GetVoicePlayInfo"));
    // Stands last because, from here on, native calls of EncapsulateToMsg run the script's
    // function as well, as the next check shows.
    RunScript(R"(hotfix(Quill.Game.VoiceMsg, "EncapsulateToMsg", function(self) return "replaced" end))");
    EXPECT_EQ(New<VoiceMsg>()->EncapsulateToMsg(), "replaced");
}

} // namespace
} // namespace Quill::Voice
