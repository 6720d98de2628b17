/*
 * Checks how reply text becomes records and how records become request text. DecodeReply takes a
 * body, a record to fill, a flag choosing the newer or older conversion rules, and a string for
 * the reason of a failure. A value that does not fit its field usually leaves the default and
 * gives a warning, whereas a body that yields no record, nests too deep or grows too large fails
 * as a whole. The later tests bound the memory and log output that one reply may cost, then cover
 * encoding and the round trip.
 */
#include "core/log_mgr.h"
#include "support/frames.h"
#include "support/memory.h"
#include "web/personal_space_records.h"
#include "web/personal_space_reply.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Quill::Web {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Returns the record even when decoding fails, because a fatal assertion cannot be used in a
// function that returns a value. The failure shows the body and the reason, and the caller's
// checks then run on whatever was filled.
template <class R>
R Decoded(std::string_view body, bool newVariant = true) {
    R record{};
    std::string error;
    EXPECT_TRUE(DecodeReply(body, record, newVariant, error)) << body << ": " << error;
    return record;
}

// Decodes `{"key": value}` into `R` and reads one field; a value that fails to convert leaves the default.
template <class R, class T>
void ExpectConversions(std::string_view key, T R::*member, std::initializer_list<std::pair<const char*, T>> rows) {
    // Values are raw JSON, so a row written "\"42\"" tests a text holding digits and one written
    // "7" tests a number.
    for (const auto& [value, expected] : rows) {
        const std::string body = "{\"" + std::string(key) + "\":" + value + "}";
        SCOPED_TRACE(body);
        EXPECT_EQ(Decoded<R>(body).*member, expected);
    }
}

TEST(PersonalSpaceReply, ValuesConvertByTheGeneralRules) {
    constexpr std::uint64_t U64 = std::numeric_limits<std::uint64_t>::max();
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked after
    // rounding, so 2147483647.5 becomes 2147483648, no longer fits and leaves 0. A text must hold
    // a whole number, with spaces and a plus sign allowed, so "4.2" gives 0.
    ExpectConversions("expression", &CPersonalSpace_ExpressionBase::expression,
                      {{"7", 7},
                       {"\"42\"", 42},
                       {"\" +42 \"", 42},
                       {"\"4.2\"", 0},
                       {"2.5", 2},
                       {"3.5", 4},
                       {"-2.5", -2},
                       {"2147483648", 0},
                       {"-2147483648", -2147483648},
                       {"2147483647.5", 0},
                       {"true", 1},
                       {"{}", 0},
                       {"[1]", 0}});
    // Values out of range are neither wrapped nor clamped: -1 and 4294967296 both leave 0. The
    // -0.4 row rounds to zero.
    ExpectConversions("server_id", &CPersonalSpace_Zan::server_id,
                      {{"-1", 0u}, {"4294967295", 4294967295u}, {"\"4294967296\"", 0u}, {"-0.4", 0u}});
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so this row would come out one
    // lower if ids passed through a double. 18446744073709551616 is one past the largest id and
    // leaves 0.
    ExpectConversions("roleid", &CPersonalSpace_Zan::roleid,
                      {{"18446744073709551615", U64},
                       {"\"18446744073709551615\"", U64},
                       {"9007199254740993", 9007199254740993u},
                       {"\"9007199254740993\"", 9007199254740993u},
                       {"-1", 0u},
                       {"1e20", 0u},
                       {"18446744073709551616", 0u}});
    ExpectConversions(
        "time", &CPersonalSpace_SignatureVoice::time,
        {{"\"3.25\"", 3.25}, {"1", 1.0}, {"false", 0.0}, {"\"east\"", 0.0}, {"\"nan\"", 0.0}, {"\"-inf\"", 0.0}});
    // A number is true when it is not zero, but a text is not read as a number here: "1" gives
    // false while "True" gives true.
    ExpectConversions("location", &CPersonalSpace_Privacy::location,
                      {{"1", true}, {"2", true}, {"0", false}, {"\"True\"", true}, {"\"1\"", false}, {"[]", false}});
    // Null stays apart from empty text, and numbers turn into their digits. -9223372036854775809
    // is one below the 64-bit range, so it is read as the nearest double, -2^63, and ends in 808.
    // An object has no text form and leaves null.
    ExpectConversions("msg", &CPersonalSpace_BaseRet::msg,
                      {{"null", NullableText()},
                       {"\"\"", NullableText("")},
                       {"12", NullableText("12")},
                       {"-3", NullableText("-3")},
                       {"1.5", NullableText("1.5")},
                       {"18446744073709551615", NullableText("18446744073709551615")},
                       {"18446744073709551616", NullableText("18446744073709551616")},
                       {"-9223372036854775809", NullableText("-9223372036854775808")},
                       {"true", NullableText("true")},
                       {"{\"a\":1}", NullableText()}});
}

