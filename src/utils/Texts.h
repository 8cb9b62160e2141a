#pragma once

#include <QString>

/// The texts that more than one part of the client shows.
namespace Texts {

inline const QString notice = "알림";
inline const QString confirm = "확인";
inline const QString cancel = "취소";
inline const QString ok = "OK";
inline const QString login = "로그인";
inline const QString buyItems = "아이템 구매";

inline const QString loading = "로딩중입니다.";
inline const QString loggingIn = "로그인중입니다.";
inline const QString noAnswer = "서버가 응답하지 않습니다.";
inline const QString preparing = "방송을 준비 중입니다.";
inline const QString loginFirst = "로그인 후 이용 가능합니다. 로그인 하시겠습니까?";
/// What the service tells a viewer whom the caster or a manager has put out.
inline const QString kickedOut = "방송에서 강퇴 당하셨습니다.";

} // namespace Texts
