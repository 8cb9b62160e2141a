#pragma once

#include "sandbox/world/World.h"

namespace sandbox {

/// One request to the API, as its handler sees it.
struct ApiCall {
    World &world;
    Session &session;
    Value fields;

    /// Only for the routes that need a login.
    Account &user() const { return *session.user; }

    /// The fields "param[name]", "param[set][name]" and "param[where][name]".
    Value param(const QString &name) const { return fields["param[" + name + ']']; }
    Value toSet(const QString &name) const { return fields["param[set][" + name + ']']; }
    Value where(const QString &name) const { return fields["param[where][" + name + ']']; }
    QString action() const { return param("action").toText(); }
};

inline Value success(std::initializer_list<Value::Entry> contents = {})
{
    return Value::record({{"successYN", "Y"}, {"message", "정상 처리 되었습니다."}}).with(contents);
}

inline Value refusal(const QString &message, const QString &code = "fail",
                     std::initializer_list<Value::Entry> details = {})
{
    return Value::record({
        {"successYN", "N"},
        {"message", message},
        {"return", Value::record(details).with({{"code", code}})},
    });
}

// The refusals that several routes share.

inline Value needLogin()
{
    return refusal("로그인 후 이용해 주세요.", "needLogin");
}

inline Value needAdult()
{
    return refusal("성인 인증 후 이용해 주세요.", "needAdult");
}

inline Value noSuchUser()
{
    return refusal("존재하지 않는 회원입니다.", "wrongId");
}

inline Value noSuchBroadcast()
{
    return refusal("종료되었거나 존재하지 않는 방송입니다.");
}

inline Value noSuchAction()
{
    return refusal("잘못된 요청입니다.");
}

} // namespace sandbox