TEST(PersonalSpaceReply, NestedRecordsListsAndTextsHoldingJsonDecode) {
    const std::string data = R"({"list": [
        {"id": "18446744073709551615", "text": "", "imglist": [{"thumb": "t", "pic": "p"}, 5, null],
         "zanlist": [{"roleid": 9007199254740993, "expression_base": {"sticker": 4}}], "type": 3,
         "commentlist": [], "is_user_liked": 1, "unknown": {"deep": [[[]]]}},
        {"videolist": {}, "commentcount": "12"}]})";
    // Sends the whole data object as an escaped text, which the reader must parse a second time.
    // Line breaks become spaces because JSON allows no raw ones inside a text.
    const auto ret = Decoded<CPersonalSpace_GetMoments_Ret>(
        R"({"code": 3, "data": ")" + ReplaceAll(ReplaceAll(data, "\"", "\\\""), "\n", " ") + "\"}");
    EXPECT_EQ(ret.code, 3);
    ASSERT_TRUE(ret.data.list);
    ASSERT_EQ(ret.data.list->size(), 2u);
    const CPersonalSpace_GetMomentItem& first = (*ret.data.list)[0];
    EXPECT_EQ(first.id, std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(first.text, "");
    EXPECT_EQ(first.photo, std::nullopt);
    ASSERT_TRUE(first.imglist);
    // The number 5 and the null in this list still take their places as default records, so
    // positions match those in the reply.
    ASSERT_EQ(first.imglist->size(), 3u);
    EXPECT_EQ((*first.imglist)[0].pic, "p");
    EXPECT_EQ((*first.imglist)[1].thumb, std::nullopt);
    EXPECT_EQ((*first.imglist)[2].thumb, std::nullopt);
    EXPECT_EQ((*first.zanlist)[0].roleid, 9007199254740993u);
    EXPECT_EQ((*first.zanlist)[0].expression_base.sticker, 4);
    EXPECT_EQ(first.type, CPersonalSpace_CircleGenerateType::FriendCircle) << "enumerations are never filled";
    // A list that is present but empty is kept as an empty list; a key that is absent leaves the
    // field null.
    EXPECT_THAT(first.commentlist, testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(first.videolist, std::nullopt);
    EXPECT_TRUE(first.is_user_liked);
    const CPersonalSpace_GetMomentItem& second = (*ret.data.list)[1];
    EXPECT_EQ(second.videolist, std::nullopt) << "an object where a list belongs leaves the list null";
    EXPECT_EQ(second.commentcount, 12);
}

TEST(PersonalSpaceReply, SharedRecordsArriveAsObjects) {
    // Records held by reference differ from those held by value: an item that is not an object
    // becomes a null reference, where a value list would hold a default record. The list keeps its
    // length in both cases.
    const auto lbs = Decoded<Ref<CPersonalSpace_LBSRet>>(R"({"data": [{"roleid": 5, "latitude": 1.5}, "x"]})");
    ASSERT_TRUE(lbs);
    ASSERT_EQ(lbs->data->size(), 2u);
    EXPECT_EQ((*lbs->data)[0]->roleid, 5u);
    EXPECT_EQ((*lbs->data)[0]->latitude, 1.5);
    EXPECT_FALSE((*lbs->data)[1]) << "an item that is no object stays null";
    const auto profile = Decoded<CPersonalSpace_UserProfile_Ret>(
        R"({"code": 0, "data": {"roleid": 7, "used_name": ["a", null, 3], "privacy": {"space": true}}})");
    ASSERT_TRUE(profile.data);
    EXPECT_EQ(profile.data->roleid, 7u);
    EXPECT_THAT(*profile.data->used_name, ElementsAre(NullableText("a"), std::nullopt, NullableText("3")));
    EXPECT_TRUE(profile.data->privacy.space);
    // Without a "data" key the reference stays null, so code that reads a profile must check it
    // first.
    EXPECT_FALSE(Decoded<CPersonalSpace_UserProfile_Ret>(R"({"code": 1})").data);
}

// The reader builds its tree as it reads: nesting up to the limit decodes and one level more fails, and a key given
// twice keeps its last value, at the top and inside lists.
TEST(PersonalSpaceReply, NestingStopsAtItsLimitAndARepeatedKeyKeepsItsLastValue) {
    // The outer object counts as one level, so `levels` 3 gives {"code": 3, "x": [[]]}: one object
    // and two lists.
    const auto nested = [](int levels) {
        return "{\"code\": 3, \"x\": " + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>(nested(MAX_REPLY_NESTING)).code, 3);
    CPersonalSpace_BaseRet record;
    std::string error;
    EXPECT_FALSE(DecodeReply(nested(MAX_REPLY_NESTING + 1), record, true, error));
    EXPECT_THAT(error, HasSubstr("nests deeper"));

    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>(R"({"code": 1, "msg": "a", "code": 2})").code, 2);
    // The repeated "x" sits in an item that cannot become a text, so what counts is that the list
    // still has two items and that the later roleid, 9, wins.
    const auto profile = Decoded<CPersonalSpace_UserProfile_Ret>(
        R"({"data": {"roleid": 1, "used_name": [{"x": 1, "x": [2]}, "b"], "roleid": 9}})");
    ASSERT_TRUE(profile.data);
    EXPECT_EQ(profile.data->roleid, 9u);
    EXPECT_EQ(profile.data->used_name->size(), 2u);
}

