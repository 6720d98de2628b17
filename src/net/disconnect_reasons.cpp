#include "net/disconnect_reasons.h"

#include <algorithm>

namespace Quill::Net {
namespace {

constexpr std::pair<EnumDisconnectReason, std::string_view> MESSAGE_KEYS[] = {
    {EnumDisconnectReason::ACCOUNT_AUTHORIZED_FAILED_TOO_MUCH_TIMES, "ACCOUNT_AUTHORIZED_FAILED_TOO_MUCH_TIMES"},
    {EnumDisconnectReason::ACCOUNT_AUTHORIZED_STATUS_ERROR, "SLOGIN_FAILED"},
    {EnumDisconnectReason::TOTAL_GLOBAL_LOGIN_TIME_EXCEED, "SLOGIN_CONNECTION_TIMEOUT"},
    {EnumDisconnectReason::KDV_MIBAOKA_EXPIRED, "STR_KDV_ERROR_494"},
    {EnumDisconnectReason::REPACED_BY_ANOTHER, "REPACED_BY_ANOTHER"},
    {EnumDisconnectReason::REPLACED_BY_APP, "PELBIX_REPACED_BY_ANOTHER"},
    {EnumDisconnectReason::ACCOUNT_NOT_ACTIVATED, "ACCOUNT_NOT_ACTIVATED"},
    {EnumDisconnectReason::SLOGIN_CAPCHARING_FAILED_TOO_MUCH_TIMES, "SLOGIN_CAPCHARING_FAILED_TOO_MUCH_TIMES"},
    {EnumDisconnectReason::REPLACED_FAILED_FOR_FIGHTING, "REPLACED_FAILED_FOR_FIGHTING"},
    {EnumDisconnectReason::REPLACE_FAILED_FOR_SCENARIO_GAMEPLAY, "REPLACE_FAILED_FOR_SCENARIO_GAMEPLAY"},
    {EnumDisconnectReason::REPLACE_FAILED, "REPLACE_FAILED"},
    {EnumDisconnectReason::REPLACED_FAILED_ERROR_STATE, "SLOGIN_STATE_ERROR_REPLACING"},
    {EnumDisconnectReason::SERVER_MAINTAIN, "SERVER_SHUTDOWN"},
    {EnumDisconnectReason::ACCOUNT_CHECK_FAILED, "STR_KDV_ERROR_401"},
    {EnumDisconnectReason::HARDWARE_NOT_ALLOWED, "LOGIN_HARDWARE_NOT_ALLOWED"},
    {EnumDisconnectReason::SERVER_IS_CLOSED_AT_NIGHT, "SERVER_IS_CLOSED_AT_NIGHT"},
    {EnumDisconnectReason::ACCOUNT_IS_LOCKED, "ACCOUNT_IS_LOCKED"},
    {EnumDisconnectReason::LOGIN_TICKET_SEND, "LOGIN_TICKET_SEND"},
    {EnumDisconnectReason::PC_RESELECTROLE, "PC_RESELECTROLE"},
    {EnumDisconnectReason::WAIT_OTHER_CLIENT_LOGIN, "WAIT_OTHER_CLIENT_LOGIN_APP"},
    {EnumDisconnectReason::SLOGIN_FAILED, "SLOGIN_FAILED"},
};

struct MirraReason {
    EnumMirraDisconnectReason reason;
    std::string_view name;
    std::string_view text;
};

constexpr MirraReason MIRRA_REASONS[] = {
#define REASON(code, name, text) {EnumMirraDisconnectReason::name, #name, text},
#include "net/mirra_disconnect_reasons.inc"
#undef REASON
};

} // namespace

OrderedMap<EnumDisconnectReason, std::string> DefaultDisconnectMessageKeys() {
    OrderedMap<EnumDisconnectReason, std::string> keys;
    for (const auto& [reason, key] : MESSAGE_KEYS)
        keys[reason] = key;
    return keys;
}

OrderedMap<EnumMirraDisconnectReason, std::string> DefaultDisconnectTexts() {
    OrderedMap<EnumMirraDisconnectReason, std::string> texts;
    for (const MirraReason& row : MIRRA_REASONS)
        texts[row.reason] = row.text;
    return texts;
}

std::string NameOf(EnumMirraDisconnectReason reason) {
    const MirraReason* row = std::ranges::find(MIRRA_REASONS, reason, &MirraReason::reason);
    return row != std::end(MIRRA_REASONS) ? std::string(row->name) : std::to_string(static_cast<int>(reason));
}

} // namespace Quill::Net
