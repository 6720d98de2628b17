/*
 * Times reading a page of 100 moments: DecodeReply filling a typed record, against RapidJSON
 * building a DOM of the same text. MomentsReply builds that text once and both sides borrow it, so
 * neither pays for making it in the timed loop. Each side checks its result on each pass and
 * reports an error to the benchmark if the reply was not read.
 */
#include "measure.h"
#include "web/personal_space_records.h"
#include "web/personal_space_reply.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <string>

namespace Quill::Bench {
namespace {

// A page of 100 moments as the service writes one: pictures, likes and comments, ids as numbers and as texts.
const std::string& MomentsReply() {
    static const std::string reply = [] {
        std::string list;
        for (int i = 0; i < 100; ++i) {
            // JSON allows no comma before the first element or after the last.
            if (i)
                list += ',';
            // Doubled braces come out as single ones. The role ids start at 2^53 + 1, the first
            // whole number a double cannot hold, so reading them through one would turn
            // 9007199254740993 into 9007199254740992. The time is padded to three digits: item 7
            // gives 1700000007.
            list += fmt::format(
                R"({{"id":{0},"roleid":"{1}","photo":"https://img.example.test/p/{0}.jpg","rolename":"Wanderer {0}",)"
                R"("jobid":3,"text":"A morning on the north road, number {0}, with the river beside it.",)"
                R"("createtime":1700000{0:03},"clazz":"4","gender":"1","grade":"57","commentable":true,)"
                R"("imglist":[{{"thumb":"https://img.example.test/t/{0}a.jpg","pic":"https://img.example.test/{0}a.jpg"}},)"
                R"({{"thumb":"https://img.example.test/t/{0}b.jpg","pic":"https://img.example.test/{0}b.jpg"}}],)"
                R"("videolist":[],"zanlist":[{{"roleid":{1},"rolename":"Friend","jobid":2,"photo":"","showphoto":"",)"
                R"("expression_base":{{"expression":1,"expression_txt":0,"sticker":2}},"server_id":12,"server_name":"North"}}],)"
                R"("zancount":1,"commentlist":[{{"id":{2},"targetid":{0},"roleid":{1},"rolename":"Friend","text":"Lovely",)"
                R"("replyinfo":{{"roleid":0,"rolename":"","photo":"","showphoto":"","server_id":0,"server_name":""}},)"
                R"("server_id":12,"server_name":"North"}}],"commentcount":1,)"
                R"("expression_base":{{"expression":0,"expression_txt":0,"sticker":0}},"showFavorSign":false,)"
                R"("hot_index":{0},"type":0,"is_user_liked":false,"server_id":12,"server_name":"North"}})",
                i, 9007199254740993ull + i, 500000 + i);
        }
        return R"({"code":0,"data":{"list":[)" + list + "]}}";
    }();
    return reply;
}

void DecodeMoments(benchmark::State& state) {
    const std::string& reply = MomentsReply();
    for (auto _ : state) {
        Web::CPersonalSpace_GetMoments_Ret record;
        std::string error;
        // The list is looked at only once decoding has succeeded, and its size is checked so that
        // a record with items left out does not count as decoded.
        if (!Web::DecodeReply(reply, record, true, error) || record.data.list->size() != 100)
            state.SkipWithError("the reply did not decode");
        benchmark::DoNotOptimize(record);
    }
}

// A DOM of the whole reply, in one pool that is kept and cleared from reply to reply, with every text copied.
void ParseMomentsIntoDom(benchmark::State& state) {
    const std::string& reply = MomentsReply();
    rapidjson::MemoryPoolAllocator<> pool;
    for (auto _ : state) {
        rapidjson::Document document(&pool);
        document.Parse<rapidjson::kParseValidateEncodingFlag>(reply.data(), reply.size());
        if (document.HasParseError())
            state.SkipWithError("the reply did not parse");
        benchmark::DoNotOptimize(document);
        // The values live in the pool, which the document does not own, so the document lets go of
        // them before the pool frees their memory.
        document.SetNull();
        pool.Clear();
    }
}

const Measure g_Moments("moments.parse", "100 moments", DecodeMoments, ParseMomentsIntoDom);

} // namespace
} // namespace Quill::Bench