TEST(PersonalSpaceReply, RepliesThatGiveNoRecordFail) {
    // `deep` is well formed with its brackets balanced, and `large` passes the byte limit through
    // its wrapper alone, since the text inside already has the full allowed length.
    const std::string deep = "{\"code\":" + std::string(300, '[') + std::string(300, ']') + "}";
    const std::string large = "{\"msg\":\"" + std::string(MAX_REPLY_BYTES, 'x') + "\"}";
    for (const std::string& body :
         {std::string("[]"), std::string("<html>ok</html>"), std::string(""), std::string("null"),
          std::string("\"text\""), std::string("12"), std::string("{\"code\": 1"), deep, large}) {
        // Cuts the trace short, because one of the bodies is longer than the reply limit.
        SCOPED_TRACE(body.substr(0, 40));
        CPersonalSpace_BaseRet record;
        std::string error;
        EXPECT_FALSE(DecodeReply(body, record, true, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(DecodeReply(body, record, false, error));
    }
    // An empty object is still a record, with each field at its default, unlike the empty body
    // above.
    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>("{}").code, 0);
    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>(R"("{\"code\": 4}")").code, 4) << "a text holding an object parses";
    // The byte 0xFF is not valid UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD, and
    // the reply still decodes.
    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>("{\"msg\": \"a\xff\"}").msg, "a\xEF\xBF\xBD");
}

// Integers past 64 bits read as the nearest double wherever they stand, while texts that hold digits stay as they are.
TEST(PersonalSpaceReply, LargeIntegersAndAByteOrderMarkRead) {
    // The first name holds a quote followed by digits, and it must come through untouched. The
    // bare 123456789012345678901 is read as the nearest double and written out in full as
    // 123456789012345683968. The code is 2^64, which is out of range for its field and leaves 0,
    // while the same number as a boolean is true.
    const auto profile = Decoded<CPersonalSpace_UserProfile_Ret>(
        R"({"code": 18446744073709551616, "data": {"used_name": ["\" 18446744073709551616", 123456789012345678901, )"
        R"(-123456789012345678901], "privacy": "{\"space\": 18446744073709551616}"}})");
    EXPECT_EQ(profile.code, 0);
    ASSERT_TRUE(profile.data);
    EXPECT_THAT(*profile.data->used_name,
                ElementsAre(NullableText("\" 18446744073709551616"), NullableText("123456789012345683968"),
                            NullableText("-123456789012345683968")));
    EXPECT_TRUE(profile.data->privacy.space);
    // The three leading bytes are the UTF-8 byte order mark, which is skipped.
    EXPECT_EQ(Decoded<CPersonalSpace_BaseRet>("\xEF\xBB\xBF{\"code\": 5}").code, 5);
}

