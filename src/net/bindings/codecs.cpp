/*
 * Exposes the MessagePack coder, the RC4 stream cipher and the MD5 helpers to scripts. Most
 * entries bind the C++ function directly; a lambda steps in where a script's argument needs
 * converting first.
 */
#include "net/bindings/bindings.h"
#include "net/bindings/tagged_value_convert.h"
#include "net/msg_pack.h"
#include "net/vyn_encryption_algo.h"
#include "script/bind.h"

namespace Quill::Net {
namespace {

using namespace Script;

void BindMessagePack() {
    using Reader = MsgPackImpl::Reader;
    using ToLuaReader = MsgPackImpl::ToLuaReader;
    using Writer = MsgPackImpl::Writer;
    // try_unpack may be called without data, in which case value_or supplies the view to read;
    // unpack is bound directly and has no such step.
    Class<MsgPackImpl>("MsgPackImpl")
        .Static("unpack", &MsgPackImpl::unpack)
        .Static("try_unpack", [](std::optional<ByteView> data) { return MsgPackImpl::try_unpack(data.value_or("")); })
        .Static("unpackToLuaTbl", &MsgPackImpl::unpackToLuaTbl)
        .Static("pack", &MsgPackImpl::pack);
    Class<Reader>("MsgPackImpl.Reader").Constructor<Bytes, bool>().Method("parse", &Reader::parse);
    // Reader is named as the base, so parse can be called on this type as well.
    Class<ToLuaReader, Reader>("MsgPackImpl.ToLuaReader")
        .Constructor<Bytes, bool>()
        .Method("parse_lua", &ToLuaReader::parse_lua);
    Class<Writer>("MsgPackImpl.Writer").Constructor<>().Method("serialize", &Writer::serialize);
}

void BindStreamKeys() {
    using Algo = VynEncryptionAlgo;
    // RC4 carries its state from one call to the next, so a key object should serve a single
    // stream in a single direction, with the data in order.
    Class<RC4_KEY_FORK>("Quill.Engine.RC4_KEY_FORK")
        .Constructor<>()
        .Field("x", &RC4_KEY_FORK::x)
        .Field("y", &RC4_KEY_FORK::y)
        .Field("data", &RC4_KEY_FORK::data);
    // RC4_fork takes its input either as a view of bytes or as a ByteBuffer. The output is a
    // ByteBuffer in both forms, because the result is written into an object that the script
    // already holds.
    Class<Algo>("Quill.Engine.VynEncryptionAlgo")
        .Constant("GEN_CIPHER_LEN", Algo::GEN_CIPHER_LEN)
        .StaticField("s_Secret", &Algo::s_Secret)
        .Static("OnGotLoginTicket", &Algo::OnGotLoginTicket)
        .Static("DoVynSetRC4Key", &Algo::DoVynSetRC4Key)
        .Static("RC4_fork", [](RC4_KEY_FORK& key, std::uint32_t len, ByteView in,
                               ByteBuffer& out) { Algo::RC4_fork(key, len, in, out.bytes); })
        .Static("RC4_fork", [](RC4_KEY_FORK& key, std::uint32_t len, ByteBuffer& in,
                               ByteBuffer& out) { Algo::RC4_fork(key, len, in.bytes, out.bytes); })
        .Static("Md5Sum", &Algo::Md5Sum)
        .Static("LuaMd5Sum", &Algo::LuaMd5Sum);
}

} // namespace

void BindCodecs() {
    BindMessagePack();
    BindStreamKeys();
}

} // namespace Quill::Net
