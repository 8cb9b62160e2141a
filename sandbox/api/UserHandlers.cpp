#include "sandbox/api/Handlers.h"

#include "sandbox/world/Catalogue.h"
#include "sandbox/world/Wire.h"

#include <QRegularExpression>
#include <QUuid>

namespace sandbox::api {

namespace {

/// The other user of a "write" or a "remove".
Account *target(const ApiCall &call)
{
    const Value idx = call.action() == "remove" ? call.where("toUserIdx") : call.toSet("toUserIdx");
    return call.world.findAccount(idx.toInt());
}

Value sendPhoneCode(const ApiCall &call)
{
    static const QRegularExpression mobileNumber("^01\\d{9}$");
    if (!QDate::fromString(call.param("birthday").toText(), "yyyyMMdd").isValid()
        || !mobileNumber.match(call.param("phone").toText()).hasMatch())
        return refusal("가입자 정보를 찾을 수 없습니다.");
    call.session.phoneCheck = QUuid::createUuid().toString(QUuid::Id128);
    return success({{"data", Value::record({{"session", call.session.phoneCheck}})}});
}

Value checkPhoneCode(const ApiCall &call)
{
    if (call.session.phoneCheck.isEmpty() || call.param("session") != call.session.phoneCheck)
        return refusal("인증 번호를 먼저 요청해 주세요.");
    if (call.param("authKey") != phoneCode)
        return refusal("인증 번호가 일치하지 않습니다.");
    call.session.phoneCheck.clear();
    if (call.session.user)
        call.user().isAgeChecked = true;
    return success({{"message", "본인 인증이 완료 되었습니다.\n"}});
}

} // namespace

Value login(const ApiCall &call)
{
    Account *account = call.world.findAccount(call.param("id").toText());
    if (!account || call.param("pw") != account->password)
        return refusal("아이디 또는 비밀번호가 일치하지 않습니다.");
    const Session &session = call.world.logIn(*account);
    return success({{"data", wire::user(call.world, *account)}, {"sessKey", session.key}});
}

Value logout(const ApiCall &call)
{
    call.session.user = nullptr;
    return success();
}

Value ownAuthPhone(const ApiCall &call)
{
    if (call.action() == "send")
        return sendPhoneCode(call);
    return call.action() == "check" ? checkPhoneCode(call) : noSuchAction();
}

Value info(const ApiCall &call)
{
    return success({{"data", wire::user(call.world, call.user())}});
}

Value bookmark(const ApiCall &call)
{
    const Account *caster = target(call);
    if (!caster)
        return noSuchUser();
    QStringList &bookmarks = call.user().bookmarks;
    if (call.action() == "remove")
        bookmarks.removeAll(caster->id);
    else if (caster == &call.user())
        return refusal("자신은 즐겨찾기에 추가할 수 없습니다.");
    else if (bookmarks.contains(caster->id))
        return refusal("이미 즐겨찾기에 추가된 BJ입니다.");
    else
        bookmarks << caster->id;
    return success({{"array", wire::bookmarks(call.world, call.user())}});
}

Value manager(const ApiCall &call)
{
    const Account *viewer = target(call);
    if (!viewer)
        return noSuchUser();
    if (call.action() == "remove")
        call.user().managers.remove(viewer->id);
    else
        call.user().managers.insert(viewer->id);
    return success({{"data", Value::record({{"fan", wire::fan(*viewer, call.user())}})}});
}

Value block(const ApiCall &call)
{
    Channel *channel = call.world.findChannel(call.toSet("mediaCode").toText());
    if (!channel)
        return noSuchBroadcast();
    const Account *viewer = target(call);
    if (!viewer)
        return noSuchUser();

    const Account &caster = call.world.account(channel->casterId);
    const auto rank = [&caster](const Account &account) {
        return &account == &caster ? 2 : caster.managers.contains(account.id) ? 1 : 0;
    };
    if (rank(call.user()) <= rank(*viewer))
        return refusal("권한이 없습니다.");
    // A mute is kept by the muted client itself.
    if (call.toSet("type") != "mute5")
        channel->banned.insert(viewer->id);
    return success();
}

Value repository(const ApiCall &call)
{
    Value setUp = Value::record({
        {"typeSave", "rec"},
        {"typeCast", "free"},
        {"category", "music"},
        {"title", ""},
        {"adultYN", "N"},
        {"onAirCoin", 0},
        {"fanLevel", 0},
        {"watchLimit", 300},
        {"watchCommonLimit", 500},
        {"chatKeepLimit", 20},
    });
    Value &stored = call.user().setUp;
    if (call.action() == "write") {
        for (const auto &[name, standard] : setUp.entries()) {
            if (const Value text = call.toSet(name); !text.isNull())
                stored.set(name, standard.type() == Value::Type::Number ? Value(text.toInt()) : text);
        }
    }
    for (const auto &[name, value] : stored.entries())
        setUp.set(name, value);
    return success({{"data", setUp}});
}

} // namespace sandbox::api