TEST(PersonalSpaceReply, AHugeListFailsBeforeItsRecordsAreMade) {
    // The list holds 1,000,001 zeros in about 2 MB of text. Items that are not objects would still
    // become default records, so the item count has to be refused before the list is made.
    std::string body = R"({"code": 0, "data": {"list": [0)";
    for (int i = 0; i < 1'000'000; ++i)
        body += ",0";
    body += "]}}";
    const std::int64_t before = Testing::PeakBytes();
    CPersonalSpace_GetMoments_Ret record;
    std::string error;
    EXPECT_FALSE(DecodeReply(body, record, true, error));
    EXPECT_THAT(error, HasSubstr("more than"));
    // The bound is 200 MiB of growth, roughly 209 bytes for each item.
    EXPECT_LT(Testing::PeakBytes() - before, std::int64_t{200} << 20);
}

// Small objects cost the reader's tree many times their text: the tree is paid for as it is read, so the reply fails
// near its own size, long before its whole tree is built.
TEST(PersonalSpaceReply, AReplyOfEmptyObjectsFailsWhileItIsRead) {
    // Three bytes of text make one more object, so 4 MiB holds about 1.4 million of them. The
    // outermost value is a list, which gives no record anyway; the "more than" in the error shows
    // that the size limit stopped the read first.
    std::string body = "[{}";
    while (body.size() < (4u << 20))
        body += ",{}";
    body += "]";
    [[maybe_unused]] const std::int64_t before = Testing::PeakBytes();
    CPersonalSpace_GetMoments_Ret record;
    std::string error;
    EXPECT_FALSE(DecodeReply(body, record, true, error));
    EXPECT_THAT(error, HasSubstr("more than"));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    // Eighteen bytes for each byte of text comes to 54 for each ",{}". Sanitizer builds skip the
    // check because their allocators add memory of their own around each block.
    EXPECT_LT(Testing::PeakBytes() - before, static_cast<std::int64_t>(18 * body.size()));
#endif
}

// A reply cannot fill the log: a few warnings, each quoting a little of its value, then how many were left out.
TEST(PersonalSpaceReply, WarningsOfAReplyAreFewAndShort) {
    // A value of 1 MiB in the first item makes sure that a warning quotes a short piece and not
    // the whole text.
    const std::string huge(1 << 20, 'x');
    std::string body = R"({"data": {"list": [)";
    for (int i = 0; i < 1000; ++i)
        body +=
            std::string(i ? "," : "") + R"({"id": ")" + (i == 0 ? huge : std::string("x")) + R"(", "roleid": [1, 2]})";
    body += "]}}";
    Core::CLogMgr::EnableLog = true;
    const Testing::LogCapture log;
    const auto record = Decoded<CPersonalSpace_GetMoments_Ret>(body);
    EXPECT_EQ(record.data.list->size(), 1000u);
    // Each of the 1000 items has two values that do not convert, the id "x" and the list for
    // roleid, which makes 2000 warnings. Sixteen are logged, and the seventeenth line counts the
    // remaining 1984.
    ASSERT_EQ(log.warnings.size(), 17u);
    for (const std::string& warning : log.warnings)
        EXPECT_LT(warning.size(), 200u) << warning.substr(0, 200);
    EXPECT_THAT(log.warnings.back(), HasSubstr("1984 more"));
    EXPECT_THAT(log.warnings[1], HasSubstr("a list"));

    // A reply that fails hands its reason back unlogged: the manager logs it, once.
    const Testing::LogCapture quiet;
    CPersonalSpace_UserProfile_Ret failed;
    std::string error;
    // Uses the older rules, under which a text where a list belongs fails the reply; the newer
    // rules would accept it.
    EXPECT_FALSE(DecodeReply(R"({"data": {"used_name": "a"}})", failed, false, error));
    EXPECT_THAT(error, HasSubstr("used_name"));
    EXPECT_THAT(quiet.warnings, testing::IsEmpty());
}

