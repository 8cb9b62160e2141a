/*
 * Turns the reason for a room's closing into the text for the user, and builds the lines added
 * after a 1:1 broadcast.
 */
#include "views/room/CloseMessage.h"

QString closeMessage(CloseType reason)
{
    switch (reason) {
    case CloseType::casterClose:
    case CloseType::publishClose:
        return "방송이 종료 되었습니다.";
    case CloseType::streamNotFoundClose:
        return "해당 방송을 찾을 수 없습니다.";
    case CloseType::adminClose:
        return "관리자에 의해 방송이 중단 되었습니다.";
    case CloseType::kickoutClose:
        return "방송에서 강제 퇴장 당하셨습니다.";
    case CloseType::bugKickoutClose:
        return "부정접속으로 강제 퇴장 당하셨습니다.";
    case CloseType::heartKickoutClose:
        return "부정적인 하트사용으로 강제 퇴장 당하셨습니다.";
    case CloseType::userFlick:
        return "채팅서버 접속 장애로 방송이 종료 됩니다.";
    case CloseType::userUpdate:
        return "방송정보 변경으로 인해 시청이 종료 되었습니다.";
    case CloseType::multiCancelClose:
        return "1:1방송 신청을 거부 하셨습니다.";
    case CloseType::notMoneyClose:
        return "1:1방송을 하기위한 하트가 부족합니다.\n방송을 종료합니다.";
    // The silent reasons are listed without a default, so a compiler that checks enum switches can
    // point out a new reason. They reach the null string below.
    case CloseType::none:
    case CloseType::userOut:
    case CloseType::userOutNoChat:
    case CloseType::vodStop:
        break;
    }
    return {};
}

QString oneToOneSummary(const QString &playingTime, int heartsUsed)
{
    // Each arg fills the lowest marker left: with "12:30" and 5, %1 becomes 12:30 and %2 becomes
    // 5.
    return QString("\n 방송 진행 시간은 %1입니다.\n 소진된 하트수는 %2개 입니다.")
        .arg(playingTime)
        .arg(heartsUsed);
}