TEST(PersonalSpaceReply, TheOlderVariantConvertsOnlyObjects) {
    // Under the older rules the texts in used_name become null items, and the 4 in shifu becomes a
    // default record, yet both lists keep their length. Single fields still convert: roleid "7"
    // gives 7, and a title given as text is parsed as an object.
    const auto profile = Decoded<CPersonalSpace_UserProfile_Ret>(
        R"({"code": null, "data": {"roleid": "7", "used_name": ["a", "b"], "shifu": [{"id": 3}, 4],
            "guild": 5, "title": "{\"name\": \"t\"}", "rolename": null}})",
        false);
    EXPECT_EQ(profile.code, 0);
    ASSERT_TRUE(profile.data);
    EXPECT_EQ(profile.data->roleid, 7u);
    EXPECT_THAT(*profile.data->used_name, ElementsAre(std::nullopt, std::nullopt));
    ASSERT_EQ(profile.data->shifu->size(), 2u);
    EXPECT_EQ((*profile.data->shifu)[0].id, 3u);
    EXPECT_EQ(profile.data->guild.name, std::nullopt);
    EXPECT_EQ(profile.data->title.name, "t");
    EXPECT_EQ(profile.data->rolename, std::nullopt);

    CPersonalSpace_UserProfile_Ret failed;
    std::string error;
    EXPECT_FALSE(DecodeReply(R"({"data": {"used_name": "a"}})", failed, false, error))
        << "a non-list for an array fails the whole reply";
    EXPECT_THAT(error, HasSubstr("used_name"));
    // The newer rules accept the same body, so this failure belongs to the older variant alone.
    EXPECT_TRUE(DecodeReply(R"({"data": {"used_name": "a"}})", failed, true, error));
}

TEST(PersonalSpaceReply, RequestsWriteEveryFieldInOrder) {
    EXPECT_EQ(EncodeRecord(CPersonalSpace_SignatureVoice{"v.amr", 3.5}), R"({"url":"v.amr","time":3.5})");
    EXPECT_EQ(EncodeRecord(CPersonalSpace_Privacy{true, false, true, false, true}),
              R"({"location":true,"space":false,"name":true,"msg_for_following":false,"hide_lbs":true})");
    // Null fields are written as null and not left out. Within a list, null and empty text stay
    // distinct, and 4294967295 must not turn into -1.
    CPersonalSpace_RoleEquip equip;
    equip.equips = std::vector<CPersonalSpace_Equip>(1);
    (*equip.equips)[0].jewelids = std::vector<std::uint32_t>{4294967295u};
    (*equip.equips)[0].words = std::vector<NullableText>{"w", std::nullopt, ""};
    EXPECT_THAT(EncodeRecord(equip),
                HasSubstr(R"({"equipscore":null,"equips":[{"pos":0,"templateid":0,"color":0,"equipname":null,)"
                          R"("type":null,"words":["w",null,""],"jewelids":[4294967295],"jewelwords":null,)"));
    // The id is written as a plain JSON number with all its digits. Gender starts as "0" rather
    // than null, and the invalid byte in the name is replaced just as it is when reading.
    const auto role = New<CPersonalSpace_RoleInfo>();
    role->id = std::numeric_limits<std::uint64_t>::max();
    role->name = "n\xff";
    EXPECT_THAT(*EncodeRequest(role), testing::StartsWith(R"({"id":18446744073709551615,"clazz":null,"gender":"0",)"
                                                          "\"grade\":null,\"name\":\"n\xEF\xBF\xBD\","));
    CPersonalSpace_GetMomentItem moment;
    // A value other than the default is set to show that enumerations are written as null whatever
    // they hold. As they are not filled on reading either, they do not survive a round trip.
    moment.type = CPersonalSpace_CircleGenerateType::HotMoments;
    EXPECT_THAT(EncodeRecord(moment), HasSubstr(R"("type":null)"));
}

TEST(PersonalSpaceReply, ARecordSurvivesEncodingAndDecoding) {
    CPersonalSpace_GetMessages messages;
    messages.commentable = true;
    CPersonalSpace_GetMessageItem item;
    // 2^60 is well beyond what each double can tell apart, and -5 below needs a signed field. The
    // two answers, one left at its defaults and one named, check that items keep their places.
    item.id = 1ull << 60;
    item.text = "";
    item.replyinfo.server_name = "s";
    item.answerlist = std::vector<CPersonalSpace_Answer>(2);
    (*item.answerlist)[1].rolename = "r";
    item.ownerinfo.server_id = -5;
    messages.list = std::vector{item};
    const std::string text = EncodeRecord(messages);
    // Compares texts rather than records: decoding and encoding again must reproduce the first
    // text exactly. The older rules pass too, since the lists filled here hold objects.
    EXPECT_EQ(EncodeRecord(Decoded<CPersonalSpace_GetMessages>(text)), text);
    EXPECT_EQ(EncodeRecord(Decoded<CPersonalSpace_GetMessages>(text, false)), text);
}

} // namespace
} // namespace Quill::Web
